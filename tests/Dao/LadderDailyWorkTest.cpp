// The leaderboard's periodic work writes only the rows it changes and runs only when it is due:
// the growth step passes over the rows whose gain comes to 0, the endless season's reset writes
// only the rows with something to clear, the PVP seeding only the rows whose rating changes,
// and once the opponents are rated the seeding waits for a new day of the ladder. The rows
// written are counted by SQLite (`sqlite3_total_changes` of the leaderboard's connection),
// which also counts a write that leaves a row as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderFixture.h"
#include "Dao/PVPDao.h"
#include "Dao/PVPRatings.h"
#include "Dao/RankDao.h"
#include "Dao/RankList.h"
#include "Dao/RankUpdateBatch.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int64_t kMinuteMillis = 60000;
constexpr int64_t kDayMillis = 24 * 60 * kMinuteMillis;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// The rows of the leaderboard written since the connection opened.
int rowsWritten() {
  return sqlite3_total_changes(ladder_fixture::rankFile());
}

// A small ladder of three opponents and a player of power 0, at noon of a Tuesday.
class LadderDailyWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
    GameRandom::seed(7);
    ladder_fixture::replaceOpponentScores({1000, 5000, 20000});
    ladder_fixture::setPlayer(0);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The first day of play and the growth clock stored as if the game had started `millisAgo`
  // before now.
  static void startedBefore(int64_t millisAgo) {
    const int64_t seconds = (TimeUtil::currentTimeMillis() - millisAgo) / 1000;
    ASSERT_TRUE(dictionary()->setValue(TimeUtil::currentDate().getText(),
                                       RankList::kFirstGameDateKey, true));
    ASSERT_TRUE(
        dictionary()->setValue(static_cast<long long>(seconds), RankList::kGrowthTimeKey, true));
  }
};

TEST_F(LadderDailyWorkTest, TheFirstCallOfADayBeginsANewDayOfTheLadder) {
  RankList* ranks = RankList::getInstance();
  ranks->inGame();
  EXPECT_TRUE(ranks->beganNewDay()) << "the first call";
  EXPECT_EQ(dictionary()->findStringValue(RankList::kLadderDayKey), "20240305");
  ranks->outGame();
  GameClock::advanceMillis(3 * 60 * kMinuteMillis);
  ranks->inGame();
  EXPECT_FALSE(ranks->beganNewDay()) << "later the same day";
  ranks->outGame();
  GameClock::advanceMillis(kDayMillis);
  ranks->inGame();
  EXPECT_TRUE(ranks->beganNewDay()) << "the next day";
  EXPECT_EQ(dictionary()->findStringValue(RankList::kLadderDayKey), "20240306");
}

struct GrowthCase {
  const char* name;
  int64_t millisSinceLastGrowth;
  int rowsWritten;  // by the growth of the call
};

// The first day's growth comes to 0 for a player of power 0; a day's growth raises every
// opponent's power (and none of the VIP levels of this ladder).
TEST_F(LadderDailyWorkTest, TheGrowthStepWritesOnlyTheRowsItRaises) {
  const GrowthCase cases[] = {
      {"the first day", -1, 0},
      {"ten minutes after the last growth", 10 * kMinuteMillis, 0},
      {"a day after the last growth", kDayMillis, 3},
  };
  for (const GrowthCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.millisSinceLastGrowth >= 0)
      startedBefore(c.millisSinceLastGrowth);
    const int before = rowsWritten();
    RankList::getInstance()->inGame();
    RankList::getInstance()->outGame();
    EXPECT_EQ(rowsWritten() - before, c.rowsWritten);
  }
}

// The first season starts with the first network time: it clears the one opponent that has an
// endless score, then grows every opponent a little.
TEST_F(LadderDailyWorkTest, TheSeasonsResetWritesOnlyTheRowsWithSomethingToClear) {
  ladder_fixture::replaceOpponents({{2, "a", 1000, 0}, {3, "b", 5000, 40}, {4, "c", 20000, 0}});
  const int before = rowsWritten();
  UiService::getInstance()->setTimeNetSuccess();
  // Reading the ladder runs the reset, which waits with the ladder's work due until then.
  EXPECT_EQ(ladder_fixture::rankValue("SELECT count(*) FROM Rank WHERE endlessScore != 0"), 0);
  EXPECT_EQ(dictionary()->findIntValue(RankDao::kEndlessDayKey), 5) << "the season started";
  EXPECT_EQ(rowsWritten() - before, 1 + 3) << "one row cleared, three grown";
}

// Rows of power 0 keep the rating 0 a seeding gives them: only the row of power 5000 is written.
TEST_F(LadderDailyWorkTest, TheSeedingWritesOnlyTheRatingsThatChange) {
  ladder_fixture::replaceOpponentScores({0, 5000, 0});
  const int before = rowsWritten();
  RankUpdateBatch batch;
  ASSERT_TRUE(PVPRatings::reseed(batch, true));
  ASSERT_TRUE(batch.commit());
  EXPECT_EQ(rowsWritten() - before, 1);
  EXPECT_GE(ladder_fixture::rankValue("SELECT PVPValue FROM Rank WHERE id = 3"), 3500);
}

struct SeedingCase {
  const char* name;
  bool opponentsRated;
  int playerRating;
  const char* ladderDay;  // the day the ladder last began; empty: none yet
  bool seeds;
};

void PrintTo(const SeedingCase& c, std::ostream* out) {
  *out << c.name;
}

// Whether making the PVP Dao (the launch's first use) seeds the ratings. Each case runs in a
// process of its own: the Dao is made once per process.
class PVPSeedingTest : public LadderDailyWorkTest,
                       public ::testing::WithParamInterface<SeedingCase> {};

TEST_P(PVPSeedingTest, SeedsOnAFreshLadderOrOnANewDayOfIt) {
  const SeedingCase& c = GetParam();
  if (c.opponentsRated)
    ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET PVPValue = score");
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET PVPValue = ?1 WHERE id = 1",
                      {c.playerRating});
  ASSERT_TRUE(dictionary()->setValue(std::string(c.ladderDay), RankList::kLadderDayKey, true));
  startedBefore(0);
  RankList::getInstance()->inGame();
  const int before = rowsWritten();
  // Its first use seeds the ladder when seeding is due.
  static_cast<void>(PVPDao::getInstance());
  EXPECT_EQ(rowsWritten() > before, c.seeds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PVPSeedingTest,
    ::testing::Values(SeedingCase{"AFreshLadder", false, 0, "20240305", true},
                      SeedingCase{"ARatedLadderTheSameDay", true, 0, "20240305", false},
                      SeedingCase{"ARatedLadderOnANewDay", true, 0, "20240304", true},
                      SeedingCase{"ARatedPlayerOnANewDay", true, 500, "20240304", false}),
    [](const ::testing::TestParamInfo<SeedingCase>& info) { return info.param.name; });

}  // namespace
