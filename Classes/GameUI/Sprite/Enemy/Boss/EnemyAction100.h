// A homing self-destruct run (the enemy a summoning boss sends): whenever its target is within
// kReach horizontally it wants to run, cooldown or not. It takes aim at where the player's
// character stands when it starts (the middle of its box then, not later), turns to that point
// and winds up ("zibao_zhunbei"), then charges along the aim ("zibao_chongci") at twice its
// move speed plus an extra speed that grows by kAcceleration a frame up to kMostExtraSpeed.
// Within kBlastDistance of the point (in x and in y) it blasts ("zibao"); when the blast ends
// it is hidden and dies. Its contact hit ("onCollision") meets the player's character alone.
// Reads no parameter record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "engine/base/Geometry.h"

class EnemyAction100 : public EnemyAction {
  DECLARE_CLASS(EnemyAction100)

  static constexpr const char* kWindUp = "zibao_zhunbei";
  static constexpr const char* kCharge = "zibao_chongci";
  static constexpr const char* kBlast = "zibao";
  static constexpr float kReach = 500.0f;
  static constexpr int kWanted = 111;
  // Per 1/60 s.
  static constexpr float kAcceleration = 0.5f;
  static constexpr float kMostExtraSpeed = 15.0f;
  static constexpr float kBlastDistance = 20.0f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;

  const engine::Vec2& getAimPoint() const { return aimPoint_; }
  float getExtraSpeed() const { return extraSpeed_; }

 private:
  void takeAim(Enemy& owner);
  [[nodiscard]] bool isAtAimPoint(const Enemy& owner) const;

  engine::Vec2 aimPoint_;
  // Degrees, counter-clockwise from the positive x axis.
  float aimAngle_ = 0.0f;
  float extraSpeed_ = 0.0f;
};
