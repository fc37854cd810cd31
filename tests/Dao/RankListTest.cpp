/*
 * Checks how RankList adds up the minutes played into the save, and how it grows the opponents'
 * scores and VIP levels with the time that passes. The tests open and close a period with inGame
 * and outGame while they move a fixed clock by hand, then read the outcome through RankList or
 * straight from the save. LadderGrowthTest builds on RankListTest with a fixed seed and helpers
 * that set the growth clock and put the ladder back between cases. The order of calls matters: the
 * clock is fixed before RankList is used, and an expected error is announced before the call that
 * logs it.
 */
#include "Dao/RankList.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/LadderFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// In milliseconds, as GameClock::advanceMillis takes them; kHour further down is in seconds, the
// unit of the saved growth clock.
constexpr int64_t kMinute = 60000;

// A fixed clock at noon, so that a period never crosses midnight.
class RankListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00")); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static RankList* ranks() { return RankList::getInstance(); }
  // The key is worked out from the clock at each call, so after a move past midnight this reads
  // the new day.
  static int todayMinutes() { return ranks()->getGameMinutes(RankList::todayGameTimeKey()); }

  // The value of a save-dictionary key in the save file, read past the record cache; "<none>"
  // without a row.
  static std::string savedValue(const std::string& key) {
    const auto answer =
        testing_support::queryFirstText(DataBaseService::getInstance()->getConnet(false),
                                        "SELECT value FROM NavicatDictionary WHERE key = ?", {key});
    if (!answer.prepared)
      return "<error>";
    return answer.hasRow ? answer.text : "<none>";
  }
};

// Month and day are padded with zeros. Later tests build the same key from a date's text plus
// "_gameTime", so a change of format here breaks them too.
TEST_F(RankListTest, TodaysKeyIsTheDateText) {
  EXPECT_EQ(RankList::todayGameTimeKey(), "20240305_gameTime");
}

// The first period lasts 239,999 ms and counts as 3 minutes, not rounded up to 4. The second adds
// 2 to the stored 3 instead of replacing it.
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

TEST_F(RankListTest, EachStepWritesItsKeysInOneCommit) {
  // Made before the first step, the counter runs on through the test: 1 after inGame, 2 after
  // outGame, hence one commit for each step.
  write_fixtures::SaveCommitCounter counter;
  ranks()->inGame();
  EXPECT_EQ(counter.commits(), 1) << "the first day's date and clock";
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(counter.commits(), 2) << "the day's minutes, created and added";
  EXPECT_EQ(savedValue("20240305_gameTime"), "2");
}

TEST_F(RankListTest, TheFirstDayIsSavedWholeOrNotAtAll) {
  testing_support::expectErrorLog("SQL step failed");
  DataBaseService* db = DataBaseService::getInstance();
  // The trigger refuses just the clock's row, so the date's insert succeeds by itself and can only
  // be missing afterwards if both share one transaction that is rolled back.
  ASSERT_TRUE(
      db->execSql("CREATE TRIGGER no_clock BEFORE INSERT ON NavicatDictionary"
                  " WHEN NEW.key = 'upDataRankListTime' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                  false, false, false));
  testing_support::expectErrorLog("the first day of play could not be saved");
  // Taken before inGame, which is the call that could set off growth.
  const long long ladderBefore = ladder_fixture::rankValue("SELECT sum(score) FROM Rank");
  ranks()->inGame();
  EXPECT_EQ(savedValue(RankList::kFirstGameDateKey), "<none>")
      << "a date without its clock would never be set again";
  EXPECT_EQ(ladder_fixture::rankValue("SELECT sum(score) FROM Rank"), ladderBefore)
      << "without its clock the ladder does not grow";

  ASSERT_TRUE(db->execSql("DROP TRIGGER no_clock", false, false, false));
  // inGame is called again with no outGame between; the first day must still be tried again, since
  // nothing was saved the first time.
  ranks()->inGame();
  EXPECT_EQ(savedValue(RankList::kFirstGameDateKey), "20240305");
  EXPECT_NE(savedValue(RankList::kGrowthTimeKey), "<none>");
}

// 4 + 1 minutes make 5. Had the second inGame restarted the period, only the last minute would
// count.
TEST_F(RankListTest, SecondInGameKeepsTheFirstStart) {
  ranks()->inGame();
  GameClock::advanceMillis(4 * kMinute);
  ranks()->inGame();
  GameClock::advanceMillis(1 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 5);
}

// The 10 minutes between the two outGame calls lie outside a period. If outGame left the old start
// in place, the second call would count them again on top of the 2.
TEST_F(RankListTest, OutGameWithoutAPeriodAddsNothing) {
  ranks()->inGame();
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  GameClock::advanceMillis(10 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(todayMinutes(), 2);
}

// 59,999 ms is no whole minute, and a clock set back 10 minutes must not take minutes away. The
// period ends in both cases, so a bad length can't leave it open.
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

TEST_F(RankListTest, MinutesAreWrittenToTheSaveAtOnce) {
  ranks()->inGame();
  GameClock::advanceMillis(3 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(savedValue("20240305_gameTime"), "3");
  // An empty queue shows that the minutes did not take the delayed write path, so they are in the
  // save when outGame returns.
  EXPECT_EQ(DataBaseService::getInstance()->getQueuedCount(), 0u);
}

TEST_F(RankListTest, MinutesAddToWhatTheDayHoldsAlready) {
  // setValue takes the value first and the key second. The 10 stands for minutes of an earlier
  // period of the same day: 10 + 2 = 12.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(10, "20240305_gameTime", true));
  ranks()->inGame();
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(savedValue("20240305_gameTime"), "12");
  EXPECT_EQ(savedValue("20240304_gameTime"), "<none>") << "another day's key is left alone";
}

TEST_F(RankListTest, TheFirstDayOfPlayIsSavedOnce) {
  // The growth clock is saved in whole seconds, while the game clock runs in milliseconds.
  const std::string startSeconds = std::to_string(TimeUtil::currentTimeMillis() / 1000);
  ranks()->inGame();
  EXPECT_EQ(savedValue("firstGameDate"), "20240305");
  EXPECT_EQ(savedValue("upDataRankListTime"), startSeconds);

  // Closes the period before the clock jumps, so that the two days are not counted as time played.
  ranks()->outGame();
  GameClock::advanceMillis(2 * 24 * 60 * kMinute);
  ranks()->inGame();
  // The growth step waits with the ladder's work due, which the first reader runs.
  LadderDueWork::settle();
  EXPECT_EQ(savedValue("firstGameDate"), "20240305") << "a later day keeps the first one";
  EXPECT_EQ(savedValue("upDataRankListTime"), std::to_string(TimeUtil::currentTimeMillis() / 1000))
      << "the growth step of the later day moved the growth clock on";
}

// A plain TEST without the fixture: no SetUp runs, so the clock is fixed in the body.
TEST(RankListWithoutDataBaseTest, PeriodsStillRunWhenTheSaveCannotBeOpened) {
  testing_support::expectErrorLog("shibai");
  testing_support::expectErrorLog("no open database for");
  testing_support::expectErrorLog("is not open");
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
  // A directory under the save file's name makes SQLite fail to open it. It has to be there before
  // RankList first reaches for the database.
  std::filesystem::create_directories(testing_support::writableDir() + "Grimwarden.db");
  // Capturing starts before inGame, because the test also proves that a certain message is absent.
  testing_support::LogCapture log;
  RankList::getInstance()->inGame();
  EXPECT_TRUE(RankList::getInstance()->isInGame());
  EXPECT_FALSE(log.contains("first day of play")) << "nothing is tried on closed files";
  GameClock::advanceMillis(2 * kMinute);
  testing_support::expectErrorLog("the 2 minutes played could not be saved");
  RankList::getInstance()->outGame();
  // The period ends even though its minutes could not be stored.
  EXPECT_FALSE(RankList::getInstance()->isInGame());
  EXPECT_TRUE(log.contains("could not be saved"));
}

// The growth of the ladder, on the generated ladder or a small one, with a fixed clock and seed.
class LadderGrowthTest : public RankListTest {
 protected:
  static constexpr int64_t kHour = 3600;

  // The override hides the base SetUp, so it calls it for the noon clock. The seed then makes the
  // random draws the same on each run.
  void SetUp() override {
    RankListTest::SetUp();
    GameRandom::seed(7);
  }

  static int64_t nowSeconds() { return TimeUtil::currentTimeMillis() / 1000; }
  // Row 1 is the player and is left out, so the sum moves only with the opponents.
  static long long ladderSum() {
    return ladder_fixture::rankValue("SELECT sum(score) FROM Rank WHERE id != 1");
  }
  static long long vipSum() {
    return ladder_fixture::rankValue("SELECT sum(vipLevel) FROM Rank WHERE id != 1");
  }
  static void setDictionary(const std::string& key, long long value) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }
  // The first day of play set to `daysAgo` days before today and the growth clock to `seconds`.
  static void startedEarlier(int daysAgo, int64_t seconds) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(TimeUtil::computeAgoDate(daysAgo).getText(),
                                                       RankList::kFirstGameDateKey, true));
    setDictionary(RankList::kGrowthTimeKey, seconds);
  }
  // The opponents' scores and VIP levels kept, to be put back by `restoreLadder`.
  static void keepLadder() {
    ladder_fixture::run(
        ladder_fixture::rankFile(),
        "CREATE TABLE Kept (id INTEGER PRIMARY KEY, score INTEGER, vipLevel INTEGER)");
    ladder_fixture::run(ladder_fixture::rankFile(),
                        "INSERT INTO Kept SELECT id, score, vipLevel FROM Rank");
  }
  // Puts back scores and VIP levels only. Rows that were added or deleted since keepLadder are not
  // undone, and a row without a kept copy would get NULL.
  static void restoreLadder() {
    ladder_fixture::run(ladder_fixture::rankFile(),
                        "UPDATE Rank SET score = (SELECT score FROM Kept WHERE Kept.id = Rank.id),"
                        " vipLevel = (SELECT vipLevel FROM Kept WHERE Kept.id = Rank.id)");
  }
  static void setGrowthStatement(const std::string& sql) {
    ladder_fixture::setConfigValue(RankList::kScoreGrowthSqlKey, sql);
  }
};

TEST_F(LadderGrowthTest, TheFirstRunStartsTheClockAndGrowsNothingYet) {
  const long long before = ladderSum();
  ranks()->inGame();
  EXPECT_EQ(savedValue(RankList::kFirstGameDateKey), "20240305");
  EXPECT_EQ(savedValue(RankList::kGrowthTimeKey), std::to_string(nowSeconds()));
  EXPECT_EQ(ladderSum(), before) << "a player of power 0 seeds no growth, and no time has passed";
  // inGame has just set the growth clock to now, so 0 seconds have passed and the call answers
  // false.
  EXPECT_FALSE(ranks()->updataFightingForceRank()) << "less than half an hour";
}

// `grows` is also the answer expected from updataFightingForceRank. `clockMoves` stands apart from
// it because a clock set back is corrected without any growth.
struct GateCase {
  const char* name;
  int64_t secondsSinceLastGrowth;  // negative: the clock was set back
  bool grows;
  bool clockMoves;
};

// The gate is inclusive: 1799 seconds are too few, 1800 are enough. Below it the saved clock
// stays, so that short visits add up. A saved time in the future is moved to now; otherwise growth
// would stall until the clock caught up.
TEST_F(LadderGrowthTest, TheHalfHourGateAndAClockSetBack) {
  const GateCase cases[] = {
      {"29:59 since the last growth", 30 * 60 - 1, false, false},
      {"30:00 since the last growth", 30 * 60, true, true},
      {"a day since the last growth", 24 * kHour, true, true},
      {"the clock set back a second", -1, false, true},
      {"the clock set back a week", -7 * 24 * kHour, false, true},
  };
  keepLadder();
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    restoreLadder();
    // A negative age gives a time ahead of now: with -1, last is now + 1.
    const int64_t last = nowSeconds() - c.secondsSinceLastGrowth;
    startedEarlier(1, last);
    const long long before = ladderSum();
    EXPECT_EQ(ranks()->updataFightingForceRank(), c.grows);
    EXPECT_EQ(savedValue(RankList::kGrowthTimeKey),
              std::to_string(c.clockMoves ? nowSeconds() : last));
    if (c.grows) {
      EXPECT_GT(ladderSum(), before);
    } else {
      EXPECT_EQ(ladderSum(), before);
    }
  }
}

// 20 days are 480 hours and must grow exactly as 360 do. The run with 359 hours shows that growth
// still rises just below the cap, so the equality is not due to a ladder that has stopped growing.
TEST_F(LadderGrowthTest, AnAbsenceCountsAtMost360Hours) {
  keepLadder();
  const auto grownAfter = [this](int64_t hoursAway) {
    restoreLadder();
    startedEarlier(30, nowSeconds() - hoursAway * kHour);
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(ranks()->updataFightingForceRank());
    return ladderSum();
  };
  const long long twentyDays = grownAfter(20 * 24);
  EXPECT_EQ(twentyDays, grownAfter(360)) << "20 days away grow as 360 hours";
  EXPECT_GT(twentyDays, grownAfter(359));
}

TEST_F(LadderGrowthTest, ScoresGrowALittleByTheHourAndKeepTheirOrder) {
  // The scores go to ids 2, 3 and 4 in this order. The ceiling is the strongest score plus 100,
  // here 60100.
  ladder_fixture::replaceOpponentScores({60000, 30000, 60});
  ladder_fixture::setPlayer(500);
  startedEarlier(0, nowSeconds() - kHour);
  ASSERT_TRUE(ranks()->updataFightingForceRank());
  for (int id : {2, 3, 4}) {
    SCOPED_TRACE(id);
    EXPECT_GT(ladder_fixture::scoreOf(id), 0);
  }
  EXPECT_GT(ladder_fixture::scoreOf(2), 60000);
  EXPECT_LT(ladder_fixture::scoreOf(2), 60100) << "never past the strongest + 100";
  EXPECT_GT(ladder_fixture::scoreOf(3), 30000);
  EXPECT_LT(ladder_fixture::scoreOf(3), 30100) << "an hour is a small step";
  EXPECT_GT(ladder_fixture::scoreOf(3), ladder_fixture::scoreOf(4));
  EXPECT_EQ(ladder_fixture::scoreOf(1), 500) << "the player's row is never grown";
}

// The statements take their values bound in the order the ladder's rules give: power x, c, F,
// x, F, x and VIP v, F, x, F, x. Each test statement writes its values into a row so the order
// shows.
TEST_F(LadderGrowthTest, TheGrowthStatementsTakeTheirValuesBoundInOrder) {
  ladder_fixture::replaceOpponentScores({1000, 500});
  // The quotient is a whole-number division: 10000 / 1001 gives 9, then 0.5 is added. F is the
  // strongest score, 1000, plus 100.
  ladder_fixture::setPlayer(0, 10000);  // c = 10000 / (1000 + 1) + 0.5 = 9.5; F = 1100
  // Each value gets its own decimal places: x = 2.0 gives 20,000,000, c = 9.5 gives 950,000 and F
  // adds 1100, in all 20,951,100. The WHERE compares the repeated values, so a wrong order changes
  // no row and the score stays 500.
  setGrowthStatement(
      "UPDATE Rank SET score = CAST(?1 * 10 AS INTEGER) * 1000000 + CAST(?2 * 10 AS INTEGER) *"
      " 10000 + ?3 WHERE id = 3 AND ?4 = ?1 AND ?5 = ?3 AND ?6 = ?1");
  // Written to row 2's VIP level, while the score statement writes to row 3. The strongest score
  // stays 1000, so F is 1100 for both: 396 x 10000 + 1100 = 3,961,100.
  ladder_fixture::setConfigValue(RankList::kVipGrowthSqlKey,
                                 "UPDATE Rank SET vipLevel = CAST(?1 * 10000 AS INTEGER) * 10000 +"
                                 " ?2 WHERE id = 2 AND ?3 = 2.0 AND ?4 = ?2 AND ?5 = ?3");
  ranks()->naturalGrowthvip(2.0f);  // v = 1 - 0.98^2 = 0.0396
  ranks()->naturalGrowthScore(2.0f);
  EXPECT_EQ(ladder_fixture::scoreOf(3), 20 * 1000000 + 95 * 10000 + 1100);
  EXPECT_EQ(ladder_fixture::rankValue("SELECT vipLevel FROM Rank WHERE id = 2"),
            396 * 10000 + 1100);
}

TEST_F(LadderGrowthTest, SmallGrowthIsRaisedToTheLeastStep) {
  ladder_fixture::replaceOpponentScores({1000});
  setGrowthStatement("UPDATE Rank SET score = CAST(?1 * 1000000 AS INTEGER) WHERE id = 2");
  ranks()->naturalGrowthScore(0.0f);
  EXPECT_EQ(ladder_fixture::scoreOf(2), 1000);
}

TEST_F(LadderGrowthTest, VipLevelsRiseRarelyAndNeverForThePlayer) {
  ladder_fixture::setPlayer(0);
  ASSERT_TRUE(
      DataBaseService::getInstance()->execSql("UPDATE Rank SET vipLevel = 0", false, false, true));
  keepLadder();
  // With v = 1 - 0.98^x, a step of 0.09 gives about 0.0018, or 18 in 10,000, well under the bound
  // of 100. A step of 30 gives about 0.45.
  ranks()->naturalGrowthvip(0.09f);  // about an hour away in the first week
  const long long afterAnHour = vipSum();
  EXPECT_LT(afterAnHour, 100) << "of 10,000 opponents";
  restoreLadder();
  ranks()->naturalGrowthvip(0.09f);
  EXPECT_EQ(vipSum(), afterAnHour) << "the same ladder and step raise the same rows";
  // Runs on top of the previous result without a restore, so the sum can only show what this
  // longer step adds.
  ranks()->naturalGrowthvip(30.0f);  // 360 hours
  EXPECT_GT(vipSum(), afterAnHour);
  EXPECT_EQ(ladder_fixture::rankValue("SELECT vipLevel FROM Rank WHERE id = 1"), 0);
  EXPECT_LE(ladder_fixture::rankValue("SELECT max(vipLevel) FROM Rank"), 10);
}

struct StatementCase {
  const char* name;
  const char* sql;
  const char* expectedError;  // "" when the statement is not run without an error
};

// A configured statement is one statement with bound values: a stray quote, a second statement
// or too many parameters never run, and a missing one changes nothing. The growth clock moves
// on all the same.
TEST_F(LadderGrowthTest, ABrokenGrowthStatementChangesNothing) {
  // The score statement gets six values, so ?7 is one too many. In the second case '' closes the
  // text and -- hides the last quote, which leaves a real DELETE behind the semicolon.
  const StatementCase cases[] = {
      {"a stray quote", "UPDATE Rank SET score = 0 WHERE id != 1 AND name != 'x", "SQL prepare"},
      {"a second statement after a quote",
       "UPDATE Rank SET score = score + ?1 WHERE name != ''; DELETE FROM Rank; --'",
       "not one statement"},
      {"more parameters than values", "UPDATE Rank SET score = ?7 WHERE id != 1", "parameters"},
      {"a printf format", "UPDATE Rank SET score = score + %d WHERE id != 1", "SQL prepare"},
      {"no statement", "", ""},
  };
  ladder_fixture::replaceOpponentScores({1000, 500});
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.name);
    setGrowthStatement(c.sql);
    if (*c.expectedError)
      testing_support::expectErrorLog(c.expectedError);
    startedEarlier(1, nowSeconds() - 2 * kHour);
    // True means that the half hour had passed, not that a score changed.
    EXPECT_TRUE(ranks()->updataFightingForceRank());
    // The player and two opponents; a DELETE that ran would show here.
    EXPECT_EQ(ladder_fixture::rankValue("SELECT count(*) FROM Rank"), 3);
    EXPECT_EQ(ladder_fixture::scoreOf(2), 1000);
    EXPECT_EQ(savedValue(RankList::kGrowthTimeKey), std::to_string(nowSeconds()));
  }
}

struct AverageCase {
  const char* name;
  std::vector<int> minutesByDay;  // today first, then the days before
  int days;
  int average;
};

// Each day counts at most 300 minutes, the sum is divided by the number of days, and 1 is added.
// For 0, 500 and 0 that is 300 / 3 + 1 = 101. The average is therefore never below 1.
TEST_F(LadderGrowthTest, ThePlayMinuteAverage) {
  const AverageCase cases[] = {
      {"nothing played", {}, 3, 1},
      {"300, 0 and 0 minutes", {300, 0, 0}, 3, 101},
      {"500 minutes count as 300", {500}, 1, 301},
      {"500 minutes among three days", {0, 500, 0}, 3, 101},
      {"a day beyond the count is not read", {0, 0, 0, 300}, 3, 1},
      {"300 every day", {300, 300, 300}, 3, 301},
  };
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All four days are written in each case, with 0 where none are given, because the keys keep
    // the minutes of the case before.
    for (int day = 0; day < 4; ++day) {
      const int minutes = day < static_cast<int>(c.minutesByDay.size()) ? c.minutesByDay[day] : 0;
      setDictionary(TimeUtil::computeAgoDate(day).getText() + "_gameTime", minutes);
    }
    EXPECT_EQ(ranks()->getGameTimeAverage(c.days), c.average);
  }
}

// Zero or negative counts must not reach the division; the answer is the same 1 as for days
// without play.
TEST_F(LadderGrowthTest, NoDaysToAverageAnswerNothingPlayed) {
  EXPECT_EQ(ranks()->getGameTimeAverage(0), 1);
  EXPECT_EQ(ranks()->getGameTimeAverage(-2), 1);
}

struct TargetCase {
  const char* name;
  std::vector<int> minutesByDay;
  long long buyCount;
  int place;
};

// With the sample values (3 days, need 600 x 1.15 = 690, weight 0.5): the place is
// int((690 - t)^5 x 9997 / 690^5 + 1), t = average x (sqrt(bought) x 0.5 + 1).
TEST_F(LadderGrowthTest, TheTargetPlace) {
  // For t = 101 the share is (589 / 690)^5, about 0.4532; times 9997 plus 1 is 4532.07, cut to
  // 4532. For 9 bought, t = 752.5 makes the difference negative and the formula would end at 0, so
  // the place is held at 1.
  const TargetCase cases[] = {
      {"nothing played or bought: t = 1", {}, 0, 9925},
      {"300, 0, 0 minutes: t = 101", {300, 0, 0}, 0, 4532},
      {"300 minutes every day: t = 301", {300, 300, 300}, 0, 570},
      {"bought 9: t = 301 x 2.5 is past the need", {300, 300, 300}, 9, 1},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int day = 0; day < 3; ++day) {
      const int minutes = day < static_cast<int>(c.minutesByDay.size()) ? c.minutesByDay[day] : 0;
      setDictionary(TimeUtil::computeAgoDate(day).getText() + "_gameTime", minutes);
    }
    // Written in each case, 0 included, so that the count of one case does not carry over to the
    // next.
    setDictionary(RankList::kBuyCountKey, c.buyCount);
    EXPECT_EQ(ranks()->computeUserRanking(), c.place);
  }
}

// 2024 is a leap year: 9 days from 20 to 29 February and 5 more to 5 March make 14. Without a
// saved first day the answer is 0.
TEST_F(LadderGrowthTest, TheGameDaysCountFromTheFirstDay) {
  EXPECT_EQ(ranks()->getGameDays(), 0) << "no first day yet";
  ASSERT_TRUE(
      DictionaryDao::getInstance()->setValue("20240220", RankList::kFirstGameDateKey, true));
  EXPECT_EQ(ranks()->getGameDays(), 14);
}

// A player standing above the place their play earns pulls the row behind that place up.
TEST_F(LadderGrowthTest, TheLadderCatchesUpWithAPlayerAboveTheTarget) {
  ladder_fixture::replaceOpponentScores({900, 800});
  ladder_fixture::setPlayer(1000);
  keepLadder();
  // Both runs start from the same ladder, minutes and two hours away. Only the count bought
  // differs, so a difference in the runner-up's score comes from the target place.
  const auto runnerUpAfterTwoHours = [this](long long buyCount) {
    restoreLadder();
    setDictionary(RankList::kBuyCountKey, buyCount);
    for (int day = 0; day < 3; ++day)
      setDictionary(TimeUtil::computeAgoDate(day).getText() + "_gameTime", 300);
    startedEarlier(0, nowSeconds() - 2 * kHour);
    EXPECT_TRUE(ranks()->updataFightingForceRank());
    return ladder_fixture::scoreOf(2);
  };
  const int earnsTheLowestPlaces = runnerUpAfterTwoHours(0);  // target 570: nobody behind it
  const int earnsTheFirstPlace = runnerUpAfterTwoHours(9);    // target 1: the runner-up catches up
  // Ordinary growth alone already lifts the runner-up above 900, so the next check compares the
  // two runs to show the extra pull.
  EXPECT_GT(earnsTheLowestPlaces, 900);
  EXPECT_GT(earnsTheFirstPlace, earnsTheLowestPlaces);
  EXPECT_EQ(ladder_fixture::scoreOf(1), 1000);
}

}  // namespace
