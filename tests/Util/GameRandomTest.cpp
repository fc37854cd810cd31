/*
 * Checks the game's shared random source, which replays the same draws from the same seed. A seed
 * is set as a number or as text, or is picked and logged at the first draw, so that a run can be
 * repeated from its log.
 */
#include "Util/GameRandom.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Util/GameClock.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::LogCapture;

std::vector<int32_t> draws(int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(GameRandom::next());
  return values;
}

TEST(GameRandomTest, EachDrawIsOneMersenneTwisterOutputShiftedRightByOne) {
  for (uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
    GameRandom::seed(seed);
    std::mt19937 reference(seed);
    // A thousand draws go past the generator's 624-word state, so its renewal is compared too. The
    // shift keeps the largest output, 4294967295, at 2147483647, which still fits an int32_t.
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(GameRandom::next(), static_cast<int32_t>(reference() >> 1)) << seed << " " << i;
    }
  }
}

TEST(GameRandomTest, SameSeedReplaysAndDrawsStayInTheLrand48Range) {
  GameRandom::seed(20180101);
  std::vector<int32_t> first = draws(5000);
  GameRandom::seed(20180101);
  EXPECT_EQ(draws(5000), first);
  for (int32_t value : first) ASSERT_GE(value, 0);
  GameRandom::seed(20180102);
  EXPECT_NE(draws(5000), first);
}

// This needs a source that nothing has seeded yet in the process, since the first draw is what
// picks and logs the seed.
TEST(GameRandomTest, UnseededSourceSeedsFromTheClockAndLogsTheSeedForReplay) {
  GameClock::setFixedMillis(1514764800123);
  LogCapture log;
  std::vector<int32_t> first = draws(10);
  uint32_t seed = GameRandom::getSeed();
  EXPECT_TRUE(log.contains("random seed " + std::to_string(seed)));
  GameRandom::seed(seed);
  EXPECT_EQ(draws(10), first);
}

TEST(GameRandomTest, SeedFromText) {
  ASSERT_TRUE(GameRandom::seedFromText("4294967295"));
  EXPECT_EQ(GameRandom::getSeed(), 4294967295u);
  ASSERT_TRUE(GameRandom::seedFromText("17"));
  EXPECT_EQ(GameRandom::getSeed(), 17u);
  for (const char* text : {"", "4294967296", "-1", "12a", " 5", "99999999999"}) {
    LogCapture log;
    EXPECT_FALSE(GameRandom::seedFromText(text)) << text;
    EXPECT_TRUE(log.contains("not a random seed")) << text;
    EXPECT_EQ(GameRandom::getSeed(), 17u) << text;
  }
}

}  // namespace
