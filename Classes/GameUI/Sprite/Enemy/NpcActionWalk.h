// The allied character's walk: it keeps walking right while its target (the player's
// character) is ahead and turns back only when the target is more than 700 behind; it never
// ends by itself. Parameters: an `EnemyWalkInfo` record (the walking loop).
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyWalkInfo.h"
#include "engine/base/RefPtr.h"

class NpcActionWalk : public EnemyAction {
  DECLARE_CLASS(NpcActionWalk)

  static constexpr int kValue = 10;
  static constexpr float kTurnBackDistance = 700.0f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;

 private:
  engine::RefPtr<EnemyWalkInfo> walkInfo_;
};
