/*
 * Reads the three reward slots by an index from 0; the same index gives an item's id and its
 * count.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/PVPRewardInfo.h"

int PVPRewardInfo::getItemId(int index) const {
  return ColumnIndex::zeroBased(index, {getItem1Id(), getItem2Id(), getItem3Id()});
}

int PVPRewardInfo::getItemCount(int index) const {
  return ColumnIndex::zeroBased(index, {getItem1Count(), getItem2Count(), getItem3Count()});
}
