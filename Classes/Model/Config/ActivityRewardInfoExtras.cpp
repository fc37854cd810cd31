/*
 * Picks one of four item ids or counts by an index from 1 to 4, and counts the filled slots.
 */
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Config/ColumnIndex.h"

int ActivityRewardInfo::getItemIdByIndex(int index) const {
  return ColumnIndex::oneBased(index, {getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int ActivityRewardInfo::getItemCountByIndex(int index) const {
  return ColumnIndex::oneBased(
      index, {getItemCount1(), getItemCount2(), getItemCount3(), getItemCount4()});
}

// Ids 7, 0, 9, 0 give 2, although the highest used index is 3.
int ActivityRewardInfo::getItemNum() const {
  return ColumnIndex::countNonZero({getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}
