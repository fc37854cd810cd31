// What the weapon rules ask of and change in a running battle, whose role and guns the battle
// screen holds: the buffs of a gun the role holds (they raise its reserve's cap), and a refill
// bought or given, which reaches the guns the role holds and uses up the battle's free refill.
// GameUI implements it and the start-up registers it; with none registered the role holds no
// gun and a refill reaches no battle.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <optional>

#include "Util/RegisteredPresenter.h"

class BattleWeapons : public RegisteredPresenter<BattleWeapons> {
 public:
  virtual ~BattleWeapons() = default;

  // Ask or notify the registered battle, if any (no buff without one).
  static std::optional<int> buffOfHeldGun(int gunId, int buffId);
  static void refill();

  // The value of the buff on the gun the battle's role holds under that gun id; nothing when
  // no role holds that gun.
  virtual std::optional<int> heldGunBuff(int gunId, int buffId) = 0;

  // In a running battle with a role, the role's guns get the refill's bullets
  // (`UserRole::resetBullet`); the battle's free refill ends in any case.
  virtual void refillRoleGuns() = 0;
};
