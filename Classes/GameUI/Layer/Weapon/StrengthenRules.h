// The numbers of one strengthen attempt: the chance rolled and the stones a failure gives back.
//
// Stateless; GL thread only (the draws use the game's random source).
#pragma once

class StrengthenRules {
 public:
  static constexpr int kMaxChance = 100;

  // The success chance in per cent: the step's own plus the VIP bonus when the player has a VIP
  // level (the bonus the dialog shows beside it), at most 100 and never below 0.
  [[nodiscard]] static int chance(int stepChance, int vipLevel, int vipBonus);
  // The VIP bonus of the player now (VIP attribute 2), 0 without a VIP level.
  [[nodiscard]] static int vipBonus();
  // One roll of the game's random source: true when the draw from 0 to 99 is below the chance.
  [[nodiscard]] static bool roll(int chance);
  // The stones a failed attempt gives back, from the step's refund range in per cent of its
  // stones: low = minPer / 100 x number and high = maxPer / 100 x number, cut to whole
  // numbers; low when high is not above low, else a draw from low to high - 1. Never negative.
  [[nodiscard]] static int refund(int minPer, int maxPer, int number);
};
