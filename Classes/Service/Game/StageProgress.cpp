/*
 * Advances the battle's clock from the times it is handed and resets the flags and counters at
 * stage and section starts.
 */
#include "Service/Game/StageProgress.h"

#include <algorithm>
#include <cstdlib>

bool StageProgress::tickSecond(int64_t nowMillis, bool inPortal) {
  if (nowMillis - crossStartTime_ <= 999)
    return false;
  // Restarts from now, so a late tick counts one second: 3500 ms after the last still adds 1.
  crossStartTime_ = nowMillis;
  ++crossTime_;
  if (!inPortal) {
    ++crossAllTime_;
    purgatoryTime_ = std::max(0, purgatoryTime_ - 1);
  }
  return true;
}

Condition* StageProgress::secondsDatum() {
  secondsDatum_->assign(std::abs(crossTime_));
  return secondsDatum_.get();
}

bool StageProgress::poisonDue() const {
  // With the countdown at 0, seconds 3, 6 and 9 strike, and so does 0.
  return crossAllTime_ % kPoisonEverySeconds == 0 && purgatoryTime_ < 1;
}

bool StageProgress::takeGustDue(int64_t nowMillis) {
  if (nowMillis - lastGustTime_ <= kGustEveryMillis - 1)
    return false;
  lastGustTime_ = nowMillis;
  return true;
}

bool StageProgress::recordWin() {
  if (iswin_)
    return false;
  needShowWin_ = false;
  iswin_ = true;
  return true;
}

void StageProgress::startStage() {
  isFirstTime_ = true;
  isFirstBullet_ = true;
}

void StageProgress::startSection() {
  killTimeState_ = false;
  iswin_ = false;
  needShowWin_ = false;
  nextCrossNeed_ = 0;
  nextCrossCom_ = 0;
}
