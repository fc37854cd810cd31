// The activity chests (the save table "PlayerActive", one row per `ActivityRewardInfo`): a
// chest opens (state 1) when its count reaches its target; ids below 100 are the task-activity
// chests, counting the daily points (goods 803, chest types 1 to 5) or the weekly points (goods
// 804, types 6 and above). State 0 below target, 1 claimable, 2 claimed. The Dao re-checks the
// task-activity chests on every grant of activity points.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class ActivityRewardDao : public BaseDao {
 public:
  static ActivityRewardDao* getInstance();

  // The task-activity chest rows.
  ModelArray getPlayerTaskActiveReward();
  // Re-states the task-activity chests from the point counts: a chest below its target goes to
  // 0, one in state 0 that reached it to 1 (a claimed chest stays claimed while its count stays
  // reached). The changed rows are written together.
  void checkPlayerTaskActive();

 private:
  ActivityRewardDao() = default;
};
