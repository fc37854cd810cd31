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

class PlayerWeapons;

namespace weapon_purchase_view {

// Buys the weapon and shows the outcome; a bought weapon's reveal (its type decides gun or
// knife) is added to the running scene as "GetWeaponsDialog", with the close callback.
void buyWeapon(const PlayerWeapons& weapon, std::function<void()> revealClosed);
// Buys the wingman and shows the outcome (its reveal comes with the grant).
void buyWingman(int wingmanId);
// Makes the weapon from its pieces and shows the outcome, the reveal without a close callback.
void makeWeapon(const PlayerWeapons& weapon);

}  // namespace weapon_purchase_view
