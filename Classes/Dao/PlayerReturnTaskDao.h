// The tasks of a returning player (the save table "PlayerReturnTask", one row per
// `ReturnTaskInfo`, made when the player comes back after an absence of "returnTriggerTime"
// seconds or more since the save key "return_time"; the absence is kept as "lost_time").
//
// Task kinds ("type" of the task's `ReturnTaskInfo`): 1 coming back (claimable at once),
// 2 seconds online (counted from "last_login_time" by the time checks once the time service
// holds a network time, `TimeUtil::gameSeconds`, and not while an online task waits to be
// claimed), 3 a PVP win, 4 a boss killed, 5 a stage won, 6 tasks of kinds 3 to 5 completed.
// Row states: 0 in progress, 1 claimable, 2 done (claimed, or kinds 3 to 5 completed). A claim
// writes the row done in the same transaction as the grant of its reward, so a claim whose
// write fails grants nothing and a claimed task never pays again. When every row is done the
// set is removed and "update_gift_button" is posted.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <cstdint>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerReturnTask;

class PlayerReturnTaskDao : public BaseDao {
 public:
  enum TaskKind {
    kComeBack = 1,
    kOnlineTime = 2,
    kPvpWin = 3,
    kBossKill = 4,
    kStageWin = 5,
    kOtherTasks = 6,
  };
  enum TaskState { kInProgress = 0, kClaimable = 1, kDone = 2 };

  [[nodiscard]] static PlayerReturnTaskDao* getInstance();

  // Run with the run's first network time (seconds): opens a fresh set of tasks when the
  // absence since "return_time" reaches "returnTriggerTime" (a "return_time" or a
  // "returnTriggerTime" of 0 or less opens nothing), stores the absence as "lost_time" and
  // posts "update_gift_button" and "check_tips". The set is made in one transaction: when it
  // cannot be saved the set before it stays.
  void checkReturnTaskOpen(int64_t now);
  // Every task row, in table order.
  ModelArray getAllPlayerReturnTask();
  // The rows of the day index, in table order.
  ModelArray getPlayerReturnTaskByIndex(int index);
  // Whether a set of tasks is open.
  [[nodiscard]] bool isShowReturnTask();
  // Whether a row of the day index (of any index for 0) is claimable.
  [[nodiscard]] bool isReturnTaskCanReward(int index);
  // Advances the tasks of a kind (1 and 6 are never advanced directly).
  void checkReturnTask(int kind);
  // Claims a claimable row: done, its reward granted and shown, "check_tips" posted, then the
  // set closed when every row is done. False for a row that is not claimable or whose claim
  // cannot be saved (nothing granted).
  [[nodiscard]] bool getTaskReward(PlayerReturnTask* row);
  // Removes the set and posts "update_gift_button" when every row is done.
  [[nodiscard]] bool checkReturnTaskClose();
  // The device time (seconds) of the last online-time count; 0 before the first.
  int64_t getLastCheckTime() const { return lastCheckTime_; }

 private:
  PlayerReturnTaskDao() = default;

  // Replaces every task row by a fresh one per `ReturnTaskInfo`, in table order; false when a
  // write fails.
  [[nodiscard]] bool makeTaskRows();
  // The seconds online since the last count, which becomes now; answers false while the time
  // service holds no network time.
  [[nodiscard]] bool takeOnlineSeconds(int& elapsed);
  // Adds to a row's progress; at the target the row takes the state. Answers whether it
  // reached the target.
  [[nodiscard]] static bool advance(PlayerReturnTask* row, int64_t amount, int stateAtTarget);
  [[nodiscard]] static bool save(PlayerReturnTask* row);

  int64_t lastCheckTime_ = 0;
};
