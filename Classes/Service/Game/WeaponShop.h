// The armory's purchases: buying a gun, knife or wingman and making a weapon from its pieces.
// Each reads the item again from the save at the tap (never from what a card last showed),
// checks what it costs now (WeaponOffer) and writes the charge and the grant in one save
// transaction, so that a refused write takes nothing from the player.
//
// No charge is ever negative: an item priced below 0, a reward-only item (lock states 3 to 5)
// and an item the player owns (any non-zero weapon status, as the weapon rules count it; any
// step of a wingman kind) are neither sold nor made. The analytics of a completed purchase are
// reported here; the caller presents the outcome (the mall when the player is short, the reveal).
//
// Stateless; GL thread only.
#pragma once

class WeaponShop {
 public:
  enum class Outcome {
    kBought,
    kNotSold,     // owned, reward-only, priced below 0, or no such item
    kVipRefused,  // the VIP level is too low; the refusal showed its own message
    kShortOfGold,
    kShortOfDiamonds,
    kShortOfPieces,
    kNotSaved,  // the save refused a write: nothing was taken
  };

  // The weapon (gun or knife) at its price now: `openPrice` in diamonds while its chapter lock
  // holds, else `price` in its own currency. Bought, it is owned at level 0 and equipped.
  [[nodiscard]] static Outcome buyWeapon(int weaponId);
  // The wingman step for its price in diamonds; bought, it is owned and then equipped.
  [[nodiscard]] static Outcome buyWingman(int wingmanId);
  // The weapon from its pieces (700 + quality) and gold.
  [[nodiscard]] static Outcome makeWeapon(int weaponId);
};
