// The weighted choice the game's tables share (trigger groups, drops, pre-battle items and
// buffs, card and lucky draws). For a draw r from 0 to total - 1 (-1 when the total is 0 and
// there is nothing to draw), the rows are walked in order: the first whose weight is at least r
// is chosen, otherwise r is reduced by its weight and the walk goes on. A row of weight 0 is
// passed over, so it never wins while a row with a weight exists (walked plainly, a first row
// of weight 0 would win on r = 0). When every weight is 0 the draw is -1 and the first row is
// chosen, as the drop and trigger tables expect. Weights 1 and 1 always choose the first row.
// Stateless apart from the game's random source; GL thread only.
#pragma once

#include <vector>

class WeightedChoice {
 public:
  static int total(const std::vector<int>& weights);
  // The index chosen for the draw; -1 when there is no row (or negative weights leave none).
  static int indexFor(const std::vector<int>& weights, int draw);
  // The index chosen for one draw from the game's random source (none drawn when the total is
  // 0); -1 for no rows.
  static int drawIndex(const std::vector<int>& weights);
};
