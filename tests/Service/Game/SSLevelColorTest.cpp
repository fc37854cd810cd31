/*
 * Checks the mapping from a level to one of five color bands, and the RGBA table that the band
 * index points into. The level cases run through one parameterized test, while the table is
 * compared entry by entry, so a wrong band and a wrong color fail separately.
 */
#include "Service/Game/SSLevelColor.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct LevelCase {
  int level;
  int index;
};

void PrintTo(const LevelCase& levelCase, std::ostream* out) {
  *out << levelCase.level;
}

class SSLevelColorTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SSLevelColorTest, LevelPicksItsBand) {
  EXPECT_EQ(ssLevelColorIndex(GetParam().level), GetParam().index);
}

// Each band is tested at both its edges: 3 still gives 0 while 4 gives 1, and 15 gives 3 while 16
// gives 4. Negative levels fall into the first band and everything from 16 up stays in the last,
// even at the int limits.
INSTANTIATE_TEST_SUITE_P(Bands, SSLevelColorTest,
                         ::testing::Values(LevelCase{INT_MIN, 0}, LevelCase{-1, 0}, LevelCase{0, 0},
                                           LevelCase{3, 0}, LevelCase{4, 1}, LevelCase{7, 1},
                                           LevelCase{8, 2}, LevelCase{11, 2}, LevelCase{12, 3},
                                           LevelCase{15, 3}, LevelCase{16, 4}, LevelCase{20, 4},
                                           LevelCase{40, 4}, LevelCase{INT_MAX, 4}));

TEST(SSLevelColorTableTest, HoldsWhiteGreenBluePurpleGold) {
  const engine::Color4F expected[] = {{1.0f, 1.0f, 1.0f, 1.0f},
                                      {0.39f, 1.0f, 0.0f, 1.0f},
                                      {0.0f, 0.59f, 1.0f, 1.0f},
                                      {0.78f, 0.0f, 1.0f, 1.0f},
                                      {1.0f, 0.9f, 0.0f, 1.0f}};
  // A fatal check, because the loop below indexes expected by the table's own size.
  ASSERT_EQ(SSLevelColor.size(), 5u);
  for (std::size_t index = 0; index < SSLevelColor.size(); ++index) {
    EXPECT_EQ(SSLevelColor[index], expected[index]) << index;
  }
}

}  // namespace
