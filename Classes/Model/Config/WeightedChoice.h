// The weighted choice the game's tables share (trigger groups, level-script random actions,
// drops, pre-battle items and buffs, card, lucky and roulette draws). A draw r runs from 0 to
// the total weight less 1, and the rows are walked in order keeping a running sum of their
// weights: the first row whose running sum exceeds r is chosen. Each row therefore wins on
// exactly as many draws as it weighs (weights 1 and 1 choose each row on one draw in two, 3 and
// 5 choose the first on 3 draws in 8), and a row of weight 0 (or below) never wins while a row
// with a weight exists. When every weight is 0 there is nothing to draw: the draw is -1 and the
// first row is chosen, as the drop and trigger tables expect.
// Stateless apart from the game's random source; GL thread only.
#pragma once

#include <vector>

class WeightedChoice {
 public:
  // The sum of the positive weights.
  static int total(const std::vector<int>& weights);
  // The index chosen for the draw: the first row for a negative draw, -1 when there is no row
  // or the draw is at or above the total.
  static int indexFor(const std::vector<int>& weights, int draw);
  // The index chosen for one draw from the game's random source (none drawn when the total is
  // 0); -1 for no rows.
  static int drawIndex(const std::vector<int>& weights);
};
