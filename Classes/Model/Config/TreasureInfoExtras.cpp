/*
 * Reads a treasure's four item slots by an index that starts at 1; the same index gives an item's
 * id and its count.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/TreasureInfo.h"

int TreasureInfo::getItemIdByIndex(int index) const {
  return ColumnIndex::oneBased(index, {getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int TreasureInfo::getItemCountByIndex(int index) const {
  return ColumnIndex::oneBased(
      index, {getItemCount1(), getItemCount2(), getItemCount3(), getItemCount4()});
}
