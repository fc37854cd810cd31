// The leaderboard's work that falls due in a call and runs later: it runs once, in the order it
// fell due, on the frame after the one that asked for it or before the first reader of the
// ladder, and it answers what it would have answered in the call, whatever changed in between
// (the player's power raised by the lobby, the clock, other random draws). Marked work that an
// earlier start left undone is seen by the next one.
#include "Dao/LadderDueWork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderFixture.h"
#include "Dao/PVPRatings.h"
#include "Dao/RankDao.h"
#include "Dao/RankList.h"
#include "Dao/RankUpdateBatch.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

using Kind = LadderDueWork::Kind;

constexpr const char* kNoon = "2024-03-05 12:00:00";
constexpr int64_t kHourMillis = 3600 * 1000;

LadderDueWork* due() {
  return LadderDueWork::getInstance();
}

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// The leaderboard file itself, without running the work due first.
sqlite3* rankFileAsItIs() {
  return DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
}

class LadderDueWorkTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GameClock::setFixedFromText(kNoon)); }
  void TearDown() override {
    LadderDueWork::settle();
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(LadderDueWorkTest, PiecesRunOnceInTheOrderTheyFellDue) {
  std::vector<std::string> ran;
  ASSERT_TRUE(due()->add(Kind::kGrowth, [&ran] {
    ran.push_back("growth");
    // The work reads the ladder itself: that does not run it again.
    LadderDueWork::settle();
    return true;
  }));
  ASSERT_TRUE(due()->add(Kind::kSeasonReset, [&ran] {
    ran.push_back("season");
    return true;
  }));
  EXPECT_FALSE(due()->add(Kind::kGrowth, [&ran] {
    ran.push_back("second growth");
    return true;
  })) << "a kind already due is not queued twice";
  EXPECT_TRUE(due()->isDue(Kind::kSeasonReset));

  LadderDueWork::settle();
  LadderDueWork::settle();
  EXPECT_EQ(ran, (std::vector<std::string>{"growth", "season"}));
  EXPECT_FALSE(due()->isPending());
}

// Asked for in a frame, the work waits for the next frame's scheduler step.
TEST_F(LadderDueWorkTest, TheSchedulerRunsItInTheNextFrame) {
  int runs = 0;
  ASSERT_TRUE(due()->add(Kind::kGrowth, [&runs] { return ++runs > 0; }));
  due()->runAfterThisFrame();
  EXPECT_EQ(runs, 0) << "not in the frame that asked";
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  scheduler->update(1.0f / 60);
  EXPECT_EQ(runs, 1);
  scheduler->update(1.0f / 60);
  EXPECT_EQ(runs, 1);
}

// A reader of the ladder runs the work first.
TEST_F(LadderDueWorkTest, TheFirstReaderRunsItFirst) {
  ladder_fixture::replaceOpponentScores({1000, 5000});
  ASSERT_TRUE(due()->add(Kind::kGrowth, [] {
    RankUpdateBatch batch;
    return batch.run("UPDATE Rank SET score = 9000 WHERE id = 3") && batch.commit();
  }));
  EXPECT_EQ(RankDao::getInstance()->findTheFirstFightingForce(), 9000);
  EXPECT_FALSE(due()->isPending());
}

// A marked piece stays marked in the save until it ran: what a start leaves undone (the app
// ended first, or the piece failed) the next start sees.
TEST_F(LadderDueWorkTest, MarkedWorkLeftUndoneIsSeenUntilItRan) {
  bool succeeds = false;
  ASSERT_TRUE(due()->add(Kind::kPvpSeeding, [&succeeds] { return succeeds; }));
  EXPECT_FALSE(due()->leftUndone(Kind::kPvpSeeding)) << "it is queued";
  LadderDueWork::settle();
  EXPECT_TRUE(due()->leftUndone(Kind::kPvpSeeding)) << "it failed";
  EXPECT_FALSE(due()->leftUndone(Kind::kFirstDaySeeding));

  succeeds = true;
  ASSERT_TRUE(due()->add(Kind::kPvpSeeding, [&succeeds] { return succeeds; }));
  LadderDueWork::settle();
  EXPECT_FALSE(due()->leftUndone(Kind::kPvpSeeding));
  EXPECT_EQ(dictionary()->findIntValue(LadderDueWork::kDueKey), 0);
}

// What may change between the call that decided the growth and its run.
struct Meanwhile {
  const char* name;
  int playerScore;  // the player's power when the work runs
  int64_t laterMillis;
};

// Three opponents below the player, who has bought enough to earn the first place, so that the
// growth step catches the runner-up up with the player by a share of the gap between them.
class DeferredGrowthTest : public LadderDueWorkTest {
 protected:
  // Close enough to the runner-up that the gap, not the hours, sets the catch-up.
  static constexpr int kPlayerScore = 20500;

  void SetUp() override {
    LadderDueWorkTest::SetUp();
    ASSERT_TRUE(dictionary()->setValue(9, RankList::kBuyCountKey, true));
    for (int day = 0; day < 3; ++day) {
      ASSERT_TRUE(
          dictionary()->setValue(300, TimeUtil::computeAgoDate(day).getText() + "_gameTime", true));
    }
  }

  // The ladder a day after the last growth, at noon; the opponents' scores and VIP levels after
  // an `inGame`, with `meanwhile` before its work runs.
  static std::string grownLadder(const Meanwhile& meanwhile) {
    EXPECT_TRUE(GameClock::setFixedFromText(kNoon));
    ladder_fixture::replaceOpponentScores({1000, 5000, 20000});
    ladder_fixture::setPlayer(kPlayerScore);
    EXPECT_TRUE(dictionary()->setValue(TimeUtil::computeAgoDate(3).getText(),
                                       RankList::kFirstGameDateKey, true));
    EXPECT_TRUE(dictionary()->setValue(
        static_cast<long long>(TimeUtil::currentTimeMillis() / 1000 - 24 * 3600),
        RankList::kGrowthTimeKey, true));
    RankList::getInstance()->inGame();
    EXPECT_TRUE(due()->isDue(Kind::kGrowth));
    ladder_fixture::run(rankFileAsItIs(), "UPDATE Rank SET score = ?1 WHERE id = 1",
                        {meanwhile.playerScore});
    GameClock::advanceMillis(meanwhile.laterMillis);
    LadderDueWork::settle();
    RankList::getInstance()->outGame();
    return testing_support::queryFirstText(
               rankFileAsItIs(),
               "SELECT group_concat(id || ',' || score || ',' || vipLevel, ';') FROM"
               " (SELECT * FROM Rank WHERE id != 1 ORDER BY id)")
        .text;
  }
};

TEST_F(DeferredGrowthTest, TheGrowthAnswersAsInTheCallThatDecidedIt) {
  const std::string inTheCall = grownLadder({"at once", kPlayerScore, 0});
  const std::string growthClock = dictionary()->findStringValue(RankList::kGrowthTimeKey);
  ASSERT_NE(inTheCall, "1000,0;5000,0;20000,0") << "the step grew the ladder";
  const Meanwhile cases[] = {
      {"the lobby raised the player's power", 2 * kPlayerScore, 0},
      {"the work ran three hours later", kPlayerScore, 3 * kHourMillis},
      {"the work ran the next day", kPlayerScore, 13 * kHourMillis},
  };
  for (const Meanwhile& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(grownLadder(c), inTheCall);
    EXPECT_EQ(dictionary()->findStringValue(RankList::kGrowthTimeKey), growthClock);
  }
}

// A small ladder for a seeding, the sequence of draws started anew.
void seedingLadder() {
  GameRandom::seed(11);
  ladder_fixture::replaceOpponentScores({1000, 5000, 20000});
  ladder_fixture::setPlayer(3000);
}

std::string ratings() {
  return testing_support::queryFirstText(rankFileAsItIs(),
                                         "SELECT group_concat(id || ',' || PVPValue, ';') FROM"
                                         " (SELECT * FROM Rank ORDER BY id)")
      .text;
}

// The ratings of a seeding drawn ahead of its writes, with `meanwhile` in between.
std::string seededRatings(const std::function<void()>& meanwhile) {
  seedingLadder();
  const auto seeding = PVPRatings::drawSeeding(3000);
  EXPECT_TRUE(seeding.has_value());
  meanwhile();
  RankUpdateBatch batch;
  EXPECT_TRUE(seeding && PVPRatings::reseed(batch, *seeding) && batch.commit());
  return ratings();
}

TEST_F(LadderDueWorkTest, ASeedingDrawnAheadRatesAsAtOnce) {
  seedingLadder();
  RankUpdateBatch batch;
  ASSERT_TRUE(PVPRatings::reseed(batch, true) && batch.commit());
  const std::string atOnce = ratings();
  const int nextDraw = GameRandom::next();

  struct Case {
    const char* name;
    std::function<void()> meanwhile;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"other draws", [] { static_cast<void>(UtilMath::getRandNumber(100, 0)); }},
      {"the player's power raised",
       [] { ladder_fixture::run(rankFileAsItIs(), "UPDATE Rank SET score = 90000 WHERE id = 1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(seededRatings(c.meanwhile), atOnce);
  }
  seedingLadder();
  static_cast<void>(PVPRatings::drawSeeding(3000));
  EXPECT_EQ(GameRandom::next(), nextDraw) << "the draws are the seeding's own, made ahead";
}

// The ladder has lost a row since the seeding was drawn: nothing is written.
TEST_F(LadderDueWorkTest, ASeedingForAnotherLadderWritesNothing) {
  ladder_fixture::replaceOpponentScores({1000, 5000, 20000});
  ladder_fixture::run(rankFileAsItIs(), "UPDATE Rank SET PVPValue = 0");
  const auto seeding = PVPRatings::drawSeeding(0);
  ASSERT_TRUE(seeding.has_value());
  ladder_fixture::run(rankFileAsItIs(), "DELETE FROM Rank WHERE id = 4");
  testing_support::expectErrorLog("the PVP ratings drawn for it");
  RankUpdateBatch batch;
  EXPECT_FALSE(PVPRatings::reseed(batch, *seeding));
  EXPECT_EQ(ladder_fixture::rankValue("SELECT count(*) FROM Rank WHERE PVPValue != 0"), 0);
}

}  // namespace
