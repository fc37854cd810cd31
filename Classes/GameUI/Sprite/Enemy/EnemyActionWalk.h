// Keeps the owner at a comfortable distance from its target: once alert, it walks away when
// nearer than 0.3 of its attack range and towards the target when farther than 0.75, and stops
// inside 0.25..0.7 of it; a start inside that band is refused. Pressed against a wall for more
// than 0.3 s it turns back.
// Parameters: an `EnemyWalkInfo` record (the walking loop's movement). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyWalkInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionWalk : public EnemyAction {
  DECLARE_CLASS(EnemyActionWalk)

  static constexpr float kStuckSeconds = 0.3f;
  static constexpr float kStuckDistance = 0.5f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;

 private:
  engine::RefPtr<EnemyWalkInfo> walkInfo_;
  float lastX_ = 0.0f;
  float stuckTime_ = 0.0f;
};
