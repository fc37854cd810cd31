/*
 * Pairs gift packs with the meals they need: the same index from 0 to 4 reads both columns of a
 * pair.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/NewYearInfo.h"
#include "engine/base/Log.h"

int NewYearInfo::getGiftBagId(int index) const {
  if (!ColumnIndex::inRange(index, 5))
    LOG_WARNING("NewYearInfo %d: no gift pack %d", getId(), index);
  // The warning does not return, so a bad index still reaches this lookup and its answer is handed
  // back.
  return ColumnIndex::zeroBased<int>(
      index, {gift_bag_id1_, gift_bag_id2_, gift_bag_id3_, gift_bag_id4_, gift_bag_id5_});
}

int NewYearInfo::getNeedMeal(int index) const {
  if (!ColumnIndex::inRange(index, 5))
    LOG_WARNING("NewYearInfo %d: no amount %d", getId(), index);
  return ColumnIndex::zeroBased<int>(
      index, {need_meal1_, need_meal2_, need_meal3_, need_meal4_, need_meal5_});
}
