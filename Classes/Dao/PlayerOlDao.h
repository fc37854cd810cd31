// The online-time rewards of a day (save table "PlayerOnLine", steps "OnLineRewordsInfo"): one
// row a step, counted while the game runs and paid once the step's seconds are reached. A day
// starts with step 1 at start-up; the next step's row is made after a claim. A step reached
// but not claimed stops the counting until it is claimed. Steps 4 and 5 pay diamonds (the
// online switches 4001 and 4002 when they are set, else the step's reward), the others gold.
//
// Every rule dates the rows with the device date (`TimeUtil::currentTime`) and counts with the
// game clock's seconds. A claim is recorded ("isget" 1 written) before it is paid, so a claim
// that is not saved pays nothing and a step is paid once.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerOnLine;

class PlayerOlDao : public BaseDao {
 public:
  [[nodiscard]] static PlayerOlDao* getInstance();

  // Restarts the counting of today's current step, or makes today's step 1.
  void initOnLineTime();
  // Today's row with the highest step, or null.
  [[nodiscard]] PlayerOnLine* getCurrentDay();
  // Today's rows.
  ModelArray getTodayData();
  // The current step, -1 without a row today.
  int getAlreadyCount();
  // The reward of the step (0 when it has no row).
  int rewordsCount(int step);
  // Makes today's row of the step, counted `seconds` already, when it has none.
  void addLog(int step, int seconds);
  // False while one of today's steps is reached and not claimed.
  [[nodiscard]] bool canUpdateOnLine();
  // Adds the seconds since the last count to the current step, up to its need.
  void updateOnLintTime();
  // The seconds counted for the current step (counting first); -1 without a row today (one
  // is made) or when the current step is past the last one.
  int SurplusTime();
  // True when one of today's unclaimed steps is reached by the current count.
  [[nodiscard]] bool isCanReward();
  // Records the step of today as claimed, then pays it; false when there is no such step or
  // row, it was claimed already, or the claim is not saved (nothing paid).
  [[nodiscard]] bool receiveRewords(int step);
  // Marks today's steps 1 to 5 claimed without paying them (a bought pack includes them).
  void receiveAllRewords();

 private:
  PlayerOlDao() = default;

  [[nodiscard]] PlayerOnLine* todayRowOfStep(int step);
  // Inserts today's row of the step; false when it is not saved (logged).
  [[nodiscard]] bool insertStep(int step, int seconds);
  // The seconds the step needs; 0 when it has no row.
  static int need(int step);
  void pay(int step, int olRewords);
};
