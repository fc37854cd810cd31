// "BulletFollowAction": homing. Each step the bullet turns kTurnStep degrees toward its target
// along the shorter way round, so it zig-zags slightly once it points at it.
//
// Target: the player's shots home on the visible enemy of the battle's enemy list whose box
// centre is nearest to the bullet's, within kReach; the others on the player's character. The
// target is kept by the handle of its life and checked every step: a target that died, whose
// life ended (back in its pool) or that left the enemy list is dropped and a new one sought. A
// shot with no enemy near flies straight.
//
// A reflection (`onReverse`) stops the homing for the rest of that flight; the next flight
// (`resetState`) homes again, with no target kept from before.
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"
#include "engine/base/Handle.h"

class BulletFollowAction : public BulletAction {
  DECLARE_CLASS(BulletFollowAction)

  static constexpr float kTurnStep = 8.0f;
  static constexpr float kReach = 800.0f;

  std::string getClassName() const override { return CLAZZ; }
  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void onReverse() override { homing_ = false; }
  void resetState() override;

  [[nodiscard]] bool isHoming() const { return homing_; }
  // The target as of the last step, while it is still one; else null.
  [[nodiscard]] RoleBaseSprite* getTarget() const;
  // The flight angle one step turns `r` to when the target lies at `towards` degrees.
  static float turned(float r, float towards);

 private:
  BulletFollowAction() = default;
  // The player's character for a shot of the enemies' side; else the kept enemy while it is
  // alive and in the battle, or the nearest one.
  [[nodiscard]] RoleBaseSprite* chooseTarget();
  [[nodiscard]] RoleBaseSprite* nearestEnemy() const;

  bool homing_ = true;
  engine::Handle<RoleBaseSprite> target_;
};
