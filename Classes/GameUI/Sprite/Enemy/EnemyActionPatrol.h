// Walks the owner around the point it was placed at while it is unaware, and obeys a forced
// walk (the owner's forceMove, map units, sign = direction) before anything else: the forced
// distance shrinks by what was walked in each 0.3 s window and the walk ends once it is used
// up or the owner is blocked. Contact hits on "onCollision" frame events.
// Parameters: an `EnemyPatrolInfo` record (radius around the birth point, walking loop).
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyPatrolInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionPatrol : public EnemyAction {
  DECLARE_CLASS(EnemyActionPatrol)

  static constexpr int kForcedValue = 999;
  static constexpr int kPatrolValue = 10;
  static constexpr float kStuckSeconds = 0.3f;
  static constexpr float kStuckDistance = 0.5f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;

 private:
  // 2 (right) or 1 (left) for the start of a walk.
  int startDirection(Enemy& owner) const;
  // The end of a 0.3 s window: spends the forced distance walked, ends when blocked or spent.
  void checkProgress(Enemy& owner);

  engine::RefPtr<EnemyPatrolInfo> patrolInfo_;
  float lastX_ = 0.0f;
  float stuckTime_ = 0.0f;
};
