// An enemy that enters falling under a canopy: it drifts the way it faces with a vertical
// acceleration of -1.5 until it lands; landing makes it want this behaviour (value 111) at
// once, which closes the canopy ("shousan_1_1") and turns the owner into the foot soldier
// 201023. No parameter record.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyActionParachute : public EnemyAction {
  DECLARE_CLASS(EnemyActionParachute)

  static constexpr float kFallAcceleration = -1.5f;
  static constexpr int kLandedValue = 111;
  static constexpr int kLandedEnemyId = 201023;
  static constexpr const char* kCloseMovement = "shousan_1_1";

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void loadTex() override;
};
