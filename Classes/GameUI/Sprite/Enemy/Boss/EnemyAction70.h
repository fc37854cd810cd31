// An area buff: once ready with another enemy within kReach horizontally, the owner plays
// "skill_1" and every other living enemy that near gains, for kSeconds, the attack bonus (buff
// 1) of kAttackBonus percent and the speed bonus (buff 3) of kSpeedBonus percent; the owner
// itself gains nothing. Ends when its movement completes. Reads no parameter record. GL thread
// only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction70 : public EnemyAction {
  DECLARE_CLASS(EnemyAction70)

  static constexpr const char* kMovement = "skill_1";
  static constexpr float kReach = 150.0f;
  static constexpr int kAttackBuff = 1;
  static constexpr int kAttackBonus = 100;
  static constexpr int kSpeedBuff = 3;
  static constexpr int kSpeedBonus = 50;
  static constexpr float kSeconds = 10.0f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
};
