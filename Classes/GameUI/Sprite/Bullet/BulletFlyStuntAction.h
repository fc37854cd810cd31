// "BulletFlyStuntAction": a wave across the flight. The first step of a flight keeps the
// bullet's y as the base; every step puts the bullet at y = base + yFloat x sin(x / yFloat),
// from the `BulletFlyStuntInfo` row's `yFloat`. A row with `yFloat` 0 makes no wave.
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/BulletFlyStuntInfo.h"
#include "engine/base/RefPtr.h"

class BulletFlyStuntAction : public BulletAction {
  DECLARE_CLASS(BulletFlyStuntAction)

  std::string getClassName() const override { return CLAZZ; }
  // Reads the `BulletFlyStuntInfo` row of the id; false (logged) without one.
  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] BulletFlyStuntInfo* getBulletFlyStuntInfo() const {
    return bulletFlyStuntInfo_.get();
  }
  void setBulletFlyStuntInfo(BulletFlyStuntInfo* info) { bulletFlyStuntInfo_ = info; }

  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void resetState() override { hasBase_ = false; }

  // The wave's y at x.
  static float waveY(float baseY, float yFloat, float x);

 private:
  BulletFlyStuntAction() = default;

  engine::RefPtr<BulletFlyStuntInfo> bulletFlyStuntInfo_;
  bool hasBase_ = false;
  float baseY_ = 0.0f;
};
