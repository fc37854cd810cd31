/*
 * Tests how PVPDao keeps the arena ladder: challenge lists, wins, the reshuffle, history, reward
 * tiers and opponents built from a power figure. The tests and the dao share the Rank table, where
 * a higher PVPValue means a better place. The fixture cuts that table down to the player's row; a
 * test then adds opponents, calls the dao and mostly reads the outcome back with its own SQL, so
 * that stored values are checked and not just returned objects. Failed writes are provoked by
 * triggers that abort. The seeding test at the end runs without the fixture, on the full ladder.
 */
#include "Dao/PVPDao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/PVPLadderUpdate.h"
#include "Dao/PVPOpponent.h"
#include "Dao/PlayerStrength.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/PVPGunInfo.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PVPRecord.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kPlayer = 1;

// The leaderboard file as its readers find it: the ladder's work due has run.
sqlite3* rankFile() {
  LadderDueWork::settle();
  return DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
}

// A failed ASSERT_TRUE returns from this helper alone: the failure is recorded, but the calling
// test goes on with its next line. The connection is fetched anew for each statement, so the
// ladder's due work has settled before the SQL runs.
void run(const std::string& sql, const std::vector<SqlValue>& values = {}) {
  SqlStatement statement(rankFile(), sql);
  ASSERT_TRUE(statement.bindAll(values) && statement.run()) << sql;
}

// Answers the first column of the first row. ASSERT_TRUE needs a function returning void, so the
// checks here are EXPECT_TRUE. A query without a row fails the test, which suits lookups by id and
// aggregates such as count(*).
std::int64_t readInt(const std::string& sql, const std::vector<SqlValue>& values = {}) {
  SqlStatement statement(rankFile(), sql);
  EXPECT_TRUE(statement.bindAll(values)) << sql;
  EXPECT_TRUE(statement.nextRow()) << sql;
  return sqlite3_column_int64(statement.handle(), 0);
}

int ratingOf(int id) {
  return static_cast<int>(readInt("SELECT PVPValue FROM Rank WHERE id = ?", {std::int64_t{id}}));
}

// Every row's rating by id.
std::map<int, int> allRatings() {
  std::map<int, int> ratings;
  SqlStatement statement(rankFile(), "SELECT id, PVPValue FROM Rank");
  while (statement.nextRow())
    ratings[sqlite3_column_int(statement.handle(), 0)] = sqlite3_column_int(statement.handle(), 1);
  return ratings;
}

// A ladder of its own: the player's row and the opponents each test adds.
class PVPDaoTest : public ::testing::Test {
 protected:
  // The order matters: the clock and the seed are fixed first, and the table is reduced and the
  // player rated before the dao is first asked for.
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
    GameRandom::seed(7);
    run("DELETE FROM Rank WHERE id != 1");
    setPlayer(1000, 1000);
    dao();  // made with the player rated, so that it seeds nothing
  }
  void TearDown() override {
    // A test may register a strength object that lives on its own stack, so the pointer must not
    // be carried into the next test.
    PlayerStrength::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // This is an UPDATE, which SQLite counts as a success even when it matches no row. The player's
  // row must therefore exist already, and for that reason the deletes in these tests spare id 1.
  static void setPlayer(int score, int rating) {
    run("UPDATE Rank SET score = ?, PVPValue = ?, PVPOldRank = 0 WHERE id = 1",
        {std::int64_t{score}, std::int64_t{rating}});
  }
  static void addOpponent(int id, int score, int rating, int skin = 0) {
    run("INSERT INTO Rank (id, name, score, PVPValue, skinId, PVPOldRank) VALUES (?, ?, ?, ?, ?, "
        "0)",
        {std::int64_t{id}, "npc" + std::to_string(id), std::int64_t{score}, std::int64_t{rating},
         std::int64_t{skin}});
  }
  // `count` opponents rated 10000, 9990, ... (ids from `firstId`), of the power given.
  static void addRatedDown(int firstId, int count, int topRating, int score) {
    // Steps of 10 give the rows ratings of their own, so their places are unambiguous: four rows
    // from 5000 get 5000, 4990, 4980 and 4970. Ids run upwards from firstId and must not meet
    // those of another group in the same test.
    for (int i = 0; i < count; ++i) addOpponent(firstId + i, score, topRating - 10 * i);
  }
  static PVPDao* dao() { return PVPDao::getInstance(); }
  // The reshuffle does nothing until this flag is set, so a test that expects ratings to move
  // calls this before updatePVPRank().
  static void openPVP() {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isPvpOpen", true));
  }
};

// Challenge lists: below place 7 every row above the player; from 7 on five different places
// between p - p^0.75 and p - 1.
TEST_F(PVPDaoTest, AtPlaceFiveTheChallengersAreTheFourRowsAbove) {
  // Four rows rated 5000 to 4970 stand above the player's 1000 and twenty rated 900 to 710 below,
  // which puts the player at place 5. The lower rows show that the list looks upwards only.
  addRatedDown(2, 4, 5000, 2000);
  addRatedDown(10, 20, 900, 500);
  ASSERT_EQ(dao()->getMyPVPRank(), 5);
  ASSERT_TRUE(dao()->updateNpcData(5));
  const ModelArray list = dao()->getNPCData(5);
  ASSERT_EQ(list.size(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* row = static_cast<Rank*>(list.at(i));
    EXPECT_EQ(row->getId(), 2 + i);
    EXPECT_EQ(row->getRank(), i + 1);
    // The opponents were added with skin 0, so a skin from this set must have been drawn by
    // updateNpcData().
    EXPECT_TRUE(row->getSkinId() == 1110 || row->getSkinId() == 1120 || row->getSkinId() == 1160);
    EXPECT_EQ(readInt("SELECT skinId FROM Rank WHERE id = ?", {std::int64_t{row->getId()}}),
              row->getSkinId())
        << "the skin drawn is saved";
  }
}

TEST_F(PVPDaoTest, ChallengerSkinsThatCannotBeSavedAreNotShown) {
  addRatedDown(2, 4, 5000, 2000);
  // RAISE(ABORT) makes any update of skinId fail while reads and updates of other columns still
  // work. The list can thus be built although its skins cannot be stored.
  run("CREATE TRIGGER refuse_skin BEFORE UPDATE OF skinId ON Rank"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("was not written");
  testing_support::expectErrorLog("skins were not saved");
  EXPECT_FALSE(dao()->updateNpcData(5));
  const ModelArray list = dao()->getNPCData(5);
  ASSERT_EQ(list.size(), 4);
  // Skin 0 is what the table still holds, so the rows handed out agree with the stored ones even
  // after the failed save.
  for (ModelBase* row : list) EXPECT_EQ(static_cast<Rank*>(row)->getSkinId(), 0);
}

// For place 100, 100^0.75 is about 31.6, so the draw starts near 68.4 and ends at 99. The test
// accepts 68 as the lowest place.
TEST_F(PVPDaoTest, AtPlaceHundredFiveDifferentPlacesFrom68To99) {
  addRatedDown(2, 99, 100000, 2000);
  addRatedDown(200, 30, 900, 500);
  ASSERT_EQ(dao()->getMyPVPRank(), 100);
  // The five places are random, so several seeds are tried. A repeated place or one outside the
  // range might not show up with a single seed.
  for (const std::uint32_t seed : {1u, 2u, 3u, 42u, 20240305u}) {
    GameRandom::seed(seed);
    ASSERT_TRUE(dao()->updateNpcData(100));
    const ModelArray list = dao()->getNPCData(100);
    ASSERT_EQ(list.size(), PVPDao::kChallengeCount) << "seed " << seed;
    std::set<int> places;
    for (ModelBase* row : list) {
      auto* rank = static_cast<Rank*>(row);
      EXPECT_GE(rank->getRank(), 68);
      EXPECT_LE(rank->getRank(), 99);
      // Ratings above the player are all different here, so one plus the number of higher ratings
      // is exactly the row's place.
      EXPECT_EQ(1 + readInt("SELECT count(*) FROM Rank WHERE PVPValue > ?",
                            {std::int64_t{rank->getPVPValue()}}),
                rank->getRank())
          << "the row is the one at its place";
      places.insert(rank->getRank());
    }
    EXPECT_EQ(places.size(), 5u) << "seed " << seed;
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](ModelBase* a, ModelBase* b) {
      return static_cast<Rank*>(a)->getRank() < static_cast<Rank*>(b)->getRank();
    }));
  }
}

// A list asked for a place the ladder does not reach: only the rows that exist, no endless
// drawing and no read past the last row.
TEST_F(PVPDaoTest, AShortLadderAnswersTheRowsItHas) {
  addRatedDown(2, 3, 5000, 2000);
  // These places all take the random draw, though the ladder has four rows. For place 100 the
  // range of 68 to 99 lies wholly past the end; for 8 and 7 it overlaps the last rows. Comparing
  // the ids with the list size shows that no row is given twice.
  for (const int place : {100, 8, 7}) {
    ASSERT_TRUE(dao()->updateNpcData(place));
    const ModelArray list = dao()->getNPCData(place);
    EXPECT_LE(list.size(), 3) << "place " << place;
    std::set<int> ids;
    for (ModelBase* row : list) ids.insert(static_cast<Rank*>(row)->getId());
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(list.size()));
  }
  EXPECT_EQ(dao()->getPVPRankList().size(), 4) << "the whole ladder, the player included";

  // With the opponents gone the reshuffle has no row to move and must still succeed, and place 1
  // has nobody above it to challenge.
  run("DELETE FROM Rank WHERE id != 1");
  openPVP();
  EXPECT_TRUE(dao()->updatePVPRank()) << "a ladder of the player alone";
  ASSERT_TRUE(dao()->updateNpcData(1));
  EXPECT_TRUE(dao()->getNPCData(1).empty());
}

TEST_F(PVPDaoTest, TheLadderShownAroundAPlayerFarDown) {
  // Sixty rows above put the player at place 61, and twenty below reach down to place 81, so a
  // window of ten places on either side is not cut off at the bottom.
  addRatedDown(2, 60, 100000, 2000);
  addRatedDown(100, 20, 900, 500);
  ASSERT_EQ(dao()->getMyPVPRank(), 61);
  const ModelArray list = dao()->getPVPRankList();
  ASSERT_EQ(list.size(), 31);
  std::vector<int> places;
  for (ModelBase* row : list) places.push_back(static_cast<Rank*>(row)->getRank());
  std::vector<int> expected;
  for (int p = 1; p <= 10; ++p) expected.push_back(p);
  // The list is the top ten followed by places 51 to 71. Ten top rows and the ten places 51 to 60
  // come before the player, which is why it sits at index 20.
  for (int p = 51; p <= 71; ++p) expected.push_back(p);
  EXPECT_EQ(places, expected);
  EXPECT_EQ(static_cast<Rank*>(list.at(20))->getId(), kPlayer) << "the player at its place";
}

TEST_F(PVPDaoTest, WinningAgainstASharedRatingKeepsTheEarlierRowAhead) {
  // Three rows share 5000, so the swapped rating alone would not say who is ahead. The middle one
  // is beaten to cover both a tied row before it and a tied row after it.
  addOpponent(2, 3000, 5000);
  addOpponent(3, 3000, 5000);
  addOpponent(4, 3000, 5000);
  addRatedDown(10, 5, 900, 500);
  const int oldPlace = dao()->getMyPVPRank();
  ASSERT_EQ(oldPlace, 4);
  auto* beaten = static_cast<Rank*>(
      DataBaseService::getInstance()->findUniqueByProperty(Rank::CLAZZ, "id", 3, nullptr, false));
  ASSERT_TRUE(dao()->PVPWin(beaten));
  EXPECT_EQ(ratingOf(2), 5001) << "read before the beaten row: stays ahead";
  EXPECT_EQ(ratingOf(kPlayer), 5000);
  EXPECT_EQ(ratingOf(3), 1000) << "takes the player's rating";
  EXPECT_EQ(ratingOf(4), 5000) << "read after it: tied with the player";
  EXPECT_EQ(dao()->getMyPVPRank(), 2);

  const ModelArray history = dao()->getPVPRecord();
  ASSERT_EQ(history.size(), 1);
  auto* entry = static_cast<PVPRecord*>(history.at(0));
  EXPECT_EQ(entry->getName(), "npc3");
  EXPECT_EQ(entry->getPower(), 3000);
  // The change is the old place less the new one: 4 - 2 = 2. A win is recorded as a positive
  // number.
  EXPECT_EQ(entry->getRankChange(), 2);
  EXPECT_EQ(entry->getIsAttack(), 1);
  EXPECT_EQ(entry->getRevengeStatus(), 0);
  EXPECT_EQ(dao()->getNPCData(2).size(), 1) << "the challenge list is built for the new place";
}

// The row a screen holds may be older than the ladder: the swap takes the row's current rating,
// and only the ratings are written, so the held record's other columns do not go back.
TEST_F(PVPDaoTest, AWinUsesTheBeatenRowAsItIsNow) {
  addOpponent(2, 3000, 5000);
  auto* beaten = static_cast<Rank*>(
      DataBaseService::getInstance()->findUniqueByProperty(Rank::CLAZZ, "id", 2, nullptr, false));
  // The table is changed after the record was fetched, so `beaten` stands for the older row a
  // screen might hold.
  run("UPDATE Rank SET PVPValue = 6000, score = 4200 WHERE id = 2");
  ASSERT_TRUE(dao()->PVPWin(beaten));
  EXPECT_EQ(ratingOf(kPlayer), 6000);
  EXPECT_EQ(ratingOf(2), 1000);
  EXPECT_EQ(readInt("SELECT score FROM Rank WHERE id = 2"), 4200);
}

TEST_F(PVPDaoTest, AWinThatCannotBeWrittenChangesNothing) {
  addOpponent(2, 3000, 5000);
  addOpponent(3, 3000, 5000);
  const std::map<int, int> before = allRatings();
  // Refusing the player's row alone lets the update of row 2, tied with the beaten row, go
  // through. The failure can then strike in the middle of the win, and comparing all ratings shows
  // whether the earlier writes were undone too.
  run("CREATE TRIGGER refuse_player BEFORE UPDATE OF PVPValue ON Rank WHEN OLD.id = 1"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("was not written");
  testing_support::expectErrorLog("the PVP win was not saved");
  auto* beaten = static_cast<Rank*>(
      DataBaseService::getInstance()->findUniqueByProperty(Rank::CLAZZ, "id", 3, nullptr, false));
  EXPECT_FALSE(dao()->PVPWin(beaten));
  EXPECT_EQ(allRatings(), before) << "the raised row and the swap are rolled back together";
  EXPECT_TRUE(dao()->getPVPRecord().empty());
}

TEST_F(PVPDaoTest, HistoryKeepsSevenDays) {
  struct Case {
    const char* date;
    bool kept;
  };
  // Seen from noon on 5 March, noon on 27 February is exactly seven days back, as 2024 has a 29
  // February. That entry is still kept, so the limit is inclusive; the entry of the 26th is eight
  // days old.
  const Case cases[] = {
      {"2024-02-26 12:00:00", false}, {"2024-02-27 12:00:00", true}, {"2024-03-05 08:00:00", true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(GameClock::setFixedFromText(c.date));
    // The date doubles as the entry's name, so the names read back tell which entries survived and
    // in which order.
    ASSERT_TRUE(dao()->savePVPRecord(c.date, 100, "icon", 1110, 3, 1));
  }
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
  const ModelArray history = dao()->getPVPRecord();
  std::vector<std::string> names;
  for (ModelBase* row : history) names.push_back(static_cast<PVPRecord*>(row)->getName());
  std::vector<std::string> expected;
  for (const Case& c : cases)
    if (c.kept)
      expected.push_back(c.date);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(DataBaseService::getInstance()->findByAggregate("SELECT count(*) FROM PVPRecord", false,
                                                            false),
            2)
      << "the eight-day-old entry is deleted";

  auto* entry = static_cast<PVPRecord*>(history.at(0));
  ASSERT_TRUE(dao()->saveRecordStatus(entry, 2));
  // The status is read from the table, not from `entry`, since a change to the object alone would
  // prove nothing about the save.
  EXPECT_EQ(DataBaseService::getInstance()->findByAggregate(
                "SELECT revengeStatus FROM PVPRecord WHERE id = ?", {std::int64_t{entry->getID()}},
                false, false),
            2);
}

TEST_F(PVPDaoTest, AHistoryEntryThatCannotBeSavedIsReported) {
  write_fixtures::refuseWrites("PVPRecord");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("was not saved");
  EXPECT_FALSE(dao()->savePVPRecord("npc", 100, "icon", 1110, 3, 1));
}

// An opponent that drops far in the reshuffle is held at sqrt(2 x its old place) places below
// where it was: the rows above it are far stronger, the 100 below it far stronger too.
TEST_F(PVPDaoTest, AFormerTopRowFallsAtMostItsBound) {
  struct Case {
    int oldPlace;
    int lowestPlace;
  };
  // The bounds follow from the square root: sqrt(2 x 50) = 10 gives 50 + 10 = 60, sqrt(2 x 18) = 6
  // gives 24, and sqrt(2 x 2) = 2 gives 4.
  for (const Case& c : {Case{50, 60}, Case{18, 24}, Case{2, 4}}) {
    SCOPED_TRACE(c.oldPlace);
    run("DELETE FROM Rank WHERE id != 1");
    setPlayer(0, 0);
    addRatedDown(2, c.oldPlace - 1, 10000000, 1000000);
    const int faller = 1000;
    // Its power of 10 is tiny against the 10000 of the hundred rows rated below it, while its
    // rating of 50000 holds the old place. Without a bound those rows would all pass it.
    addOpponent(faller, 10, 50000);
    addRatedDown(2000, 100, 40000, 10000);
    openPVP();
    ASSERT_EQ(1 + readInt("SELECT count(*) FROM Rank WHERE PVPValue > 50000"), c.oldPlace);
    ASSERT_TRUE(dao()->updatePVPRank());
    const int place = static_cast<int>(1 + readInt("SELECT count(*) FROM Rank WHERE PVPValue > ?",
                                                   {std::int64_t{ratingOf(faller)}}));
    // Thirteen tenths of its power of 10 is 13, the most that its own strength could give it. A
    // higher rating can only come from the bound.
    EXPECT_GT(ratingOf(faller), 13) << "held by the bound, not by its own power";
    EXPECT_LE(place, c.lowestPlace) << "unbounded it would have fallen below place 100";
    EXPECT_EQ(readInt("SELECT PVPOldRank FROM Rank WHERE id = ?", {std::int64_t{faller}}),
              c.oldPlace);
  }
}

TEST_F(PVPDaoTest, TheReshuffleWaitsForTheArenaToOpen) {
  addRatedDown(2, 30, 5000, 2000);
  const std::map<int, int> before = allRatings();
  // A closed arena is not an error: the call reports success and leaves the ratings alone.
  EXPECT_TRUE(dao()->updatePVPRank());
  EXPECT_EQ(allRatings(), before);
}

TEST_F(PVPDaoTest, AReshuffleThatCannotBeWrittenLeavesTheLadder) {
  addRatedDown(2, 30, 5000, 2000);
  openPVP();
  const std::map<int, int> before = allRatings();
  // One row among ids 2 to 31 refuses its new rating, so others may already have been written when
  // the reshuffle fails. Both the ratings and PVPOldRank must go back.
  run("CREATE TRIGGER refuse_some BEFORE UPDATE OF PVPValue ON Rank WHEN OLD.id = 20"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("was not written");
  testing_support::expectErrorLog("was not reshuffled");
  EXPECT_FALSE(dao()->updatePVPRank());
  EXPECT_EQ(allRatings(), before);
  EXPECT_EQ(readInt("SELECT count(*) FROM Rank WHERE PVPOldRank != 0"), 0);
}

TEST_F(PVPDaoTest, DefenceChanceByPowerDifference) {
  struct Case {
    int attacker;
    int player;
    int chance;
  };
  // The chance is in ten-thousandths. These cases fit 5000 + 5 x (player - attacker): equal powers
  // give 5000, an attacker 500 stronger gives 5000 - 2500 = 2500, and a difference of 1000 reaches
  // 0 or 10000.
  for (const Case& c : {Case{2000, 1000, 0}, Case{0, 1000, 10000}, Case{1000, 1000, 5000},
                        Case{1500, 1000, 2500}, Case{1, 0, 4995}}) {
    EXPECT_EQ(PVPLadderUpdate::defenceChance(c.attacker, c.player), c.chance)
        << c.attacker << " against " << c.player;
  }
}

// The player (place 1) is overtaken by the one opponent, which attacks it: the player keeps
// place 1 (taking the top rating) only when the defence roll holds.
TEST_F(PVPDaoTest, TheAttackIsDefendedByThePowerDifference) {
  struct Case {
    int playerScore;
    bool defended;
  };
  // The opponent's power is 15000, so the player is 1000 weaker or 1000 stronger. That makes the
  // chance of defence 0 or 10000, and the outcome must be the same for all seeds.
  for (const Case& c : {Case{14000, false}, Case{16000, true}}) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(testing::Message() << c.playerScore << " seed " << seed);
      run("DELETE FROM Rank WHERE id != 1");
      // The loop runs twelve times in one test, and the check for a single history entry needs the
      // entries of earlier rounds gone.
      ASSERT_TRUE(
          DataBaseService::getInstance()->execSql("DELETE FROM PVPRecord", false, false, false));
      setPlayer(c.playerScore, 1000);
      addOpponent(2, 15000, 0);
      openPVP();
      GameRandom::seed(seed);
      ASSERT_TRUE(dao()->updatePVPRank());
      EXPECT_EQ(dao()->getMyPVPRank(), c.defended ? 1 : 2);
      // A successful defence gives the player the opponent's rating, and a tie still counts as
      // place 1. A lost one leaves the player at 1000, below the opponent's new rating.
      EXPECT_EQ(ratingOf(kPlayer), c.defended ? ratingOf(2) : 1000);
      const ModelArray history = dao()->getPVPRecord();
      ASSERT_EQ(history.size(), 1);
      auto* entry = static_cast<PVPRecord*>(history.at(0));
      EXPECT_EQ(entry->getIsAttack(), 0);
      // The entry shows the place lost to the attack, -1, whether or not the defence held.
      EXPECT_EQ(entry->getRankChange(), -1);
      EXPECT_EQ(entry->getPower(), 15000);
      EXPECT_EQ(entry->getName(), "npc2");
      const std::set<int> skins = {1110, 1120, 1140, 1160};
      EXPECT_TRUE(skins.count(entry->getSkinId()));
    }
  }
}

TEST_F(PVPDaoTest, TheReshuffleNeverLiftsThePlayer) {
  setPlayer(100, 4500);
  // The opponents are rated above the player but have a power of only 10. Once reshuffled by power
  // they drop far below 4500, which would carry the player from place 31 to the top if its rating
  // stayed.
  for (int id = 2; id <= 31; ++id) addOpponent(id, 10, 5000 + id);
  openPVP();
  ASSERT_EQ(dao()->getMyPVPRank(), 31);
  ASSERT_TRUE(dao()->updatePVPRank());
  EXPECT_EQ(ratingOf(kPlayer), readInt("SELECT min(PVPValue) FROM Rank WHERE id != 1"))
      << "the opponents fell below it: it takes the rating of the row at its old place";
  EXPECT_TRUE(dao()->getPVPRecord().empty());
}

TEST_F(PVPDaoTest, RewardTierOfAPlace) {
  struct Case {
    int place;
    int tier;
  };
  // Places on both sides of a tier's edge are tried: 1 and 2, 100 and 101, 10001 and 10002. Place
  // 0 and places past the last tier have no tier; the null pointer is shown as id 0.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 2}, Case{100, 3}, Case{101, 4},
                        Case{10001, 6}, Case{0, 0}, Case{10002, 0}}) {
    PVPRewardInfo* tier = dao()->getPVPRewardInfoByRank(c.place);
    EXPECT_EQ(tier ? tier->getId() : 0, c.tier) << "place " << c.place;
  }
}

TEST_F(PVPDaoTest, ResetSkinClearsEveryRow) {
  addOpponent(2, 10, 10, 1120);
  addOpponent(3, 10, 10, 1160);
  ASSERT_TRUE(dao()->resetSkin());
  EXPECT_EQ(readInt("SELECT count(*) FROM Rank WHERE skinId != 0"), 0);
}

// Supplies fixed figures for the player, so the opponent's hit points can be worked out: 100 / 400
// x 100 is a factor of 25.
class FixedStrength : public PlayerStrength {
 public:
  int currentPower(bool) override { return 400; }
  int currentMaxDps() override { return 100; }
};

TEST_F(PVPDaoTest, TheOpponentIsBuiltFromItsStrength) {
  // The second argument works as a percentage: 10000 gives 1600 at 100, and 1600 x 1.79 = 2864 at
  // 179. These two ends bound the strength drawn below.
  EXPECT_EQ(PVPOpponent::strengthFor(10000, 100), 1600);
  EXPECT_EQ(PVPOpponent::strengthFor(10000, 179), 2864);
  FixedStrength strength;
  PlayerStrength::registerPresenter(&strength);
  const ModelArray guns =
      DataBaseService::getInstance()->findByPropetry(PVPGunInfo::CLAZZ, "type", 1);
  for (const int power : {3000, 10000, 25000, 300000, 3000000}) {
    SCOPED_TRACE(power);
    PVPDataObj* opponent = dao()->getPVPDataByPower(power);
    // The strength drawn is not exposed, but the grenade damage is three times it, so dividing
    // recovers it for the other checks.
    const int v = opponent->getGrenadeDamage() / 3;
    EXPECT_GE(v, PVPOpponent::strengthFor(power, 100));
    EXPECT_LE(v, PVPOpponent::strengthFor(power, 179));
    const bool covered = std::any_of(guns.begin(), guns.end(), [&](ModelBase* row) {
      auto* gun = static_cast<PVPGunInfo*>(row);
      // The last gun also serves strengths beyond its selectMax. Without that exception the
      // largest powers in the list could find no gun.
      const bool holds =
          gun->getSelectMin() <= v && (v <= gun->getSelectMax() || row == guns.back());
      return holds && gun->getWeaponId() == opponent->getGunId() &&
             gun->getLevel() == opponent->getGunLevel();
    });
    EXPECT_TRUE(covered) << "strength " << v << " gun " << opponent->getGunId();
    auto* info = static_cast<GunInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        GunInfo::CLAZZ, "id", opponent->getGunId(), nullptr, true));
    ASSERT_EQ(info->getId(), opponent->getGunId());
    // The expected value uses the same float steps in the same order, because it is cut to a whole
    // number and another rounding could miss by one.
    EXPECT_EQ(opponent->getGunAtt(),
              static_cast<int>(static_cast<float>(v) * info->getAttInterval() / 1000.0f /
                               info->getZdlCoef()));
    const double base = power / 5;
    // For power 10000 the base is 2000; at strength 1600 that gives 2000 x 2000 / 1600 x 25 =
    // 62500. A stronger opponent of the same power therefore has fewer hit points. The base is a
    // double because its square would overflow an int for the largest power.
    EXPECT_EQ(opponent->getHp(), static_cast<int>(base * base / v * (100.0f / 400.0f * 100.0f)));
    EXPECT_TRUE(opponent->getKnifeId() == 210 || opponent->getKnifeId() == 211);
    EXPECT_EQ(opponent->getRankInfo(), nullptr);
  }
}

// The gun ranges of the sample content meet, so every strength between the first start and the
// last end has a gun.
TEST_F(PVPDaoTest, TheSampleGunRangesLeaveNoGap) {
  const ModelArray guns =
      DataBaseService::getInstance()->findByPropetry(PVPGunInfo::CLAZZ, "type", 1);
  ASSERT_FALSE(guns.empty());
  int reached = static_cast<PVPGunInfo*>(guns.front())->getSelectMin();
  for (ModelBase* row : guns) {
    auto* gun = static_cast<PVPGunInfo*>(row);
    // The next range may start at or before the highest end so far, but not one above it: after an
    // end of 500, a start of 501 counts as a gap. The check relies on the order in which the rows
    // come back.
    EXPECT_LE(gun->getSelectMin(), reached) << "a gap before row " << gun->getId();
    reached = std::max(reached, gun->getSelectMax());
  }
  // The last row must also be the one reaching furthest, since it is the row that takes strengths
  // beyond the ranges.
  EXPECT_EQ(reached, static_cast<PVPGunInfo*>(guns.back())->getSelectMax());
}

// On the packaged ladder: the seeding replays with the seed, and every rating lies between 7
// and 13 tenths of its row's power.
TEST(PVPDaoSeedTest, SeedingReplaysWithTheSeed) {
  // The seed has to be set before the dao's first use, because that use already draws the ratings.
  GameRandom::seed(99);
  // Its first use seeds the ladder.
  static_cast<void>(PVPDao::getInstance());
  const std::map<int, int> first = allRatings();
  ASSERT_GT(first.size(), 10000u);
  SqlStatement rows(rankFile(), "SELECT score, PVPValue FROM Rank");
  while (rows.nextRow()) {
    const std::int64_t score = sqlite3_column_int64(rows.handle(), 0);
    const std::int64_t rating = sqlite3_column_int64(rows.handle(), 1);
    // The product is divided as whole numbers, so both limits are rounded down: a power of 15
    // allows ratings from 10 to 19.
    ASSERT_GE(rating, 7 * score / 10);
    ASSERT_LE(rating, 13 * score / 10);
  }
  // A rated player means the ladder counts as seeded, as SetUp relies on, so its rating is put
  // back to 0 before seeding again.
  run("UPDATE Rank SET PVPValue = 0 WHERE id = 1");
  GameRandom::seed(99);
  ASSERT_TRUE(PVPDao::getInstance()->initPVPValue());
  EXPECT_EQ(allRatings(), first);
  // A different seed must give a different ladder. This shows that the ratings really come from
  // the random numbers and are not merely left over from the first pass.
  run("UPDATE Rank SET PVPValue = 0 WHERE id = 1");
  GameRandom::seed(100);
  ASSERT_TRUE(PVPDao::getInstance()->initPVPValue());
  EXPECT_NE(allRatings(), first);
}

}  // namespace
