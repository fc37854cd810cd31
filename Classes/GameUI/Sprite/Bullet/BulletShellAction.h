// "BulletShellAction": an ejected shell case. Its bullet's picture spins a little ahead of the
// bullet's rotation and, each flight, shows for kShowSeconds, then fades out over kFadeSeconds.
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"

class BulletShellAction : public BulletAction {
  DECLARE_CLASS(BulletShellAction)

  static constexpr float kShowSeconds = 0.35f;
  static constexpr float kFadeSeconds = 0.2f;
  // How far the picture turns ahead of the bullet, in degrees.
  static constexpr float kSpin = 10.0f;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool init(int actionId) override;
  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void resetState() override { fade(); }

 private:
  BulletShellAction() = default;
  // Shows the picture and starts its fade out.
  void fade();
};
