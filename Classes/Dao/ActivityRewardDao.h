// The activity chests (the save table "PlayerActive", one row per `ActivityRewardInfo`): a
// chest opens (state 1) when its count reaches its target. Ids below 100 are the task-activity
// chests, counting the daily points (goods 803, chest types 1 to 5) or the weekly points (goods
// 804, types 6 and above); ids of 100 and above are the roulette chests, counting the roulette
// draws (save key "roulette_num"). State 0 below target, 1 claimable, 2 claimed; a claimed chest
// stays claimed while its count stays reached and goes back to 0 when a reset takes its count
// below target. The Dao re-checks the task-activity chests on every grant of activity points.
//
// The daily reset (once a game day, the mark "day_activity") takes every daily point away; the
// weekly one, when a Sunday has passed since the previous run ("last_login_time"), also every
// weekly point and the roulette draws. Both go by the game date (`TimeUtil::gameDate`). A claim
// records state 2 first and grants only when that write succeeded.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <cstdint>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerActive;

class ActivityRewardDao : public BaseDao {
 public:
  [[nodiscard]] static ActivityRewardDao* getInstance();

  // The task-activity and the roulette chest rows.
  ModelArray getPlayerTaskActiveReward();
  ModelArray getPlayerRouletteActiveReward();
  // Whether a chest of the kind is claimable (the red dots).
  [[nodiscard]] bool isTaskActivityCanReward();
  [[nodiscard]] bool isRouletteActivityCanReward();
  // Re-states the task-activity chests from the point counts; the changed rows are written
  // together.
  void checkPlayerTaskActive();
  // Adds the draws to "roulette_num" (written at once) and re-states the roulette chests;
  // false when a write of them was refused (logged).
  [[nodiscard]] bool addPlayerRouletteActive(int draws);
  // The daily and weekly resets, run on the first network time of a start of the app, before
  // "last_login_time" takes the new time.
  void refreshActiveReward();
  // The time left to the weekly reset (the coming Monday's midnight, by the device clock):
  // whole days and the seconds left of today.
  void getWeekRefreshTime(int& days, int& seconds);
  // Claims a chest in state 1: records state 2, then grants its items (the fourth, on a
  // task-activity chest, by its chance in ten-thousandths) without dialogs and shows them
  // together. False, granting nothing, for a chest in another state (as stored: a row read
  // before an earlier claim does not pay again) or whose claim is not saved.
  [[nodiscard]] bool getActivityReward(PlayerActive* chest);

 private:
  ActivityRewardDao() = default;

  // The state rule over the chests, with the count each one compares with; false when a
  // changed state is not saved.
  [[nodiscard]] static bool restate(const ModelArray& chests, int (*countOf)(PlayerActive* chest));
  // Whether a Sunday lies between the day of `since` (seconds) and the game date.
  [[nodiscard]] static bool weekPassedSince(int64_t since);
  // Takes all of the goods away (a count of 0 is left alone).
  static void clearPoints(int goodsId);
};
