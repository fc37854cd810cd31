// The weighted choice shared by the game's tables, at its edges.
#include "Model/Config/WeightedChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WeightedChoice, TheFirstWeightedRowReachingTheRemainingDrawIsChosen) {
  const struct {
    std::vector<int> weights;
    int draw;
    int expected;
  } cases[] = {
      {{1, 1}, 0, 0},         // weights 1 and 1 always choose the first row
      {{1, 1}, 1, 0},         //
      {{0, 0, 0}, -1, 0},     // a zero total draws -1: the first row
      {{10, 20, 30}, 0, 0},   // the first row at the lowest draw
      {{10, 20, 30}, 10, 0},  // a weight equal to the draw is chosen
      {{10, 20, 30}, 11, 1},  // 11 - 10 = 1 <= 20
      {{10, 20, 30}, 59, 2},  // the highest draw reaches the last row
      {{0, 0, 5}, 4, 2},      // rows of weight 0 are passed over
      {{0, 10, 10}, 0, 1},    // a first row of weight 0 never wins, not even on 0
      {{0, 10, 10}, 10, 1},   //
      {{0, 10, 10}, 11, 2},   //
      {{10, 0, 10}, 11, 2},   // nor does one in the middle
      {{0, 0}, -1, 0},        // every weight 0: the first row
      {{}, 0, -1},            // no rows, nothing chosen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightedChoice::indexFor(c.weights, c.draw), c.expected)
        << "draw " << c.draw << " over " << c.weights.size() << " rows";
  }
}

TEST(WeightedChoice, TotalAddsTheWeights) {
  EXPECT_EQ(WeightedChoice::total({}), 0);
  EXPECT_EQ(WeightedChoice::total({10, 20, 30}), 60);
}

}  // namespace
