// A bullet rain: once ready with its target within kReach horizontally, the owner turns to it
// and plays "attack_2". Each frame event holding "attBullet" fires two or three bullets
// (kBulletId, straight down at kBulletSpeed) from kRainHeight above the owner, each over a
// point drawn from 300 left to 399 right of the player's character's middle, with the sound
// kBulletSound for each; an event holding "onShake" shakes the view. Ends when its movement
// completes. Reads no parameter record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction1020 : public EnemyAction {
  DECLARE_CLASS(EnemyAction1020)

  static constexpr const char* kMovement = "attack_2";
  static constexpr const char* kVolleyEvent = "attBullet";
  static constexpr const char* kShakeEvent = "onShake";
  static constexpr const char* kBulletSound = "BOSS_3_att2";
  static constexpr float kReach = 800.0f;
  static constexpr int kBulletId = 3090;
  static constexpr float kBulletAngle = 270.0f;
  static constexpr float kBulletSpeed = 10.0f;
  static constexpr float kBulletRange = 1200.0f;
  static constexpr float kRainHeight = 800.0f;
  // The drop points: UtilMath::getRandNumber(kRightmostDrop, kLeftmostDrop) from the middle.
  static constexpr int kRightmostDrop = 400;
  static constexpr int kLeftmostDrop = -300;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the rain's bullet.
  void loadTex() override;

 private:
  void rain(Enemy& owner);
  void dropOne(Enemy& owner, float middleX);
};
