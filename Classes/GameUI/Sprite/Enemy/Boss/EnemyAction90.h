// An area heal: once ready with a hurt enemy within kReach horizontally (the owner counts), the
// owner plays "skill_1"; every frame event of its armature while it runs, whatever its name,
// gives every living hurt enemy that near (the owner included) a tenth of its own maximum
// health. Ends when its movement completes. Reads no parameter record. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction90 : public EnemyAction {
  DECLARE_CLASS(EnemyAction90)

  static constexpr const char* kMovement = "skill_1";
  static constexpr float kReach = 300.0f;
  // The share of its maximum health each heal gives an enemy.
  static constexpr double kHealShare = 0.1;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
};
