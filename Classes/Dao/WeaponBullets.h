// The bullets of a gun's reserve: what a refill, a pickup or a purchase adds is kept within 0
// and the gun's cap, clip x clipCount, or, while the running battle's role holds the gun,
// (clip + its buff 37) x clipCount + its buff 52 (`BattleWeapons`).
//
// Stateless; GL thread only.
#pragma once

class PlayerWeapons;

class WeaponBullets {
 public:
  static constexpr int kClipBuff = 37;
  static constexpr int kReserveBuff = 52;

  // Adds n (negative to take away) to the row's reserve within its cap; not saved here.
  static void addBulletNumber(PlayerWeapons& row, int n);
};
