// Fires the gun its owner carries: never chosen (its value stays at or below 0), it fires from
// its own thinking step whenever the target is within 1000 across and the owner's warning
// height, the cooldown and anger allow and the gun can fire. No parameter record.
// GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyActionGunAttack : public EnemyAction {
  DECLARE_CLASS(EnemyActionGunAttack)

  static constexpr float kReach = 1200.0f;
  static constexpr float kFiringDistance = 1000.0f;
  static constexpr int kNotNow = -100;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  // Fires once and ends at once; false when the gun cannot fire.
  [[nodiscard]] bool actionStart() override;

 private:
  [[nodiscard]] bool targetInRange() const;
};
