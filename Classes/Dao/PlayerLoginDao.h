// The monthly sign-in (save table "PlayerLoginRewords", rewards "LoginRewordsInfo"): one
// sign-in a day, the n-th sign-in of a month paying reward row n (the rows from 1001 when the
// property "buy_ios_jailbreak" is set), doubled for a player whose VIP level has reached the
// row's "vipLvL" (0: never doubled), and missed days of the month made up for diamonds (gold,
// 100 a diamond, when the property "code_type" is 3): 40 for the first five make-ups of a
// month, 10 more for every five after.
//
// Every rule reads the device date (`TimeUtil::currentTime`, the date the rows are dated with),
// so a sign-in, its count and its make-ups always agree on the day and the month. A sign-in or
// make-up is recorded first and paid only once its row is written; a make-up whose price cannot
// be taken takes its row back.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class LoginRewordsInfo;
class PlayerLoginRewords;

class PlayerLoginDao : public BaseDao {
 public:
  // The answers of `getBuQianState` and `buQian`.
  static constexpr int kNotSignedToday = -3;
  static constexpr int kNothingMissed = -2;
  static constexpr int kCannotPay = -1;
  static constexpr int kNoReward = 0;  // also: no sign-in this month, or the row not saved
  static constexpr int kMadeUp = 1;

  [[nodiscard]] static PlayerLoginDao* getInstance();

  // True when today has no sign-in row yet.
  [[nodiscard]] bool canGetToday();
  // Today's sign-in: pays the month's next reward row. True when it was signed and paid;
  // false when today is signed already, the reward row is missing or the row is not saved.
  [[nodiscard]] bool Receive();
  // Sign-ins (ordinary and make-up) this month.
  int alreadyGetCount();
  // The number the next make-up of this month would have: make-ups made so far plus 1.
  int getBuQianCount();
  // Days of this month up to the last sign-in that have no sign-in.
  int buQianTimes();
  // Whether a make-up is possible now: kNotSignedToday, kNoReward (no sign-in this month, or
  // an affordable make-up without a reward row), kNothingMissed, kCannotPay (warned), kMadeUp.
  int getBuQianState();
  // A make-up sign-in; answers as `getBuQianState`, kMadeUp when it was recorded, paid for and
  // granted, kNoReward (nothing paid or granted) when its row is not saved.
  int buQian();
  // The price of the next make-up in diamonds (`isGoldPrice`: in gold, 100 a diamond).
  int buQianPrice();
  [[nodiscard]] static bool isGoldPrice();

  // The reward rows of the month screen, in id order.
  ModelArray findAll();
  // The seven-day variant over the save keys "loginRewordId" and "loginRewordYear" / "Month" /
  // "Day": the reward row after "loginRewordId", or null when that is 7 or more or the stored
  // date is today.
  [[nodiscard]] LoginRewordsInfo* findCurrentDay();
  [[nodiscard]] bool isGetRewords() { return findCurrentDay() != nullptr; }

 private:
  PlayerLoginDao() = default;

  // The newest row of this month, or null.
  [[nodiscard]] PlayerLoginRewords* newestOfMonth();
  // The count paid by the reward row, doubled for the player's VIP level.
  static int rewardCount(const LoginRewordsInfo* row);
  // Records a sign-in row dated today; false when it is not saved (logged).
  [[nodiscard]] bool recordSignIn(PlayerLoginRewords* row, int rewardId, int signType);
  // The missed days before the newest row of this month (0 without one).
  int missedBefore(const PlayerLoginRewords* newest);
  // Whether the make-up price can be paid, with the shortage warning.
  [[nodiscard]] bool canPayBuQian(int price);
  [[nodiscard]] bool payBuQian(int price);
  // The shared first steps of a make-up: kNotSignedToday, kNoReward (no sign-in this month),
  // kNothingMissed, or kMadeUp with the month's newest row.
  int buQianOpen(PlayerLoginRewords** newest);
  // Grants the reward row's count (VIP doubling) with its display, and reports the sign-in.
  void payReward(const LoginRewordsInfo* row);
};
