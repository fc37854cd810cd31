// Marches the owner one way (direction 1 left, 2 right) until it is blocked or its target is
// more than 200 behind, then plays the end movement and the transform movement and turns the
// owner into another enemy. Its value stays 10 and its cooldown is never counted down: the
// march starts once. Contact hits on "onCollision" frame events; "attBullet" events are the
// volley's and ignored here.
// Parameters: an `EnemyOneWayPatrolInfo` record.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyOneWayPatrolInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionOneWayPatrol : public EnemyAction {
  DECLARE_CLASS(EnemyActionOneWayPatrol)

  static constexpr int kValue = 10;
  static constexpr float kPassedDistance = 200.0f;
  static constexpr const char* kBulletEvent = "attBullet";

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void loadTex() override;

 private:
  // Whether the owner's main armature plays that movement now.
  bool owningMovementIs(const std::string& name) const;

  engine::RefPtr<EnemyOneWayPatrolInfo> oneWayInfo_;
  float lastX_ = 0.0f;
};
