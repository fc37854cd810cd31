// The leaderboard's daily work across launches to the lobby, with a fixed clock and seed: the
// opponents' growth, the PVP ratings' seeding and the endless season's reset run on the launch
// where they fall due (in the frame after the lobby's first, or before a screen that reads the
// ladder sooner), and a launch where nothing is due writes no leaderboard row. A launch of
// an earlier day runs in a child process, so that the launch under test starts as on the phone.
//
// What the launches leave is pinned as fingerprints of the leaderboard (its power, endless and
// PVP columns, row by row) and of the ladder's save keys: the values the rules gave before the
// daily work learnt to skip what is not due and the rows it does not change. A change meant to
// alter the ladder's rules updates them in the same commit and says why.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "AppDelegate.h"
#include "Dao/LadderDueWork.h"
#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Fnv1a.h"
#include "support/LaunchToLobby.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

constexpr std::uint32_t kSeed = 20240305;
constexpr const char* kTuesday = "2024-03-05 08:00:00";
constexpr const char* kTuesdayLater = "2024-03-05 08:10:00";
constexpr const char* kWednesday = "2024-03-06 08:00:00";
constexpr const char* kThursday = "2024-03-07 08:00:00";
constexpr const char* kFriday = "2024-03-08 08:00:00";

// The fingerprints of what a launch left.
struct Ladder {
  std::string power;    // id, score and VIP level of every row
  std::string endless;  // id, endless score and tag of every row
  std::string pvp;      // id, rating, former place and skin of every row
  std::string keys;     // the save keys of the ladder's clock and the endless season
};

std::string fingerprint(sqlite3* db, const std::string& sql) {
  const testing_support::FirstText text = testing_support::queryFirstText(db, sql);
  EXPECT_TRUE(text.prepared) << text.error;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, engine::fnv1a64(text.text));
  return hex;
}

std::string rowsOf(const char* columns) {
  return std::string("SELECT group_concat(") + columns +
         ", ';') FROM (SELECT * FROM Rank ORDER BY id)";
}

Ladder ladderNow() {
  DataBaseService* dataBase = DataBaseService::getInstance();
  sqlite3* rank = dataBase->getConnet(Rank::CLAZZ);
  return {fingerprint(rank, rowsOf("id || ',' || score || ',' || vipLevel")),
          fingerprint(rank, rowsOf("id || ',' || endlessScore || ',' || endlessNum")),
          fingerprint(rank, rowsOf("id || ',' || PVPValue || ',' || PVPOldRank || ',' || skinId")),
          fingerprint(dataBase->getConnet(false),
                      "SELECT group_concat(key || '=' || value, ';') FROM (SELECT * FROM"
                      " NavicatDictionary WHERE key IN ('firstGameDate', 'upDataRankListTime',"
                      " 'endLessYear', 'endLessMonth', 'endLessDay', 'endLessUpdate')"
                      " OR key LIKE 'ENDLESSREWARD%' ORDER BY key)")};
}

// The rows of the leaderboard the running launch wrote (a write that leaves a row as it was
// counts too).
int leaderboardRowsWritten() {
  return sqlite3_total_changes(DataBaseService::getInstance()->getConnet(Rank::CLAZZ));
}

// The pinned ladders of a first day (a fresh save) and of the day after it.
const Ladder kTuesdayLadder{"ac60ad0158c48e08", "c7912c3484306aec", "7a20b326e7b79bce",
                            "821415a75c1378cb"};
const Ladder kWednesdayLadder{"f92ec2a825568b60", "c7912c3484306aec", "22dda759fa499931",
                              "2a73403a51b4de96"};

class LaunchLadderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        launch_to_lobby::writeProperties(std::string("logos=\n") + launch_to_lobby::kSkipTutorial));
  }
  void TearDown() override { GameClock::useSystemClock(); }

  // The launch under test, in this process, and the frame after the lobby's first, which runs
  // the ladder's work that the launch left due.
  void launch(const char* clock) {
    ASSERT_TRUE(launch_to_lobby::launchAt(app_, clock, kSeed));
    launch_to_lobby::frame();
  }
  static void launchEarlier(const char* clock) {
    ASSERT_TRUE(launch_to_lobby::launchInChildProcess(clock, kSeed)) << "the launch at " << clock;
  }

  // Sets the player's endless score in the leaderboard file before the launch under test opens
  // it.
  static void setPlayersEndlessScore(int score) {
    sqlite3* db = nullptr;
    const std::string path = testing_support::writableDir() + "RankList.db";
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const std::string sql =
        "UPDATE Rank SET endlessScore = " + std::to_string(score) + " WHERE id = 1";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  static std::string queryRank(const std::string& sql) {
    return testing_support::queryFirstText(DataBaseService::getInstance()->getConnet(Rank::CLAZZ),
                                           sql)
        .text;
  }

  static void expectLadder(const Ladder& expected) {
    const Ladder now = ladderNow();
    EXPECT_EQ(now.power, expected.power) << "power";
    EXPECT_EQ(now.endless, expected.endless) << "endless";
    EXPECT_EQ(now.pvp, expected.pvp) << "PVP";
    EXPECT_EQ(now.keys, expected.keys) << "save keys";
  }

  AppDelegate app_;
};

// The first day seeds the opponents' growth and their PVP ratings and starts the first endless
// season.
TEST_F(LaunchLadderTest, AFreshSaveGetsTheLadderOfItsFirstDay) {
  launch(kTuesday);
  expectLadder(kTuesdayLadder);
}

// The next day the opponents grow by the day's hours and, the player's rating being still 0,
// the ratings are seeded again; no Friday has passed, so the season goes on.
TEST_F(LaunchLadderTest, TheSecondDayGrowsAndSeedsTheLadder) {
  launchEarlier(kTuesday);
  launch(kWednesday);
  EXPECT_GT(leaderboardRowsWritten(), 0);
  expectLadder(kWednesdayLadder);
}

// A Friday ends the season: every endless score goes back to 0.
TEST_F(LaunchLadderTest, AFridayEndsTheEndlessSeason) {
  launchEarlier(kThursday);
  setPlayersEndlessScore(500);
  launch(kFriday);
  EXPECT_EQ(queryRank("SELECT count(*) FROM Rank WHERE endlessScore != 0"), "0");
  expectLadder({"14f9c015e9ef665c", "c7912c3484306aec", "939b9c907ce1e28b", "4373f388c550beb3"});
}

TEST_F(LaunchLadderTest, ASecondLaunchTheSameDayWritesNoLeaderboardRow) {
  launchEarlier(kTuesday);
  ASSERT_TRUE(launch_to_lobby::launchAt(app_, kTuesdayLater, kSeed));
  EXPECT_FALSE(LadderDueWork::getInstance()->isPending());
  launch_to_lobby::frame();
  EXPECT_EQ(leaderboardRowsWritten(), 0);
}

// The day's work waits for the frame after the lobby's first: the lobby shows the ladder the
// day before left; that frame leaves the day's ladder, and the frames after it write nothing.
TEST_F(LaunchLadderTest, TheDaysWorkRunsOnceInTheFrameAfterTheLobbysFirst) {
  launchEarlier(kTuesday);
  ASSERT_TRUE(launch_to_lobby::launchAt(app_, kWednesday, kSeed));
  EXPECT_TRUE(LadderDueWork::getInstance()->isPending());
  expectLadder(kTuesdayLadder);

  launch_to_lobby::frame();
  EXPECT_FALSE(LadderDueWork::getInstance()->isPending());
  expectLadder(kWednesdayLadder);
  const int written = leaderboardRowsWritten();
  launch_to_lobby::frame();
  launch_to_lobby::frame();
  EXPECT_EQ(leaderboardRowsWritten(), written);
}

// A screen that reads the ladder before that frame (here the power list and the PVP place) runs
// the day's work first and sees the day's ladder.
TEST_F(LaunchLadderTest, AReaderBeforeThatFrameRunsTheDaysWorkFirst) {
  launchEarlier(kTuesday);
  ASSERT_TRUE(launch_to_lobby::launchAt(app_, kWednesday, kSeed));
  const ModelArray powerList = RankDao::getInstance()->findByOrder();
  EXPECT_FALSE(powerList.empty());
  EXPECT_FALSE(LadderDueWork::getInstance()->isPending());
  expectLadder(kWednesdayLadder);
  const int written = leaderboardRowsWritten();
  static_cast<void>(PVPDao::getInstance()->getMyPVPRank());
  launch_to_lobby::frame();
  EXPECT_EQ(leaderboardRowsWritten(), written) << "the frame finds nothing left to do";
}

}  // namespace
