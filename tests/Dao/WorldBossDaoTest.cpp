/*
 * Runs the world boss's day against the game's SQLite data: the daily start, the simulated fight
 * of the opponents, the ranking list, the reward mail, the opening hours, the player's hits and
 * the paid clearing of the cool-down. A test pins the game clock to a moment, puts rows into the
 * Rank table or values into the dictionary, calls the dao and then compares its answers with what
 * SQL reads back. Row 1 of Rank is the player; the other ids are opponents. The day has to be
 * started before scores or rows are set by hand, because the start resets the scores and draws the
 * opponents who take part. Refused writes come from SQL triggers, which show that a step is saved
 * whole or not at all.
 */
#include "Dao/WorldBossDao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/WorldBossRewardInfo.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerDiamondWallet.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

// The trailing space lets at() append a bare time, which gives for example "2024-03-05 10:00:00".
constexpr const char* kDay = "2024-03-05 ";

// One opponent of a small leaderboard: id, base gain, score.
struct Opponent {
  int id;
  // Goes into worldBossValue, the base from which the score steps work out a gain; 0 marks an
  // opponent who does not take part.
  int value;
  int score;
};

// The shipped window runs from 12:00:00 (43200) to 22:00:00 (79200).
class WorldBossDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    at("10:00:00");
    UiService::getInstance()->setTimeNetSuccess();
    // A fixed seed makes the draws from GameRandom repeat from run to run, so a failed bound can
    // be reproduced.
    GameRandom::seed(11);
    economy_test::runSave("DELETE FROM Mail");  // an empty inbox: the reward mail is the only one
  }
  // No frame loop runs in these tests, so the pool is emptied by hand and autoreleased objects do
  // not pile up across tests.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static WorldBossDao* boss() { return WorldBossDao::getInstance(); }
  static DictionaryDao* dictionary() { return DictionaryDao::getInstance(); }

  // ASSERT_TRUE leaves only this helper: with a time text the clock refuses, the calling test is
  // marked as failed but runs on with the old time.
  static void at(const std::string& time) {
    ASSERT_TRUE(GameClock::setFixedFromText(kDay + time)) << time;
  }

  // Starts the day before the window opens: the catch-up has nothing to simulate yet.
  static void startDay() {
    at("11:00:00");
    boss()->updateWorldBoss();
    at("12:00:00");
  }

  static void runRank(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, false, true)) << sql;
  }
  // Answers -1 when the statement cannot be prepared or yields no row, so a missing opponent is
  // not mistaken for a score of 0. A NULL column does read as 0, which is why a test that cares
  // about NULL has to count such rows in SQL.
  static long long rankNumber(const std::string& sql) {
    sqlite3* db = DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
    sqlite3_stmt* statement = nullptr;
    long long answer = -1;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    if (sqlite3_step(statement) == SQLITE_ROW)
      answer = sqlite3_column_int64(statement, 0);
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    sqlite3_finalize(statement);
    return answer;
  }
  // total() gives 0 over no rows, where sum() would give NULL.
  static long long opponentScores() {
    return rankNumber("SELECT total(worldBossScore) FROM Rank WHERE id != 1");
  }
  static int scoreOf(int id) {
    return static_cast<int>(
        rankNumber("SELECT worldBossScore FROM Rank WHERE id = " + std::to_string(id)));
  }
  static void setPlayerScore(int score) {
    runRank("UPDATE Rank SET worldBossScore = " + std::to_string(score) + " WHERE id = 1");
  }

  // Replaces the opponents by the given ones (the day is started first, so that the catch-up
  // does not draw them again).
  static void smallLadder(const std::vector<Opponent>& opponents) {
    startDay();
    // The player's row stays, because the dao and setPlayerScore() need a row with id 1 to work
    // on.
    runRank("DELETE FROM Rank WHERE id != 1");
    for (const Opponent& o : opponents) {
      runRank("INSERT INTO Rank (id, name, score, worldBossValue, worldBossScore) VALUES (" +
              std::to_string(o.id) + ", 'o" + std::to_string(o.id) + "', 100, " +
              std::to_string(o.value) + ", " + std::to_string(o.score) + ")");
    }
  }
  // Only participants, with the ids 2 to count + 1 and the scores step, 2 x step, ...
  static void climbingLadder(int count, int step) {
    smallLadder({});
    // The recursive query yields its first row before it tests the limit, so a count of 0 would
    // still insert one opponent.
    if (count == 0)
      return;
    // With count 4 and step 10 the ids 2 to 5 get the scores 10 to 40, so the highest id leads the
    // ladder.
    runRank("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO Rank (id, name, score, worldBossValue, worldBossScore)"
            " SELECT i + 1, 'o' || i, 100, 1000, i * " +
            std::to_string(step) + " FROM n");
  }

  // Copies ids and places out of the row objects into plain pairs, which can be compared as a
  // whole list and are printed on a mismatch.
  static std::vector<std::pair<int, int>> idsAndPlaces(const engine::Vector<Rank*>& list) {
    std::vector<std::pair<int, int>> shown;
    for (Rank* row : list) shown.emplace_back(row->getId(), row->getWorldBossRank());
    return shown;
  }

  static int mails() { return economy_test::saveInt("SELECT count(*) FROM Mail"); }
  // Goes to the table by SQL, next to dictionary()->findIntValue(), so a test can compare what the
  // save holds with what the dao answers. The value is cast because the column is read as an
  // integer here.
  static int savedInt(const std::string& key) {
    return economy_test::saveInt(
        "SELECT CAST(value AS INTEGER) FROM NavicatDictionary WHERE key = '" + key + "'");
  }
};

// Yesterday's leftovers, a score of 777 and a set reward mark, are put in first so that the reset
// has something to clear.
TEST_F(WorldBossDaoTest, TheDayStartsWithAWholeBossAndAboutHalfTheOpponents) {
  setPlayerScore(777);
  ASSERT_TRUE(dictionary()->setValue(1, WorldBossDao::kRewardKey, true));
  startDay();
  EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kHpKey), WorldBossDao::kMaxHp);
  EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kRewardKey), 0);
  EXPECT_EQ(scoreOf(1), 0) << "the player's score is the day's too";
  EXPECT_EQ(opponentScores(), 0);
  const long long opponents = rankNumber("SELECT count(*) FROM Rank WHERE id != 1");
  const long long taking = rankNumber("SELECT count(*) FROM Rank WHERE worldBossValue > 0");
  // The share is random, so it is held between two fifths and three fifths instead of being
  // compared with an exact half.
  EXPECT_GT(taking, opponents * 2 / 5);
  EXPECT_LT(taking, opponents * 3 / 5);
  // A participant's base gain is the score times 37.5 with the fraction cut off: a score of 101
  // gives 3787. The count is of rows that break this, so 0 means they all follow it.
  EXPECT_EQ(rankNumber("SELECT count(*) FROM Rank WHERE worldBossValue > 0"
                       " AND worldBossValue != CAST(score * 37.5 AS INT)"),
            0);
  EXPECT_EQ(rankNumber("SELECT worldBossValue FROM Rank WHERE id = 1"), 0);

  // Later the same day the draw is not made again.
  const long long drawn = rankNumber("SELECT total(id * worldBossValue) FROM Rank");
  at("11:30:00");
  boss()->updateWorldBoss();
  // The sum is weighted by id, so two opponents who swapped unequal values would change it, while
  // a plain sum would stay the same.
  EXPECT_EQ(rankNumber("SELECT total(id * worldBossValue) FROM Rank"), drawn);
}

// The trigger aborts the draw at row 9000, when other rows may already have been updated. Row 2
// must still hold its 7, the reward mark its 1, and the day must count as not started, so that the
// next catch-up tries again.
TEST_F(WorldBossDaoTest, ADayWhoseDrawIsRefusedStartsAtTheNextCatchUp) {
  ASSERT_TRUE(dictionary()->setValue(1, WorldBossDao::kRewardKey, true));
  runRank("UPDATE Rank SET worldBossValue = 7 WHERE id = 2");
  runRank(
      "CREATE TRIGGER refuse BEFORE UPDATE ON Rank WHEN NEW.id = 9000 BEGIN"
      " SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the world boss's day did not start");
  testing_support::expectErrorLog("was not written");
  startDay();
  EXPECT_EQ(rankNumber("SELECT worldBossValue FROM Rank WHERE id = 2"), 7)
      << "the draw is written whole or not at all";
  EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kRewardKey), 1);
  // True means the day's start is still to be done; after the retry below the same call answers
  // false.
  EXPECT_TRUE(TimeUtil::todayIsDo(WorldBossDao::kDayKey, false));

  runRank("DROP TRIGGER refuse");
  startDay();
  EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kRewardKey), 0);
  EXPECT_FALSE(TimeUtil::todayIsDo(WorldBossDao::kDayKey, false));
}

// The boss loses 6000 to 10000 points for each second inside the window: 100 s give 600000 to
// 1000000. Time before 43200 costs nothing, and time after 79200 is cut off, so from 79000 to
// 23:00:00 only 200 s count.
TEST_F(WorldBossDaoTest, CatchUpSimulatesTheSecondsSinceTheLastOne) {
  struct Case {
    const char* name;
    int checkTime;  // stored before the catch-up; -1 keeps the day's start
    int hp;
    const char* clock;
    long long minLoss;
    long long maxLoss;
    // Whether opponents gain scores. Going from 43490 to 43510 passes 43500, so a score step falls
    // due after only 20 s, while the first 100 s of the window contain none.
    bool scoreStep;
    // The clock in seconds of the day, held at 79200 once the window has ended; 11:59:00 is stored
    // as 43140 although nothing is simulated.
    int checkTimeAfter;
  };
  const Case cases[] = {
      {"100 s into the window", -1, 500000000, "12:01:40", 600000, 1000000, false, 43300},
      {"a 300 s boundary passed", 43490, 500000000, "12:05:10", 120000, 200000, true, 43510},
      {"after the end", 79000, 500000000, "23:00:00", 1200000, 2000000, true, 79200},
      {"before the window", -1, 500000000, "11:59:00", 0, 0, false, 43140},
      {"a dead boss", -1, 0, "13:00:00", 0, 0, false, 46800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startDay();
    // Has to follow startDay(), whose own catch-up stores a check time and would overwrite this
    // one.
    if (c.checkTime >= 0)
      boss()->setLastCheckTime(c.checkTime);
    // Also set after the start of the day, which puts the boss back to full strength.
    ASSERT_TRUE(dictionary()->setValue(static_cast<int64_t>(c.hp), WorldBossDao::kHpKey, true));
    at(c.clock);
    boss()->updateWorldBoss();
    const long long loss = c.hp - boss()->getWorldBossHp();
    EXPECT_GE(loss, c.minLoss);
    EXPECT_LE(loss, c.maxLoss);
    EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kHpKey), boss()->getWorldBossHp());
    EXPECT_EQ(opponentScores() > 0, c.scoreStep);
    EXPECT_EQ(boss()->getLastCheckTime(), c.checkTimeAfter);
    // The next day starts afresh.
    ASSERT_TRUE(dictionary()->setValue("", WorldBossDao::kDayKey, true));
  }
}

// The elapsed time is measured from the stored check time, so a repeat at 50400 covers zero
// seconds. The scores must be above 0 first, or an unwanted second step could not be told from no
// step at all.
TEST_F(WorldBossDaoTest, ASecondCatchUpInTheSameSecondChangesNothing) {
  startDay();
  at("14:00:00");
  boss()->updateWorldBoss();
  const int64_t hp = boss()->getWorldBossHp();
  const long long scores = opponentScores();
  ASSERT_GT(scores, 0);
  boss()->updateWorldBoss();
  EXPECT_EQ(boss()->getWorldBossHp(), hp);
  EXPECT_EQ(opponentScores(), scores);
  EXPECT_EQ(boss()->getLastCheckTime(), 50400);
}

TEST_F(WorldBossDaoTest, ScoreStepsGainWithinTheirBoundsAndNeverWipeAScore) {
  // 4 takes part with no score yet; 5 does not take part but holds a score; the player scores
  // below 5, where the keep-pace spread would be 0.
  smallLadder({{2, 1000, 0}, {3, 3, 100}, {4, 2000, 0}, {5, 0, 400}});
  setPlayerScore(4);
  boss()->autoAddNpcWorldBossScore(6);
  boss()->autoAddNpcWorldBossScoreAgain(6);
  // SQLite answers a remainder by 0 with NULL, and a score plus NULL is NULL. With the player at 4
  // the spread is 0, so this counts the rows that such a step would have wiped.
  EXPECT_EQ(rankNumber("SELECT count(*) FROM Rank WHERE worldBossScore IS NULL"), 0);
  EXPECT_EQ(scoreOf(5), 400);
  EXPECT_EQ(scoreOf(1), 4);
  // The third field is read as the score before the steps, so the gain is what the six rounds
  // added.
  for (const auto& [id, value, before] :
       std::vector<Opponent>{{2, 1000, 0}, {3, 3, 100}, {4, 2000, 0}}) {
    SCOPED_TRACE(id);
    const int gain = scoreOf(id) - before;
    EXPECT_GE(gain, 0);
    // One round adds at most half the value plus the value less 1: for 1000 that is 500 + 999 =
    // 1499, or 8994 in six rounds. The keep-pace step adds nothing here, because the player's
    // score is too low.
    EXPECT_LE(gain, 6 * (value / 2 + value - 1));
    // A round may pay nothing, but one that pays gives at least half the value, so no smaller gain
    // can appear.
    EXPECT_TRUE(gain == 0 || gain >= value / 2);
  }
  EXPECT_GT(scoreOf(2) + scoreOf(4), 0) << "twelve even chances all lost";
}

// A gain lies between 30% of the player's score and just under 50%, both parts cut to whole
// numbers. At 4 the parts are 1 and 0 and nobody gains; at 5 they are 1 and 1, so a gain is
// exactly 1.
TEST_F(WorldBossDaoTest, KeepPaceStepFollowsThePlayerAboveTheBar) {
  struct Case {
    int playerScore;
    bool gains;
  };
  for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{1000, true}}) {
    SCOPED_TRACE(c.playerScore);
    // Fewer than 200 rows: every participant is above the bar.
    smallLadder({{2, 1000, 50}, {3, 1000, 0}, {4, 0, 70}});
    setPlayerScore(c.playerScore);
    boss()->autoAddNpcWorldBossScoreAgain(8);
    const int gained = scoreOf(2) - 50 + scoreOf(3);
    EXPECT_EQ(gained > 0, c.gains);
    const int floor = static_cast<int>(c.playerScore * 0.3);
    const int spread = static_cast<int>(c.playerScore * 0.2);
    // Two participants and eight rounds: for a score of 1000 that is 2 x 8 x (300 + 200 - 1) =
    // 7984. For a score of 0 the bracket would be -1, hence the max().
    EXPECT_LE(gained, 2 * 8 * std::max(0, floor + spread - 1));
    EXPECT_EQ(scoreOf(4), 70);
    EXPECT_EQ(scoreOf(1), c.playerScore);
  }
}

TEST_F(WorldBossDaoTest, KeepPaceStepLeavesTheRowsBelowPlace200) {
  startDay();
  // Each participant's score is set to its own id, so any row whose score later differs from its
  // id is one the step has changed.
  runRank("UPDATE Rank SET worldBossScore = id WHERE worldBossValue > 0");
  const long long bar =
      rankNumber("SELECT worldBossScore FROM Rank ORDER BY worldBossScore DESC LIMIT 1 OFFSET 199");
  setPlayerScore(1000);
  boss()->autoAddNpcWorldBossScoreAgain(1);
  const std::string changed =
      "SELECT count(*) FROM Rank WHERE id != 1 AND worldBossScore != id"
      " AND worldBossValue > 0 AND id ";
  EXPECT_EQ(rankNumber(changed + "<= " + std::to_string(bar)), 0);
  // About half of the 199 rows above the bar should gain in one round; asking for more than 50
  // leaves wide room for chance.
  EXPECT_GT(rankNumber(changed + "> " + std::to_string(bar)), 50);
}

// With every score at 0, counting the higher scores alone would put the player first. The place is
// the number of participants plus one, and it is the list call that works it out.
TEST_F(WorldBossDaoTest, WhenNobodyHasScoredThePlayerComesAfterEveryParticipant) {
  startDay();
  boss()->getWorldBossRankList();
  EXPECT_EQ(boss()->getMyRank(),
            1 + rankNumber("SELECT count(*) FROM Rank WHERE worldBossValue > 0"));
}

TEST_F(WorldBossDaoTest, ListNearTheTopShowsEveryoneAheadAndTenBehind) {
  // Scores 100 to 1500; the player's 750 ties with nobody: eight ahead.
  climbingLadder(15, 100);
  setPlayerScore(750);
  const auto shown = idsAndPlaces(boss()->getWorldBossRankList());
  // Ids run one ahead of the score's hundreds, so 1500 belongs to id 16. Only seven opponents are
  // behind the player, so the part that may hold ten rows ends early at place 16.
  const std::vector<std::pair<int, int>> expected = {
      {16, 1}, {15, 2}, {14, 3}, {13, 4}, {12, 5}, {11, 6}, {10, 7}, {9, 8},
      {1, 9},  {8, 10}, {7, 11}, {6, 12}, {5, 13}, {4, 14}, {3, 15}, {2, 16}};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(boss()->getMyRank(), 9);

  // Seven opponents are strictly above 800 and id 9 has the same score, which again makes eight
  // ahead and place 9.
  setPlayerScore(800);  // a tie counts ahead of the player
  boss()->getWorldBossRankList();
  EXPECT_EQ(boss()->getMyRank(), 9);
}

TEST_F(WorldBossDaoTest, ListFurtherDownShowsTheTopTheNeighboursAndThePlayer) {
  // Scores 100 to 4000; the player's 1050 has thirty ahead: place 31.
  climbingLadder(40, 100);
  setPlayerScore(1050);
  const auto shown = idsAndPlaces(boss()->getWorldBossRankList());
  std::vector<std::pair<int, int>> expected;
  // Ahead of the player the id is 42 less the place: place 1 is id 41 with 4000, place 30 is id 12
  // with 1100. Places 11 to 20 are left out of the list.
  for (int place = 1; place <= 10; ++place) expected.emplace_back(42 - place, place);
  for (int place = 21; place <= 30; ++place) expected.emplace_back(42 - place, place);
  expected.emplace_back(1, 31);
  // The player takes place 31 without being one of the ladder's ids, so behind it the sum shifts
  // by one: place 32 is id 11 with 1000.
  for (int place = 32; place <= 41; ++place) expected.emplace_back(43 - place, place);
  EXPECT_EQ(shown, expected);
}

// The first row is the smallest target that still covers the place: four ahead means place 5,
// covered by 10, and the better rows follow. Place 601 is beyond the last target, so all rows are
// listed but nothing can be rewarded.
TEST_F(WorldBossDaoTest, RewardRowsLeadWithTheRowOfThePlace) {
  struct Case {
    int opponentsAhead;
    std::vector<int> targets;
  };
  const Case cases[] = {
      {0, {1}},
      {4, {10, 3, 1}},
      {30, {50, 10, 3, 1}},
      {600, {500, 100, 50, 10, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponentsAhead);
    climbingLadder(c.opponentsAhead, 10);
    // A score of 1 is below the ladder's lowest score of 10, so the number of opponents is also
    // the number ahead.
    setPlayerScore(1);
    boss()->getWorldBossRankList();
    std::vector<int> targets;
    for (WorldBossRewardInfo* row : boss()->getWorldBossRewardInfoByRank())
      targets.push_back(row->getTarget());
    EXPECT_EQ(targets, c.targets);
    // The clock stands at 12:00:00 here, so this answer depends on the place and not on the end of
    // the window; createPlayerReward() is what waits for 22:00:00.
    EXPECT_EQ(boss()->isCanReward(), c.opponentsAhead < 500);
  }
}

TEST_F(WorldBossDaoTest, TheRewardIsMailedOnceAfterTheWindow) {
  climbingLadder(4, 10);
  setPlayerScore(1);
  at("21:59:59");
  EXPECT_FALSE(boss()->createPlayerReward());
  EXPECT_EQ(mails(), 0);

  at("22:00:00");
  EXPECT_TRUE(boss()->createPlayerReward());
  EXPECT_EQ(savedInt(WorldBossDao::kRewardKey), 1);
  ASSERT_EQ(mails(), 1);
  // Id and count are packed into one number: 2100 is item 2, 100 times, and 503002 below is item
  // 503, twice. The 20000 of the second item would spill into the id's digits, so that count is
  // read alone. The player is at place 5 and gets the row of place 10.
  EXPECT_EQ(economy_test::saveInt("SELECT itemId1 * 1000 + itemCount1 FROM Mail"), 2100);
  EXPECT_EQ(economy_test::saveInt("SELECT itemCount2 FROM Mail"), 20000);
  EXPECT_EQ(economy_test::saveInt("SELECT itemId3 * 1000 + itemCount3 FROM Mail"), 503002);
  EXPECT_EQ(economy_test::saveInt("SELECT isGet + giftId FROM Mail"), 0);
  EXPECT_EQ(economy_test::saveInt("SELECT count(*) FROM Mail WHERE title != '' AND"
                                  " mailContent != ''"),
            1);

  EXPECT_FALSE(boss()->isCanReward());
  EXPECT_FALSE(boss()->createPlayerReward());
  EXPECT_EQ(mails(), 1);
}

// getMyRank() is still 0 because no list was asked for; createPlayerReward() has to work out place
// 31 by itself, or the mail would be paid for a place that does not exist.
TEST_F(WorldBossDaoTest, TheRewardPaysThePlaceOfNowEvenBeforeAnyList) {
  climbingLadder(30, 10);
  setPlayerScore(1);
  ASSERT_EQ(boss()->getMyRank(), 0);
  at("23:00:00");
  ASSERT_TRUE(boss()->createPlayerReward());
  EXPECT_EQ(boss()->getMyRank(), 31);
  EXPECT_EQ(economy_test::saveInt("SELECT itemCount1 FROM Mail"), 50) << "the row of place 50";
}

// The mail and the reward mark are saved together. Refusing either one must undo the other: a mark
// without a mail would lose the reward, and a mail without a mark would pay it twice.
TEST_F(WorldBossDaoTest, ARefusedMailOrMarkLeavesTheRewardToBeMailed) {
  for (const char* refused : {"the mail", "the mark"}) {
    SCOPED_TRACE(refused);
    climbingLadder(4, 10);
    setPlayerScore(1);
    // The first round ends with the mark set, and the day is not started a second time, so the
    // mark is cleared by hand for the next round.
    ASSERT_TRUE(dictionary()->setValue(0, WorldBossDao::kRewardKey, true));
    at("23:00:00");
    testing_support::expectErrorLog("SQL step failed");
    testing_support::expectErrorLog("the world boss reward mail is not saved");
    // The second trigger refuses only the row of the mark, so other writes to the dictionary still
    // pass.
    const std::string trigger = std::string(refused) == "the mail"
                                    ? "CREATE TRIGGER refuse BEFORE INSERT ON Mail BEGIN"
                                      " SELECT RAISE(ABORT, 'refused'); END"
                                    : "CREATE TRIGGER refuse BEFORE UPDATE ON NavicatDictionary"
                                      " WHEN NEW.key = 'isWorldBossReward' BEGIN"
                                      " SELECT RAISE(ABORT, 'refused'); END";
    economy_test::runSave(trigger);
    EXPECT_FALSE(boss()->createPlayerReward());
    EXPECT_EQ(mails(), 0);
    EXPECT_EQ(savedInt(WorldBossDao::kRewardKey), 0);
    EXPECT_TRUE(boss()->isCanReward());

    economy_test::runSave("DROP TRIGGER refuse");
    EXPECT_TRUE(boss()->createPlayerReward());
    EXPECT_FALSE(boss()->createPlayerReward());
    EXPECT_EQ(mails(), 1);
    economy_test::runSave("DELETE FROM Mail");
  }
}

// Opening ends with the date and not with the fight: 23:59:59 is still open though the window
// closed at 22:00:00, and 00:00:00 of the same day is closed.
TEST_F(WorldBossDaoTest, OpenFromHalfAnHourBeforeTheStartToMidnight) {
  const std::pair<const char*, bool> cases[] = {{"11:29:00", false}, {"11:30:00", true},
                                                {"11:31:00", true},  {"21:00:00", true},
                                                {"23:59:59", true},  {"00:00:00", false}};
  for (const auto& [clock, open] : cases) {
    at(clock);
    EXPECT_EQ(boss()->isOpenWorldBoss(), open) << clock;
  }
}

// While writes are queued, the save still holds the old values, so each hit must build on the one
// before and not on what is stored. The damage adds up losses only: 100 + 250 + 650 = 1000, while
// the 40 given back counts for the boss alone, which ends 960 down.
TEST_F(WorldBossDaoTest, PlayersHitsAllCountWhileTheyWaitForTheCommit) {
  startDay();
  at("12:00:30");
  boss()->updateWorldBoss();
  const int64_t hp = boss()->getWorldBossHp();
  DataBaseService* db = DataBaseService::getInstance();
  db->setWritesQueued(DataBaseService::WriteHolder::BATTLE, true);
  for (int hit : {100, 250, 650}) boss()->addWorldBossHp(-hit);
  boss()->addWorldBossHp(40);
  EXPECT_EQ(boss()->getCurDamage(), 1000);
  EXPECT_EQ(boss()->getWorldBossHp(), hp - 960);
  boss()->updateWorldBoss();  // the same second: only the hits count
  EXPECT_EQ(boss()->getWorldBossHp(), hp - 960);
  // Building the list in between must neither drop nor double the queued score, which still has to
  // come out as 1000 after the commit.
  boss()->getWorldBossRankList();
  db->setWritesQueued(DataBaseService::WriteHolder::BATTLE, false);
  ASSERT_TRUE(db->commit());
  EXPECT_EQ(scoreOf(1), 1000);
  EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kHpKey), hp - 960);
  boss()->cleanCurDamage();
  EXPECT_EQ(boss()->getCurDamage(), 0);
}

// Adds the diamond wallet and the analytics reporter that a paid clearing goes through, and takes
// them out again afterwards so that other tests run without them.
class WorldBossCoolDownTest : public WorldBossDaoTest {
 protected:
  void SetUp() override {
    WorldBossDaoTest::SetUp();
    DiamondWallet::registerPresenter(PlayerDiamondWallet::getInstance());
    AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
    economy_test::clearHostCalls();
  }
  void TearDown() override {
    DiamondWallet::registerPresenter(nullptr);
    AnalyticsReporter::registerPresenter(nullptr);
    WorldBossDaoTest::TearDown();
  }

  // Stores the diamonds and a running cool-down of 600, then loads the player again, since init()
  // has to come after the write for the wallet to hold the new amount.
  static void hold(int diamonds) {
    ASSERT_TRUE(dictionary()->setValue(diamonds, "medal", true));
    ASSERT_TRUE(dictionary()->setValue(600, WorldBossDao::kCoolDownKey, true));
    PlayerService::getInstance()->init();
  }
};

TEST_F(WorldBossCoolDownTest, PaysWhenTheDiamondsCoverThePrice) {
  struct Case {
    int held;
    int amount;
    bool paid;
    int heldAfter;
  };
  // The price is passed as a negative amount. Holding exactly 30 is enough and leaves 0, while a
  // positive amount is refused even with plenty of diamonds, because it would add to the wallet.
  for (const Case c : {Case{100, -30, true, 70}, Case{30, -30, true, 0}, Case{10, -30, false, 10},
                       Case{100, 1, false, 100}}) {
    SCOPED_TRACE(c.held * 1000 + c.amount);
    hold(c.held);
    economy_test::clearHostCalls();
    EXPECT_EQ(boss()->cleanCD(c.amount), c.paid);
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(), c.heldAfter);
    EXPECT_EQ(savedInt("medal"), c.heldAfter);
    EXPECT_EQ(savedInt(WorldBossDao::kCoolDownKey), c.paid ? 0 : 600);
    const auto events = economy_test::analytics();
    // A refused clearing must not be reported as a purchase, so the event count is tied to the
    // payment.
    EXPECT_EQ(std::count(events.begin(), events.end(), "onEvent 770000 \"-30\" 3"), c.paid ? 1 : 0);
  }
}

TEST_F(WorldBossCoolDownTest, TooFewDiamondsShowTheShortage) {
  testing_support::RecordingPresenters presented;
  hold(10);
  EXPECT_FALSE(boss()->cleanCD(-30));
  EXPECT_EQ(presented.messages(),
            std::vector<std::string>{dictionary()->findInfoStringValue("NEEDMEDAL")});
}

// The payment and the cleared cool-down are one save step, so refusing either key must undo both.
// The wallet in memory is checked along with the stored values, because a difference between them
// would surface only at the next load.
TEST_F(WorldBossCoolDownTest, ARefusedWriteNeitherPaysNorClears) {
  for (const char* refusedKey : {"medal", "worldBoss_cd_Time"}) {
    SCOPED_TRACE(refusedKey);
    hold(100);
    testing_support::expectErrorLog("SQL step failed");
    testing_support::expectErrorLog("is not saved");
    testing_support::expectErrorLog("is not cleared");
    economy_test::runSave(std::string("CREATE TRIGGER refuse BEFORE UPDATE ON NavicatDictionary"
                                      " WHEN NEW.key = '") +
                          refusedKey + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(boss()->cleanCD(-30));
    economy_test::runSave("DROP TRIGGER refuse");
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 100);
    EXPECT_EQ(savedInt("medal"), 100);
    EXPECT_EQ(savedInt(WorldBossDao::kCoolDownKey), 600);
    EXPECT_EQ(dictionary()->findIntValue(WorldBossDao::kCoolDownKey), 600);
  }
}

TEST_F(WorldBossDaoTest, TheAnnouncementIsNeverStarted) {
  // At 11:45:00 the boss already counts as open, so the missing timers are not explained by the
  // hour. They are looked up both by selector and by name, as the scheduler keeps the two kinds
  // apart.
  at("11:45:00");
  boss()->openWorldBossMessage();
  boss()->checkWorldBossMessage();
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  EXPECT_FALSE(
      scheduler->isScheduled(SCHEDULE_SELECTOR(WorldBossDao::worldBossMessageTimer), boss()));
  EXPECT_FALSE(scheduler->isScheduled("worldBossMessageTimerNoDelay", boss()));
}

}  // namespace
