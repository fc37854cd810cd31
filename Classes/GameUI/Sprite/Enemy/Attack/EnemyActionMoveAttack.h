// A charging strike: a start movement, a running loop and an end movement, repeated the
// record's count times in a row before the owner thinks again. The loop ends after loopTime
// seconds or as soon as the owner is blocked (its x unchanged for a frame). The first movement
// of a run plays at (2, 1); the loop and the end follow it as its segments at (2, 2). Reach,
// damage, sound and frame events are the strike's, from the `EnemyAttackInfo` row of the same id;
// the run from the `EnemyMoveAttackInfo` row. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/Attack/EnemyActionAttack.h"
#include "Model/Config/EnemyMoveAttackInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionMoveAttack : public EnemyActionAttack {
  DECLARE_CLASS(EnemyActionMoveAttack)

  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Ends one run; starts the next at once while runs are left.
  void onActionEnd() override;

  int getCount() const { return count_; }

 private:
  // The first movement of a run: start, else loop, else end.
  [[nodiscard]] std::string firstMovement() const;
  void startLoop();
  // The owner's middle x as its movement left it this frame: the node follows only at the end
  // of the owner's step, after the behaviours moved, so the node's x would lag a frame and
  // read every loop as blocked at its first frame.
  [[nodiscard]] float runX() const;

  engine::RefPtr<EnemyMoveAttackInfo> moveAttackInfo_;
  int count_ = 0;
  float loopElapsed_ = 0.0f;
  float lastX_ = 0.0f;
};
