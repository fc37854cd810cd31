// What the armory's screens show after a purchase or a synthesis (WeaponShop): a bought weapon's
// sound and reveal, a bought wingman's sound (its reveal comes with the grant), the mall's gold
// page when gold is short, its diamond page when diamonds are short (not in the builds without
// a mall for diamonds, "code_type" 3 or 6), "no_piece" when pieces are short. A refusal that
// showed its own message, and a purchase that did not take place, show nothing more.
//
// Stateless; GL thread only.
#pragma once

#include <functional>

#include "Service/Game/WeaponShop.h"

namespace weapon_purchase_view {

// After a weapon purchase or synthesis: the reveal of the weapon (its type decides gun or
// knife) is added to the running scene as "GetWeaponsDialog", with the close callback.
void showWeaponOutcome(WeaponShop::Outcome outcome, int weaponId, int weaponType,
                       std::function<void()> revealClosed);
void showWingmanOutcome(WeaponShop::Outcome outcome);

}  // namespace weapon_purchase_view
