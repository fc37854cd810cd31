// The weighted choice the game's tables share (trigger groups, drops, pre-battle buffs, draws).
// For a draw r from 0 to total - 1 (-1 when the total is 0 and there is nothing to draw), the
// rows are walked in order: the first whose weight is at least r is chosen, otherwise r is
// reduced by its weight and the walk goes on. So weights 1 and 1 always choose the first row,
// and so do weights that are all 0. Stateless; any thread.
#pragma once

#include <vector>

class WeightedChoice {
 public:
  static int total(const std::vector<int>& weights);
  // The index chosen for the draw; -1 when there is no row (or negative weights leave none).
  static int indexFor(const std::vector<int>& weights, int draw);
};
