/*
 * Gives a gift pack's seven separate item columns access by index and picks its two prices by
 * language. The reader and the writer list the slots in the same order, so an index written
 * through one reads back through the other.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/LanguagePair.h"
#include "engine/base/Log.h"

int GiftBagInfo::getItemByIndex(int index) const {
  if (!ColumnIndex::inRange(index, 7)) {
    LOG_WARNING("GiftBagInfo %d: no item slot %d", getId(), index);
    return 0;
  }
  return ColumnIndex::zeroBased<int>(index,
                                     {item1_, item2_, item3_, item4_, item5_, item6_, item7_});
}

void GiftBagInfo::setItemByIndex(int index, int value) {
  IntEnc* const slots[] = {&item1_, &item2_, &item3_, &item4_, &item5_, &item6_, &item7_};
  if (!ColumnIndex::inRange(index, 7)) {
    LOG_WARNING("GiftBagInfo %d: no item slot %d", getId(), index);
    return;
  }
  // The array is indexed directly, so the range check has to return first; index 6 is the last
  // slot and 7 is already outside.
  slots[index]->setValue(value);
}

int GiftBagInfo::getItemNum() const {
  return ColumnIndex::countNonZero({item1_, item2_, item3_, item4_, item5_, item6_, item7_});
}

float GiftBagInfo::getPrice() const {
  return LanguagePair::usesFirstColumn() ? getPriceRmb() : getPriceDollar();
}

float GiftBagInfo::getOriginPrice() const {
  return LanguagePair::usesFirstColumn() ? getOriginNumRmb() : getOriginNumDollar();
}
