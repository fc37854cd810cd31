// The volley of a vehicle's gun that covers both sides: it wants to run at 90..99 whenever it is
// ready and the target is within frontRange ahead (right) or backRange behind (left), whether
// or not the owner has noticed it; starting and ending leave the owner's state and facing as
// they are. Volley events as its base. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttack.h"

class EnemyActionBulletAttackChuan : public EnemyActionBulletAttack {
  DECLARE_CLASS(EnemyActionBulletAttackChuan)

  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onActionEnd() override;

 private:
  [[nodiscard]] bool targetInReach() const;
};
