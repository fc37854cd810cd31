// The weekday try-out: each `TryonWeapon` row names a knife the player may use, at level 5, on
// one weekday (1 Monday to 7 Sunday). On its day the knife's row is in status 3; on other days
// it goes back to 0, or to 2 while the knife's chapter is still ahead, and leaves the knife
// slot (knife 210 takes it; the slots are the player's, `PlayerEquipment`). Owned weapons are
// never touched.
//
// Stateless; GL thread only.
#pragma once

class WeaponTryout {
 public:
  static constexpr int kTryoutStatus = 3;
  static constexpr int kLockedStatus = 2;
  static constexpr int kTryoutLevel = 5;
  static constexpr int kDefaultKnife = 210;

  // Sets the status and level of the knife's row and writes it at once; nothing when the id
  // is not a knife of the configuration or has no row.
  static void serTryOnWeapon(int id, int status, int level);
  // Applies today's try-out (the game date, `TimeUtil::gameDate`); nothing while no date is
  // known.
  static void checkTryoneItem();
  // Every row on try-out goes back to status 0 and level 0.
  static void removeTryonWeaponID();
};
