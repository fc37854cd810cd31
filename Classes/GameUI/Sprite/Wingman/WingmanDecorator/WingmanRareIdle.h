// The rare-idle decorator `WingmanSpecialWait`: now and then, while no enemy is near its
// character (800 x 240), the wingman plays a rarer idle: every `testingInterval` ms a roll of 0 to
// 99 above `waitChance` plays `animationName` (priority 1 over idles, refused by actions). An enemy
// near starts the wait again. Parameters: a `WingmanSpecialWaitInfo` row. GL thread only.
#pragma once

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanSpecialWaitInfo.h"

class WingmanSpecialWait : public WingmanDecorator {
  DECLARE_CLASS(WingmanSpecialWait)

  static constexpr float kCalmWidth = 800.0f;
  static constexpr float kCalmHeight = 240.0f;
  static constexpr int kSpecialPriority = 1;

  std::string getClassName() const override { return CLAZZ; }
  void move(float dt) override;
  // The roll, and the rarer idle when it comes up.
  void playSpecialWait();
  float getWaitTimer() const { return waitTimer_; }

 protected:
  [[nodiscard]] bool initInfo() override;

 private:
  engine::RefPtr<WingmanSpecialWaitInfo> info_;
  float waitTimer_ = 0.0f;
};
