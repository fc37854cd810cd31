#include "Dao/RankList.h"

#include <gtest/gtest.h>

#include "Util/GameClock.h"

namespace {

constexpr int64_t kMinute = 60000;

// A fixed clock at noon, so that a period never crosses midnight.
class RankListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00")); }

  static RankList* ranks() { return RankList::getInstance(); }
  static int todayMinutes() { return ranks()->getGameMinutes(RankList::todayGameTimeKey()); }
};

TEST_F(RankListTest, TodaysKeyIsTheDateText) {
  EXPECT_EQ(RankList::todayGameTimeKey(), "20240305_gameTime");
}

TEST_F(RankListTest, PeriodAddsItsWholeMinutes) {
  ranks()->inGame();
  EXPECT_TRUE(ranks()->isInGame());
  GameClock::advanceMillis(3 * kMinute + 59999);
  ranks()->outGame();
  EXPECT_FALSE(ranks()->isInGame());
  EXPECT_EQ(todayMinutes(), 3);

  ranks()->inGame();
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 5);
}

TEST_F(RankListTest, SecondInGameKeepsTheFirstStart) {
  ranks()->inGame();
  GameClock::advanceMillis(4 * kMinute);
  ranks()->inGame();
  GameClock::advanceMillis(1 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 5);
}

TEST_F(RankListTest, OutGameWithoutAPeriodAddsNothing) {
  ranks()->inGame();
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  GameClock::advanceMillis(10 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 2);
}

TEST_F(RankListTest, ShortOrBackwardPeriodsAddNothing) {
  ranks()->inGame();
  GameClock::advanceMillis(kMinute - 1);
  ranks()->outGame();
  ranks()->inGame();
  GameClock::advanceMillis(-10 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 0);
  EXPECT_FALSE(ranks()->isInGame());
}

}  // namespace
