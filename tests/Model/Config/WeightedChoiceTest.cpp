// The weighted choice shared by the game's tables: over every draw value each row wins exactly
// as many draws as it weighs.
#include "Model/Config/WeightedChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// How many of the draws 0 .. total - 1 choose each row.
std::vector<int> winsPerRow(const std::vector<int>& weights) {
  std::vector<int> wins(weights.size(), 0);
  for (int draw = 0; draw < WeightedChoice::total(weights); ++draw) {
    const int index = WeightedChoice::indexFor(weights, draw);
    if (index >= 0)
      ++wins[static_cast<std::size_t>(index)];
  }
  return wins;
}

TEST(WeightedChoice, EveryRowWinsAsManyDrawsAsItWeighs) {
  const struct {
    std::vector<int> weights;
    std::vector<int> wins;
  } cases[] = {
      {{1, 1}, {1, 1}},            // a two-way branch takes each way
      {{3, 5}, {3, 5}},            // the first row wins 3 draws in 8
      {{0, 10, 10}, {0, 10, 10}},  // a first row of weight 0 never wins
      {{10, 0, 10}, {10, 0, 10}},  // nor one in the middle
      {{7}, {7}},                  // a single row wins every draw
      {{2, -4, 2}, {2, 0, 2}},     // a negative weight counts as 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(winsPerRow(c.weights), c.wins) << "over " << c.weights.size() << " rows";
}

TEST(WeightedChoice, RowsAreChosenInTheirOrderOfDraws) {
  const struct {
    std::vector<int> weights;
    int draw;
    int expected;
  } cases[] = {
      {{1, 1}, 0, 0},        // the lowest draw takes the first row
      {{1, 1}, 1, 1},        // the highest the second
      {{3, 5}, 2, 0},        // the first row's last draw
      {{3, 5}, 3, 1},        // the second row's first draw
      {{0, 10, 10}, 0, 1},   // a first row of weight 0 is passed over even on 0
      {{0, 10, 10}, 10, 2},  //
      {{1, 1}, 2, -1},       // a draw at the total chooses nothing
      {{0, 0, 0}, -1, 0},    // every weight 0 draws -1: the first row
      {{}, 0, -1},           // no rows, nothing chosen
      {{}, -1, -1},          //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightedChoice::indexFor(c.weights, c.draw), c.expected)
        << "draw " << c.draw << " over " << c.weights.size() << " rows";
  }
}

TEST(WeightedChoice, AllZeroWeightsTakeTheFirstRowWithoutADraw) {
  EXPECT_EQ(WeightedChoice::drawIndex({0, 0}), 0);
  EXPECT_EQ(WeightedChoice::drawIndex({}), -1);
}

TEST(WeightedChoice, TotalAddsThePositiveWeights) {
  EXPECT_EQ(WeightedChoice::total({}), 0);
  EXPECT_EQ(WeightedChoice::total({10, 20, 30}), 60);
  EXPECT_EQ(WeightedChoice::total({10, -20, 30}), 40);
}

}  // namespace
