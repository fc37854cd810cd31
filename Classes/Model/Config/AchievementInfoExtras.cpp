/*
 * Picks one of three item ids or counts by an index from 0 to 2.
 */
#include "Model/Config/AchievementInfo.h"
#include "Model/Config/ColumnIndex.h"

int AchievementInfo::getItemIdByIndex(int index) const {
  return ColumnIndex::zeroBased(index, {getItemId1(), getItemId2(), getItemId3()});
}

int AchievementInfo::getItemCountByIndex(int index) const {
  return ColumnIndex::zeroBased(index, {getItemCount1(), getItemCount2(), getItemCount3()});
}
