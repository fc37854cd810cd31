/*
 * Binds the gift id and the four item slots to property names, and answers lookups and a count
 * over the slots.
 */
#include "Model/Net/CDKey.h"

#include <string>

#include "Model/Config/ColumnIndex.h"

IMPLEMENT_CLASS(CDKey)

CDKey::CDKey() {
  SetPropertys();
}

void CDKey::SetPropertys() {
  setProperty("giftId", DataType::INT, &giftId_);
  // Slots are stored from 0 but named from 1: itemId_[0] is bound as itemId1.
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string number = std::to_string(slot + 1);
    setProperty("itemId" + number, DataType::INT, &itemId_[slot]);
    setProperty("itemCount" + number, DataType::INT, &itemCount_[slot]);
  }
}

int CDKey::getItemIdByIndex(int index) const {
  return ColumnIndex::oneBased(index, {getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int CDKey::getItemCountByIndex(int index) const {
  return ColumnIndex::oneBased(
      index, {getItemCount1(), getItemCount2(), getItemCount3(), getItemCount4()});
}

// Gaps are skipped: ids 5, 0, 7, 0 give 2, although 7 sits at index 3.
int CDKey::getItemNum() const {
  return ColumnIndex::countNonZero({getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}
