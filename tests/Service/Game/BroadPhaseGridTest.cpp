// The broad phase's grid answers every filed box a query box meets, in filing order and each
// once, wherever the boxes lie: inside its area, beyond it, across it, with infinite or NaN
// coordinates or a negative size, and over areas that have no proper size.
#include "Service/Game/BroadPhaseGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Rect;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Boxes no random draw makes.
const std::vector<Rect>& oddBoxes() {
  // Some of these lose an edge in the arithmetic: -infinity plus an infinite width is NaN, and
  // 1e30f + 1 is still 1e30f, so that box has no extent left in single precision.
  static const std::vector<Rect> boxes = {
      Rect(kNaN, 10, 5, 5),     Rect(10, 10, kNaN, 5),
      Rect(10, kNaN, 5, 5),     Rect(-kInf, 0, kInf, 10),
      Rect(0, 0, kInf, kInf),   Rect(300, 200, -80, -40),
      Rect(250, 150, 0, 0),     Rect(-5000, -5000, 10000, 10000),
      Rect(1e30f, 1e30f, 1, 1), Rect(-1e30f, 100, 2e30f, 1),
  };
  return boxes;
}

// The reference answer: each box is tested against the query without a grid, and the indices come
// out ascending.
std::vector<int> meeting(const std::vector<Rect>& boxes, const Rect& query) {
  std::vector<int> found;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].intersectsRect(query))
      found.push_back(static_cast<int>(i));
  }
  return found;
}

// The grid may answer more boxes than the query meets, as a broad phase only narrows the choice.
// So the test demands that no met box is missing, and does not compare the two lists for equality.
TEST(BroadPhaseGridTest, AnswersEveryBoxTheQueryMeetsInOrderAndOnce) {
  struct Case {
    const char* what;
    Rect area;
    int boxes;
  };
  const Case cases[] = {
      {"a screen, a crowd", Rect(0, 0, 1000, 600), 400},
      {"a screen, a few", Rect(-200, 50, 800, 480), 5},
      {"more boxes than cells", Rect(0, 0, 1000, 600), 3000},
      {"a thin strip", Rect(0, 0, 5000, 3), 200},
      {"an area without size", Rect(100, 100, 0, 0), 100},
      {"an area of NaN", Rect(kNaN, 0, 100, 100), 100},
      {"an infinite area", Rect(-kInf, -kInf, kInf, kInf), 100},
  };
  // The fixed seed repeats the same draws on each run with the same standard library, so a failing
  // box can be found again.
  std::mt19937 random(2017);
  const auto uniform = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto randomBox = [&uniform] {
    return Rect(uniform(-600, 1600), uniform(-400, 1000), uniform(0, 150), uniform(0, 150));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Rect> boxes;
    for (int i = 0; i < c.boxes; ++i) boxes.push_back(randomBox());
    // Placed in the middle, the odd boxes get indices between ordinary ones: with 400 random boxes
    // they take 200 to 209. An answer that put them first or last would break the filing order.
    boxes.insert(boxes.begin() + boxes.size() / 2, oddBoxes().begin(), oddBoxes().end());
    BroadPhaseGrid grid;
    grid.build(c.area, boxes);
    ASSERT_EQ(grid.size(), boxes.size());
    std::vector<Rect> queries = oddBoxes();
    for (int i = 0; i < 500; ++i) queries.push_back(randomBox());
    // One scratch vector serves all queries of a case, so what an earlier query left in it must
    // not show up in a later answer.
    std::vector<int> scratch;
    for (const Rect& query : queries) {
      const BroadPhaseGrid::Found run = grid.query(query, scratch);
      const std::vector<int> found(run.begin(), run.end());
      // The order is checked first because the checks below rely on it: adjacent_find sees
      // duplicates only side by side, and binary_search needs a sorted range.
      ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
      ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "each once";
      for (int box : meeting(boxes, query))
        ASSERT_TRUE(std::binary_search(found.begin(), found.end(), box))
            << "box " << box << " is missed";
    }
  }
}

TEST(BroadPhaseGridTest, ARebuiltGridForgetsTheBoxesBeforeAndAnEmptyOneAnswersNothing) {
  BroadPhaseGrid grid;
  // The 7 stands for leftovers of an earlier use: the query before the first build must not give
  // it back.
  std::vector<int> scratch{7};
  const auto found = [&grid, &scratch](const Rect& box) {
    const BroadPhaseGrid::Found run = grid.query(box, scratch);
    return std::vector<int>(run.begin(), run.end());
  };
  EXPECT_TRUE(found(Rect(0, 0, 10, 10)).empty());
  grid.build(Rect(0, 0, 100, 100), {Rect(0, 0, 10, 10), Rect(50, 50, 10, 10)});
  const std::vector<int> nearSecond = found(Rect(55, 55, 1, 1));
  EXPECT_TRUE(std::binary_search(nearSecond.begin(), nearSecond.end(), 1));
  grid.build(Rect(0, 0, 100, 100), {Rect(50, 50, 10, 10)});
  // The box at (50, 50) was index 1 and is now index 0, so a 1 in this answer would come from the
  // earlier build.
  EXPECT_EQ(found(Rect(-kInf, -kInf, kInf, kInf)), std::vector<int>{0});
  grid.build(Rect(0, 0, 100, 100), {});
  EXPECT_TRUE(found(Rect(-kInf, -kInf, kInf, kInf)).empty());
}

// A query in a crowd finds its neighbours, not the crowd.
TEST(BroadPhaseGridTest, AQueryInACrowdFindsAFewBoxes) {
  std::vector<Rect> boxes;
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 40; ++column)
      boxes.emplace_back(25.0f * column, 30.0f * row, 10, 10);
  }
  BroadPhaseGrid grid;
  grid.build(Rect(0, 0, 1000, 600), boxes);
  std::vector<int> scratch;
  // The query meets just the box at (500, 300), in row 10 and column 20, index 10 * 40 + 20 = 420.
  // Up to 8 of the 800 boxes are accepted, which leaves room for neighbours sharing its cells.
  const BroadPhaseGrid::Found found = grid.query(Rect(502, 302, 4, 4), scratch);
  EXPECT_FALSE(found.empty());
  EXPECT_LE(found.size(), 8u);
}

}  // namespace
