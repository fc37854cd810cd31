// The VIP rules: the VIP level derived from the total the player has paid (the save key
// "BuyCount") against the `VipInfo` levels, the next level's target, the level's bonuses
// (`VipAttributeInfo`), the unclaimed level rewards (save keys "vip%dget", 1 once claimed) and
// the daily VIP-boss challenges.
//
// Challenges: one `VipDekaronCount` row per day on which the count is asked, keyed by the game
// date (`TimeUtil::gameDate`); it starts with the level's free challenges (bonus 6 / 100) and
// goes below 0 as paid ones are used, so the next one costs 20 x (1 - left) diamonds, at most
// 999. A new day (the day gate "updateVipBossDekaron") zeroes the first earlier row still
// holding challenges and adds the day's row, both in one transaction; the gate is marked only
// once they are saved, so a failed write is asked again at the next look instead of losing
// the day. Without a known game date the count is the sum over every row.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class DateString;
class VipDekaronCount;
class VipInfo;

class VipDao : public BaseDao {
 public:
  static constexpr const char* kDekaronGateKey = "updateVipBossDekaron";
  // The bonus that holds the free VIP-boss challenges per day, times kChallengeScale.
  static constexpr int kFreeChallengesAttribute = 6;
  static constexpr int kChallengeScale = 100;
  static constexpr int kFirstPaidChallengePrice = 20;
  static constexpr int kHighestChallengePrice = 999;
  // Above this level the next target is the last row's need.
  static constexpr int kHighestLevelWithNextRow = 7;

  [[nodiscard]] static VipDao* getInstance();

  // The highest `VipInfo` "viplvl" whose need (needCN for language 1, else needEN) is at most
  // "BuyCount"; 0 when none qualifies.
  int findMyVipLevel();
  // The row of that level, or null.
  [[nodiscard]] VipInfo* findByLvL(int level);
  // The need of the level after the player's (of the last row above kHighestLevelWithNextRow
  // or when that level has no row); 0 without a row.
  int needSumGem();
  // The total paid: "BuyCount" as a whole number.
  int nowGem();
  // The bonus at the player's level; 0 without a row.
  int findAttributeById(int attribute);

  // The levels from 1 to the player's whose reward "vip%dget" is not claimed.
  int canGetRewordsCount();
  [[nodiscard]] bool isVipCanReward();

  // The VIP-boss challenges left today (below 0 once paid ones are used); opens the day's
  // row on the first look of a new game day.
  int findDekaronCount();
  // Uses one challenge of today's row (without a known date: of the first row holding one).
  // True when that was saved; false, changing nothing, when there is no such row or the write
  // failed (logged).
  [[nodiscard]] bool dekaronBoss();
  // The diamonds one more challenge costs: 0 while free ones are left.
  int dekaronNeedDiamond();
  // After a VIP level-up: today's rows (the device's date) are replaced by one row with the
  // new level's free challenges, and the day gate is marked. False, changing nothing, when
  // that was not saved (logged).
  [[nodiscard]] bool upVipAddDekaron();

 private:
  VipDao() = default;

  [[nodiscard]] VipInfo* lastRow();
  int freeChallengesPerDay();
  // The first row of the date, or null.
  [[nodiscard]] VipDekaronCount* dayRow(const DateString& date);
  // On the first look of a new game day: zeroes the first row holding challenges and adds
  // today's, then marks the gate.
  void openDay(const DateString& today);
  // A new row of the date with the level's free challenges, written at once.
  [[nodiscard]] bool addDayRow(const DateString& date);
};
