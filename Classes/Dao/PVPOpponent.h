// The simulated opponent of a PVP fight, built from its power P. The opponent's strength v is
// P x a random 100 to 179 % x 0.16. Its gun is the arena weapon row of type 1 whose range
// (selectMin to selectMax) holds v, one drawn evenly where ranges overlap; the first row below
// the first range and the last row above the last one. Where the configured ranges leave a gap,
// the last row (in table order) whose range starts at or below v stands in. The gun attack is
// v x the gun's attack interval / 1000 / its power coefficient; the knife is drawn evenly among
// the rows of type 2 that start at or below the gun row's start. The hit points scale P with
// the player's own strength: (P / 5)^2 / v x (the player's best damage per second / the player's
// power x 100), and the grenade damage is 3 v. A strength v of 0 divides as 1, and a player
// without power gives hit points 0. Skin, place and the record links are left to the caller.
//
// Draws, in this order: the percentage, the gun (only where ranges overlap), the knife.
// Stateless; GL thread only.
#pragma once

class PVPDataObj;

class PVPOpponent {
 public:
  // An autoreleased bundle.
  [[nodiscard]] static PVPDataObj* forPower(int power);
  // The opponent's strength for a power and a percentage of 100 to 179.
  static int strengthFor(int power, int percentage);
};
