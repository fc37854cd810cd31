// What the weapon rules change in a running battle, whose role and guns the battle screen
// holds: a refill bought or given reaches the guns the role holds, and the battle's free
// refill is used up. GameUI implements it and the start-up registers it; with none registered
// a refill reaches no battle.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class BattleWeapons : public RegisteredPresenter<BattleWeapons> {
 public:
  virtual ~BattleWeapons() = default;

  // Notifies the registered battle, if any.
  static void refill();

  // In a running battle with a role, the role's guns get the refill's bullets
  // (`UserRole::resetBullet`); the battle's free refill ends in any case.
  virtual void refillRoleGuns() = 0;
};
