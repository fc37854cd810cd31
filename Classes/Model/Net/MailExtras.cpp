/*
 * Answers a mail's four item slots by one-based index and counts the filled ones.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Net/Mail.h"

// The count can be lower than the last filled index, because empty slots are skipped.
int Mail::getItemNum() const {
  return ColumnIndex::countNonZero({getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int Mail::getItemIdByIndex(int index) const {
  return ColumnIndex::oneBased(index, {getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int Mail::getItemCountByIndex(int index) const {
  return ColumnIndex::oneBased(
      index, {getItemCount1(), getItemCount2(), getItemCount3(), getItemCount4()});
}
