/*
 * Reads a boss reward's four item slots by an index that starts at 1; the same index gives an
 * item's id and its count.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/WorldBossRewardInfo.h"

int WorldBossRewardInfo::getItemIdByIndex(int index) const {
  return ColumnIndex::oneBased(index, {getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}

int WorldBossRewardInfo::getItemCountByIndex(int index) const {
  return ColumnIndex::oneBased(
      index, {getItemCount1(), getItemCount2(), getItemCount3(), getItemCount4()});
}

// Counts by id alone, so a slot with id 0 is left out whatever its count says.
int WorldBossRewardInfo::getItemNum() const {
  return ColumnIndex::countNonZero({getItemId1(), getItemId2(), getItemId3(), getItemId4()});
}
