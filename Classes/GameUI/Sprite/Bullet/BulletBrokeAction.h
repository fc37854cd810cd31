// "BulletBrokeAction": a bullet that breaks into a volley where it ends or explodes. The first
// of the two in a flight raises game event 10006 with the bullet as target, its shooter as
// "triggerRole" and a copy of the `FiredBulletsInfo` row as "FiredBulletsInfo": the copy leaves
// 25 units ahead of the bullet along its flight angle, and a row aimed at an angle (its
// `attackAngle` or `bulletAngle` not -1) takes the flight angle as its `attackAngle`. The level
// scripts fire the volley.
//
// Preloading loads the volley's bullet kind (a chain of kinds that break into each other is
// loaded once round).
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "engine/base/RefPtr.h"

class BulletBrokeAction : public BulletAction {
  DECLARE_CLASS(BulletBrokeAction)

  // How far ahead of the bullet the volley leaves.
  static constexpr float kAhead = 25.0f;
  // The angle of a row that is not aimed.
  static constexpr int kNoAngle = -1;

  std::string getClassName() const override { return CLAZZ; }
  // Reads the `FiredBulletsInfo` row of the id; false (logged) without one.
  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] FiredBulletsInfo* getFiredBulletsInfo() const { return firedBulletsInfo_.get(); }
  void setFiredBulletsInfo(FiredBulletsInfo* info) { firedBulletsInfo_ = info; }

  void onReach() override { breakOnce(); }
  void onBomb() override { breakOnce(); }
  void resetState() override { broken_ = false; }
  void loadTex() override;

  // The volley's row as it leaves the bullet; autoreleased.
  [[nodiscard]] FiredBulletsInfo* volleyHere() const;

 private:
  BulletBrokeAction() = default;
  void breakOnce();
  void broke();

  engine::RefPtr<FiredBulletsInfo> firedBulletsInfo_;
  bool broken_ = false;
};
