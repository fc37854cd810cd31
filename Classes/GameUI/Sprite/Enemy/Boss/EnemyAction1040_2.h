// An obstacle drop: whenever ready the owner wants to run at 60 to 99 and plays "attack_3" with
// the sound kSound. Each frame event holding "appear" drops kDropCount obstacles of kind
// kObstacleKind in a row to the left of the owner, on the bottom of its box: each lies 80 to
// 279 further left than the one before (the first that far left of the box's left edge). Each
// stands in the battle's background layer and its list of obstacles; one that cannot be made
// is skipped (the obstacle logs it). Ends when its movement completes or loops. Reads no
// parameter record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction1040_2 : public EnemyAction {
  DECLARE_CLASS(EnemyAction1040_2)

  static constexpr const char* kMovement = "attack_3";
  static constexpr const char* kDropEvent = "appear";
  static constexpr const char* kSound = "BOSS_5_att3";
  static constexpr int kObstacleKind = 1040;
  static constexpr int kDropCount = 3;
  // Each gap: kLeastGap plus a draw of 0 to kGapSpread - 1.
  static constexpr int kLeastGap = 80;
  static constexpr int kGapSpread = 200;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the obstacle kind.
  void loadTex() override;

 private:
  void dropObstacles(const Enemy& owner);
};
