// An idle movement while the owner has not noticed the player: it competes with 90..99 only
// while the owner is unaware and on screen, plays its wait movement and ends on completion.
// Parameters: an `EnemyWaitInfo` record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyWaitInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionWait : public EnemyAction {
  DECLARE_CLASS(EnemyActionWait)

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;

 private:
  engine::RefPtr<EnemyWaitInfo> waitInfo_;
};
