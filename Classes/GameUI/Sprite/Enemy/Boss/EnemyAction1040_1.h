// A summon of self-destructing runners: whenever ready the owner wants to run at 60 to 99 and
// plays "attack_2" with the sound kSound. Each frame event holding "attBullet" sends one enemy
// of kSummonedEnemy to the battle's waiting enemies, at the middle height of the owner's box and
// 120 plus the event's leading number (0 without one: "30attBullet" 150) left of its middle.
// A summon the battle cannot make (no row for the kind) is skipped and logged. Ends when its
// movement completes or loops. Reads no parameter record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction1040_1 : public EnemyAction {
  DECLARE_CLASS(EnemyAction1040_1)

  static constexpr const char* kMovement = "attack_2";
  static constexpr const char* kSummonEvent = "attBullet";
  static constexpr const char* kSound = "BOSS_5_att2";
  static constexpr int kSummonedEnemy = 100;
  static constexpr float kSummonDistance = 120.0f;
  // The summoned enemy's sight reach.
  static constexpr int kSummonedWarnRep = 800;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the summoned enemy's kind.
  void loadTex() override;

 private:
  void summon(const Enemy& owner, const std::string& event);
};
