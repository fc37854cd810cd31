// The clock, the counters and the outcome of one battle: the seconds of the section in play and
// of the stage outside its portal section (and the datum that tells the level scripts the
// section's seconds at each tick), the countdown to the poison, the gust's timer, the
// target's progress, the kills, the score and the gold, the revivals, the trial gun, the
// character's health and armour carried into the next section, the section's counters of the
// level scripts, and the win: left pending by the level scripts, then shown once. The battle
// controller holds one for a battle and answers its clock and counters from it.
//
// GL thread only.
#pragma once

#include <cstdint>

#include "Model/Base/Condition.h"
#include "engine/base/RefPtr.h"

class StageProgress {
 public:
  // Poison strikes when the stage's seconds are a multiple of this.
  static constexpr int kPoisonEverySeconds = 3;
  // A new gust blows this long after the last one.
  static constexpr int64_t kGustEveryMillis = 20000;

  // ---- the clock ----
  // A second of the stage clock at `nowMillis`: true when more than 999 ms passed since the last
  // tick. The section's seconds grow; outside the portal section the stage's seconds grow too
  // and the poison's countdown falls towards 0.
  [[nodiscard]] bool tickSecond(int64_t nowMillis, bool inPortal);
  // Whether the poison strikes at this second: the countdown is over and the stage's seconds
  // are a multiple of kPoisonEverySeconds.
  [[nodiscard]] bool poisonDue() const;
  // Whether a new gust is due at `nowMillis` (kGustEveryMillis after the last, the first at
  // once); a due gust restarts the timer.
  [[nodiscard]] bool takeGustDue(int64_t nowMillis);
  void resetGustTimer() { lastGustTime_ = 0; }

  // The "time" datum of the second tick for the level scripts: the section's seconds without
  // their sign, in one value of the battle that every tick sets anew, so that a tick makes none.
  [[nodiscard]] Condition* secondsDatum();

  int getCrossTime() const { return crossTime_; }
  void setCrossTime(int seconds) { crossTime_ = seconds; }
  int getCrossAllTime() const { return crossAllTime_; }
  void setCrossAllTime(int seconds) { crossAllTime_ = seconds; }
  int64_t getCrossStartTime() const { return crossStartTime_; }
  void setCrossStartTime(int64_t millis) { crossStartTime_ = millis; }
  int getPurgatoryTime() const { return purgatoryTime_; }
  void setPurgatoryTime(int seconds) { purgatoryTime_ = seconds; }

  // ---- counters ----
  int getTargetNowSize() const { return targetNowSize_; }
  void setTargetNowSize(int size) { targetNowSize_ = size; }
  int getKillEnemyCount() const { return killEnemyCount_; }
  void setKillEnemyCount(int count) { killEnemyCount_ = count; }
  int getScore() const { return score_; }
  void setScore(int score) { score_ = score; }
  int getGetMoney() const { return getMoney_; }
  void setGetMoney(int money) { getMoney_ = money; }
  // The guards left of the section's guard placements; each guard's death takes one.
  int getShouWeiNum() const { return shouWeiNum_; }
  void setShouWeiNum(int guards) { shouWeiNum_ = guards; }
  int getReLiveTime() const { return reLiveTime_; }
  void setReLiveTime(int times) { reLiveTime_ = times; }
  int getReLiveFreeTime() const { return reLiveFreeTime_; }
  void setReLiveFreeTime(int times) { reLiveFreeTime_ = times; }
  // The trial gun: below -1 the trial gun -id was bought.
  int getTryGunId() const { return tryGunId_; }
  void setTryGunId(int gunId) { tryGunId_ = gunId; }
  int getNextCrossNeed() const { return nextCrossNeed_; }
  void setNextCrossNeed(int need) { nextCrossNeed_ = need; }
  int getNextCrossCom() const { return nextCrossCom_; }
  void setNextCrossCom(int com) { nextCrossCom_ = com; }
  [[nodiscard]] bool getIsFirstTime() const { return isFirstTime_; }
  void setIsFirstTime(bool first) { isFirstTime_ = first; }
  [[nodiscard]] bool getIsFirstBullet() const { return isFirstBullet_; }
  void setIsFirstBullet(bool first) { isFirstBullet_ = first; }
  [[nodiscard]] bool getKillTimeState() const { return killTimeState_; }

  // ---- the character's values carried into the next section ----
  int getUserRoleHp() const { return userRoleHp_; }
  void setUserRoleHp(int hp) { userRoleHp_ = hp; }
  // -1: no armour carried.
  int getUserArmor() const { return userArmor_; }
  void setUserArmor(int armor) { userArmor_ = armor; }

  // ---- the outcome ----
  [[nodiscard]] bool getIswin() const { return iswin_; }
  void setIswin(bool won) { iswin_ = won; }
  [[nodiscard]] bool getNeedShowWin() const { return needShowWin_; }
  void setNeedShowWin(bool pending) { needShowWin_ = pending; }
  // Records the win once: false when it was recorded already; the pending win is taken.
  [[nodiscard]] bool recordWin();

  // A new stage: its first time and first bullet are still to come.
  void startStage();
  // A new battle screen's section: the win, the kill-time state and the level
  // scripts' next-section counters start afresh.
  void startSection();

 private:
  int crossTime_ = 0;
  int crossAllTime_ = 0;
  int64_t crossStartTime_ = 0;
  int purgatoryTime_ = 0;
  int64_t lastGustTime_ = 0;
  int targetNowSize_ = 0;
  int killEnemyCount_ = 0;
  int score_ = 0;
  int getMoney_ = 0;
  int shouWeiNum_ = 0;
  int reLiveTime_ = 0;
  int reLiveFreeTime_ = 0;
  int tryGunId_ = 0;
  int nextCrossNeed_ = 0;
  int nextCrossCom_ = 0;
  int userRoleHp_ = 0;
  int userArmor_ = -1;
  bool isFirstTime_ = true;
  bool isFirstBullet_ = true;
  bool killTimeState_ = false;
  bool iswin_ = false;
  bool needShowWin_ = false;
  engine::RefPtr<Condition> secondsDatum_ = Condition::createByValue(0);
};
