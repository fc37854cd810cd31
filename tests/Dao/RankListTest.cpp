#include "Dao/RankList.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int64_t kMinute = 60000;

// A fixed clock at noon, so that a period never crosses midnight.
class RankListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00")); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static RankList* ranks() { return RankList::getInstance(); }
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

TEST_F(RankListTest, EachStepWritesItsKeysInOneCommit) {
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
  ASSERT_TRUE(
      db->execSql("CREATE TRIGGER no_clock BEFORE INSERT ON NavicatDictionary"
                  " WHEN NEW.key = 'upDataRankListTime' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                  false, false, false));
  testing_support::expectErrorLog("the first day of play could not be saved");
  ranks()->inGame();
  EXPECT_EQ(savedValue(RankList::kFirstGameDateKey), "<none>")
      << "a date without its clock would never be set again";

  ASSERT_TRUE(db->execSql("DROP TRIGGER no_clock", false, false, false));
  ranks()->inGame();
  EXPECT_EQ(savedValue(RankList::kFirstGameDateKey), "20240305");
  EXPECT_NE(savedValue(RankList::kGrowthTimeKey), "<none>");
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

TEST_F(RankListTest, MinutesAreWrittenToTheSaveAtOnce) {
  ranks()->inGame();
  GameClock::advanceMillis(3 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(savedValue("20240305_gameTime"), "3");
  EXPECT_EQ(DataBaseService::getInstance()->getQueuedCount(), 0u);
}

TEST_F(RankListTest, MinutesAddToWhatTheDayHoldsAlready) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(10, "20240305_gameTime", true));
  ranks()->inGame();
  GameClock::advanceMillis(2 * kMinute);
  ranks()->outGame();
  EXPECT_EQ(savedValue("20240305_gameTime"), "12");
  EXPECT_EQ(savedValue("20240304_gameTime"), "<none>") << "another day's key is left alone";
}

TEST_F(RankListTest, TheFirstDayOfPlayIsSavedOnce) {
  const std::string startSeconds = std::to_string(TimeUtil::currentTimeMillis() / 1000);
  ranks()->inGame();
  EXPECT_EQ(savedValue("firstGameDate"), "20240305");
  EXPECT_EQ(savedValue("upDataRankListTime"), startSeconds);

  ranks()->outGame();
  GameClock::advanceMillis(2 * 24 * 60 * kMinute);
  ranks()->inGame();
  EXPECT_EQ(savedValue("firstGameDate"), "20240305") << "a later day keeps the first one";
  EXPECT_EQ(savedValue("upDataRankListTime"), startSeconds);
}

TEST(RankListWithoutDataBaseTest, PeriodsStillRunWhenTheSaveCannotBeOpened) {
  testing_support::expectErrorLog("shibai");
  testing_support::expectErrorLog("no open database for");
  testing_support::expectErrorLog("is not open");
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
  std::filesystem::create_directories(testing_support::writableDir() + "Grimwarden.db");
  testing_support::LogCapture log;
  RankList::getInstance()->inGame();
  EXPECT_TRUE(RankList::getInstance()->isInGame());
  EXPECT_FALSE(log.contains("first day of play")) << "nothing is tried on closed files";
  GameClock::advanceMillis(2 * kMinute);
  testing_support::expectErrorLog("the 2 minutes played could not be saved");
  RankList::getInstance()->outGame();
  EXPECT_FALSE(RankList::getInstance()->isInGame());
  EXPECT_TRUE(log.contains("could not be saved"));
}

}  // namespace
