// The simulated leaderboard ladder: the opponents of the leaderboard file grow with the
// player's absence, play time and spending, and the play-time bookkeeping behind it.
//
// A foreground period runs from `inGame` (start-up and every return to the front) to
// `outGame` (going to the background or exiting); a second `inGame` inside a running period
// keeps the first start. `inGame` is the game's first database access at start-up: on the first
// day the game runs it stores the day's date text under "firstGameDate" and the epoch seconds
// under "upDataRankListTime" (the start of the ladder's growth clock), in one transaction; then
// it decides the ladder's work of the call: the seeding of the first day (`initRankList`) and the
// growth step when it is due (never while the first day's keys could not be saved: the growth
// clock would be missing). That work passes over every opponent, so the call only hands it to
// LadderDueWork, decided with the call's clock and the player's row as the call finds them; it
// runs from there (after the lobby's first frame, or before the first read of the ladder, or
// when the app goes to the background) with the answers it would have given in the call. Each
// call also notes the day under "rankListDay" (the day's date text): the first call of a day
// begins a new day of the ladder (`beganNewDay`), on which the work that is due once a day runs
// (the PVP ratings' seeding, see PVPDao). At start-up the logo screen calls it inside its
// start-up transaction, so these keys cost no disk sync of their own.
// While the databases cannot be opened it only starts the period. `outGame` adds the whole
// minutes of the period to the day's key in the save dictionary, the day's date text followed
// by "_gameTime", written at once: the app may be ended while it is in the background. A period
// shorter than a minute writes nothing.
//
// Growth: `updataFightingForceRank` runs when at least half an hour has passed on the growth
// clock (a longer absence counts as at most 360 hours; a clock set back only restarts the
// growth clock). The opponents' power and VIP levels grow by the two statements of the
// configuration dictionary ("naturalGrowthRankListFightingForceSQL",
// "naturalGrowthRankListVipLevelSQL"), each one SQL statement whose values are bound to its
// parameters ?1 ... in a fixed order (see naturalGrowthScore and naturalGrowthvip); a missing
// statement changes nothing and a failing one is logged and passed over. Then the ladder
// catches up with a player who stands above the place that their play time and spending earn
// (`computeUserRanking`).
//
// A singleton derived from the engine's reference counting, created on first use and alive
// until the process ends. GL thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Ref.h"

class RankList : public engine::Ref {
 public:
  static constexpr const char* kFirstGameDateKey = "firstGameDate";
  static constexpr const char* kLadderDayKey = "rankListDay";
  static constexpr const char* kGrowthTimeKey = "upDataRankListTime";
  static constexpr const char* kBuyCountKey = "BuyCount";
  static constexpr const char* kScoreGrowthSqlKey = "naturalGrowthRankListFightingForceSQL";
  static constexpr const char* kVipGrowthSqlKey = "naturalGrowthRankListVipLevelSQL";
  // The longest absence the growth counts, and the shortest that makes a step.
  static constexpr float kMaxGrowthHours = 360.0f;
  static constexpr float kMinGrowthHours = 0.5f;
  // The most minutes a day counts in the play-time average.
  static constexpr int kMaxDayMinutes = 300;
  // The lowest target place (`computeUserRanking`) is kPlaceSpan + 1.
  static constexpr int kPlaceSpan = 9997;

  [[nodiscard]] static RankList* getInstance();

  void inGame();
  void outGame();

  // Whether a foreground period is running.
  [[nodiscard]] bool isInGame() const { return periodStartMillis_ != 0; }
  // Whether the last `inGame` began a new day of the ladder: no earlier call had noted today.
  [[nodiscard]] bool beganNewDay() const { return beganNewDay_; }
  // The minutes saved under a day's key ("20240131_gameTime"); 0 when none.
  int getGameMinutes(const std::string& dayKey) const;
  // The key of today's minutes.
  static std::string todayGameTimeKey();

  // The growth step; true when it ran.
  [[nodiscard]] bool updataFightingForceRank();
  // The first run's seeding: growth by the player's power / 1000.
  void initRankList();
  // Growth of x hours: scaled by (x / 24) x 15 / (game days + 7), VIP levels first, then power,
  // in one transaction of the leaderboard file.
  void naturalGrowthRankList(float hours);
  // The VIP statement, bound with v = 1 - 0.98^x, F, x, F, x (x raised to 0.001 at least;
  // F = the strongest opponent's power + 100).
  void naturalGrowthvip(float x);
  // The power statement, bound with x, c, F, x, F, x (x raised to 0.001 at least; c = the
  // player's endless score / (the strongest opponent's power + 1) + 0.5, at least 5).
  void naturalGrowthScore(float x);
  // When the player stands at or above the target place, the power growth that brings the
  // row behind that place closer: the smaller of the score gap / "rankCatchUserCoeff1" and
  // hours / "rankCatchUserCoeff2".
  void catchUserScore(int hours);
  // The place the player's play time and spending earn: 1 from "firstNeedCost" x 1.15 on,
  // down to kPlaceSpan + 1 with nothing.
  int computeUserRanking();
  // The average minutes of the last `days` days (today included), each day at most
  // kMaxDayMinutes, plus 1; 1 for a count of days below 1 (logged).
  int getGameTimeAverage(int days);
  // sqrt("BuyCount") x "buyCoefficientWithRank" + 1; the coefficient is read once.
  float getRechargeCoefficient();
  // Days since "firstGameDate"; 0 without one.
  int getGameDays();

  // The leaderboard's values, as RankDao answers them.
  int getUserFightingForce();
  int getTheFirstFightingForce();
  int getUserCurRanking();
  void reInitRankList() {}

 private:
  RankList() = default;
  enum class FirstDay { kEarlier, kToday, kNotSaved };
  // Stores the first day's keys when "firstGameDate" is still empty.
  static FirstDay markFirstGameDay();
  // Adds the minutes to today's key.
  static void addMinutes(std::int64_t minutes);
  // Notes today under kLadderDayKey; true when it was another day (or none) before.
  [[nodiscard]] static bool markLadderDay();
  // A growth step as decided: the growth, the hours and the target place of the catch-up, the
  // player's power then (none without a row) and the time the growth clock takes.
  struct GrowthStep {
    float growth;
    int catchUpHours;
    int targetPlace;
    std::optional<int> playerScore;
    std::int64_t now;
  };
  // Hands the call's seeding (with `firstDaySeeding`) and growth step, when due, to
  // LadderDueWork.
  void queueGrowth(bool firstDaySeeding);
  // The growth step due at `now` with `days` game days; none when too little time passed, or
  // when the clock was set back (the clock is then set to now).
  [[nodiscard]] std::optional<GrowthStep> growthStepAt(std::int64_t now, int days);
  void applyGrowthStep(const GrowthStep& step);
  // The growth of x hours after `days` game days: (x / 24) x 15 / (days + 7).
  static float growthOf(float hours, int days);
  // VIP levels first, then power, in one step of the leaderboard file; false when not saved.
  [[nodiscard]] bool applyGrowth(float growth);
  // `catchUserScore` for a target place and the player's power.
  void catchUp(int hours, int target, int playerScore);

  std::int64_t periodStartMillis_ = 0;
  bool beganNewDay_ = false;
  std::optional<float> buyCoefficient_;
};
