/*
 * Checks the leaderboard: the player's place, the rows that the power and endless lists show
 * around it, score changes and the weekly endless reset. The ladder fixture writes opponents and
 * the player's row, id 1, straight into the rank table, and the tests then read places and lists
 * through RankDao. The season tests also keep the date of the last reset in the dictionary. They
 * call today() before storeSeason(), because taking the network time can itself run a due reset
 * and overwrite the stored date.
 */
#include "Dao/RankDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/LadderFixture.h"
#include "Dao/ScoreReporter.h"
#include "Dao/VipDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "support/TestEnvironment.h"

namespace {

using ladder_fixture::Opponent;

class RankDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
    GameRandom::seed(11);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static RankDao* ranks() { return RankDao::getInstance(); }

  // `above` opponents stronger than the player (1000), `below` weaker, with the ids 2, 3, ...
  // from the strongest down.
  static void ladderAround(int above, int below) {
    // Two above and two below give 1020, 1010, then the player at 1000, then 990 and 980. No score
    // is equal to the player's, so the place is always above + 1.
    std::vector<int> scores;
    for (int i = 0; i < above; ++i) scores.push_back(1000 + (above - i) * 10);
    for (int i = 0; i < below; ++i) scores.push_back(990 - i * 10);
    ladder_fixture::replaceOpponentScores(scores);
    ladder_fixture::setPlayer(1000);
  }

  // The places of a list in order.
  static std::vector<int> placesOf(const ModelArray& list) {
    std::vector<int> places;
    for (ModelBase* row : list) places.push_back(static_cast<Rank*>(row)->getRank());
    return places;
  }
  static std::vector<int> range(int first, int last) {
    std::vector<int> places;
    for (int place = first; place <= last; ++place) places.push_back(place);
    return places;
  }
  static int placeOfPlayer(const ModelArray& list) {
    for (ModelBase* row : list) {
      if (static_cast<Rank*>(row)->getId() == RankDao::kPlayerRowId)
        return static_cast<Rank*>(row)->getRank();
    }
    // Places start at 1, so 0 can only mean that the player's row is not in the list.
    return 0;
  }
  // Whether each row's score is at most the one before.
  static bool descends(const ModelArray& list, int (Rank::*valueOf)() const) {
    // The getter is passed in so that one check serves both the power and the endless score. Equal
    // neighbours are allowed, and a list of one row or none passes.
    for (std::ptrdiff_t i = 1; i < list.size(); ++i) {
      if ((static_cast<Rank*>(list.at(i))->*valueOf)() >
          (static_cast<Rank*>(list.at(i - 1))->*valueOf)()) {
        return false;
      }
    }
    return true;
  }
};

struct ShapeCase {
  const char* name;
  int above;
  int below;
  std::vector<int> places;
};

TEST_F(RankDaoTest, ThePowerListAroundThePlayer) {
  // Places 1 to 10 and 30 to 50 make 31 rows. The player at 40 is in the middle of the second
  // part, and places 11 to 29 are left out.
  std::vector<int> at40 = range(1, 10);
  for (int place : range(30, 50)) at40.push_back(place);
  // Up to place 21 the list is simply the first 21 rows, so at place 21 the player comes last
  // although 20 weaker opponents exist. Further down it splits into the top ten and a window
  // around the player, which ends early when fewer than ten rows follow: with three below, at
  // place 43.
  const ShapeCase cases[] = {
      {"place 16: the first 21 rows", 15, 20, range(1, 21)},
      {"place 21: still the first 21", 20, 20, range(1, 21)},
      {"place 40: the top ten, ten above, the player, ten below", 39, 20, at40},
      {"place 40 with three below", 39, 3,
       [] {
         std::vector<int> places = range(1, 10);
         for (int place : range(30, 43)) places.push_back(place);
         return places;
       }()},
      {"alone", 0, 0, {1}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ladderAround(c.above, c.below);
    const ModelArray list = ranks()->findByOrder();
    EXPECT_EQ(placesOf(list), c.places);
    EXPECT_EQ(placeOfPlayer(list), c.above + 1);
    EXPECT_EQ(ranks()->findMyRank(), c.above + 1);
    EXPECT_TRUE(descends(list, &Rank::getScore));
  }
}

TEST_F(RankDaoTest, ThePowerListOnTheGeneratedLadder) {
  ladder_fixture::setPlayer(0);
  const ModelArray list = ranks()->findByOrder();
  // The player is last of 10001 rows, so the window has nothing after it: 10 + 10 + 1 = 21.
  ASSERT_EQ(list.size(), 21) << "the top ten, ten above the player and nobody below";
  EXPECT_EQ(ranks()->findMyRank(), 10001) << "every opponent is stronger than a new player";
  EXPECT_EQ(static_cast<Rank*>(list.at(20))->getId(), RankDao::kPlayerRowId);
  EXPECT_EQ(static_cast<Rank*>(list.at(20))->getRank(), 10001);
  EXPECT_EQ(static_cast<Rank*>(list.at(19))->getRank(), 10000);
  // Index 9 still holds place 10 and index 10 jumps to 9991, so places have to be the real ones on
  // the ladder and not positions in the list.
  EXPECT_EQ(static_cast<Rank*>(list.at(10))->getRank(), 9991);
  EXPECT_TRUE(descends(list, &Rank::getScore));
}

TEST_F(RankDaoTest, AnEqualScoreCountsAheadOfThePlayer) {
  ladder_fixture::replaceOpponentScores({1200, 1000, 800});
  ladder_fixture::setPlayer(1000);
  // Opponents with at least the player's score count as ahead. Here these are 1200 and 1000, which
  // makes the place 3.
  EXPECT_EQ(ranks()->findMyRank(), 3);
  const ModelArray list = ranks()->findByOrder();
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(static_cast<Rank*>(list.at(1))->getId(), 3) << "the opponent of equal score first";
  EXPECT_EQ(static_cast<Rank*>(list.at(2))->getId(), RankDao::kPlayerRowId);
  EXPECT_EQ(placesOf(list), range(1, 4));
}

TEST_F(RankDaoTest, AnEqualScoreAroundAPlayerFarDown) {
  ladderAround(29, 5);
  // Id 25 had 1060 and drops to the player's own 1000. It still counts as ahead, so the place
  // stays 30, and the window has to put that row before the player without losing or repeating
  // anyone.
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET score = 1000 WHERE id = 25");
  const ModelArray list = ranks()->findByOrder();
  EXPECT_EQ(ranks()->findMyRank(), 30);
  EXPECT_EQ(placeOfPlayer(list), 30);
  EXPECT_TRUE(descends(list, &Rank::getScore));
}

TEST_F(RankDaoTest, TheEndlessListAroundThePlayer) {
  // All power scores are 0, so only the endless scores can order this list. 39 opponents have 900
  // down to 862, the player has 500 and five more have 100 down to 96, which puts the player at
  // place 40 of 45.
  std::vector<Opponent> opponents;
  for (int i = 0; i < 39; ++i) opponents.push_back({i + 2, "e" + std::to_string(i), 0, 900 - i});
  for (int i = 0; i < 5; ++i) opponents.push_back({i + 50, "f" + std::to_string(i), 0, 100 - i});
  ladder_fixture::replaceOpponents(opponents);
  ladder_fixture::setPlayer(0, 500);
  const ModelArray list = ranks()->findEndlessRankList();
  EXPECT_EQ(ranks()->findMyEndLessRank(), 40);
  EXPECT_EQ(placeOfPlayer(list), 40);
  std::vector<int> places = range(1, 10);
  for (int place : range(30, 45)) places.push_back(place);
  EXPECT_EQ(placesOf(list), places);
  EXPECT_TRUE(descends(list, &Rank::getEndlessScore));
}

TEST_F(RankDaoTest, SingleValues) {
  ladder_fixture::replaceOpponentScores({700, 1500, 300});
  ladder_fixture::setPlayer(1000);
  EXPECT_EQ(ranks()->findMyRankScore(), 1000);
  EXPECT_EQ(ranks()->findTheFirstFightingForce(), 1500);
  EXPECT_EQ(ranks()->findScoreByRanking(1), 1500);
  // Looking up by place counts the player's own row: the order is 1500, 1000, 700, 300, so place 2
  // is the player.
  EXPECT_EQ(ranks()->findScoreByRanking(2), 1000);
  EXPECT_EQ(ranks()->findScoreByRanking(4), 300);
  EXPECT_EQ(ranks()->findScoreByRanking(5), -1) << "past the end";
  ladder_fixture::setPlayer(2000);
  EXPECT_EQ(ranks()->findTheFirstFightingForce(), 1500) << "the player is no opponent";
}

TEST_F(RankDaoTest, TheStrongestOpponentsByPowerAndByRating) {
  ladder_fixture::replaceOpponentScores({700, 1500, 300});
  ladder_fixture::setPlayer(5000);
  // The ratings become 20, 30 and 40 for the ids 2, 3 and 4. The weakest opponent by power is then
  // the best by rating, so a list sorted by the wrong column shows up.
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET PVPValue = 10 * id");
  const ModelArray power = ranks()->findPowerRankByRank(2);
  // The player has 5000 and would lead, but these lists hold opponents only and number them from 1
  // among themselves.
  ASSERT_EQ(power.size(), 2);
  EXPECT_EQ(static_cast<Rank*>(power.at(0))->getId(), 3);
  EXPECT_EQ(static_cast<Rank*>(power.at(1))->getId(), 2);
  EXPECT_EQ(placesOf(power), range(1, 2));
  const ModelArray rating = ranks()->findPVPRankByRank(5);
  ASSERT_EQ(rating.size(), 3) << "what exists when fewer are asked for";
  EXPECT_EQ(static_cast<Rank*>(rating.at(0))->getId(), 4);
  EXPECT_EQ(placesOf(rating), range(1, 3));
}

TEST_F(RankDaoTest, CheckNameLooksUpTheNameAsAValue) {
  ladder_fixture::replaceOpponents({{2, "Korvin", 500}, {3, "O'Hara", 400}});
  struct NameCase {
    const char* name;
    bool free;
  };
  // The comparison is exact: other capitals or a trailing space make another name. Quotes and
  // pieces of SQL are plain characters of the name and find nothing.
  const NameCase cases[] = {
      {"Korvin", false}, {"O'Hara", false},      {"korvin", true},
      {"Korvin ", true}, {"x' OR '1'='1", true}, {"'); DELETE FROM Rank; --", true},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ranks()->checkName(c.name), c.free);
  }
  // Two opponents and the player: the DELETE inside the last name was not carried out.
  EXPECT_EQ(ladder_fixture::rankValue("SELECT count(*) FROM Rank"), 3);
}

TEST_F(RankDaoTest, TheEntryAfterThePlayer) {
  ladder_fixture::replaceOpponentScores({1200, 900, 800});
  ladder_fixture::setPlayer(1000);
  Rank* next = ranks()->findLastRankInfo();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getId(), 3);
  EXPECT_EQ(next->getRank(), 3);

  // With 100 the player is below 800, the weakest opponent, so no row follows.
  ladder_fixture::setPlayer(100);
  EXPECT_EQ(ranks()->findLastRankInfo(), nullptr) << "the player's row is the last";

  // The player stays last by power but has 70 endless points against 50 for id 3, so the endless
  // order does have a next entry. The two orders are looked up separately.
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET endlessScore = 50 WHERE id = 3");
  ladder_fixture::setPlayer(100, 70);
  Rank* endless = ranks()->findEndLessLastRankInfo();
  ASSERT_NE(endless, nullptr);
  EXPECT_EQ(endless->getId(), 3);
}

TEST_F(RankDaoTest, TheRequestedListsAreKeptWithThePlaces) {
  // Korvin leads by power and Mira by endless score, with the player second in both, so a list
  // filled from the wrong column would start with the wrong name.
  ladder_fixture::replaceOpponents({{2, "Korvin", 1200, 40, 3}, {3, "Mira", 800, 90, 1}});
  ladder_fixture::setPlayer(1000, 60);
  int calls = 0;
  // The callback has to run before the request returns, since the lists and the counter are read
  // right after it.
  ranks()->requestRankList([&calls] { ++calls; });
  ASSERT_EQ(ranks()->getRankList().size(), 3u);
  EXPECT_EQ(ranks()->getMyRank(), 2);
  EXPECT_EQ(ranks()->getRankList()[0].getName(), "Korvin");
  EXPECT_EQ(ranks()->getRankList()[0].getScore(), 1200);
  EXPECT_EQ(ranks()->getRankList()[0].getTag(), 3) << "the VIP level";
  EXPECT_EQ(ranks()->getRankList()[2].getRank(), 3);

  ranks()->requestEndLessRankList([&calls] { ++calls; });
  ASSERT_EQ(ranks()->getEndLessRankList().size(), 3u);
  EXPECT_EQ(ranks()->getMyEndLessRank(), 2);
  EXPECT_EQ(ranks()->getEndLessRankList()[0].getName(), "Mira");
  EXPECT_EQ(ranks()->getEndLessRankList()[0].getScore(), 90);
  EXPECT_EQ(calls, 2);
  // A null callback is accepted, and the list is still filled again: three rows and not six.
  ranks()->requestRankList(nullptr);
  EXPECT_EQ(ranks()->getRankList().size(), 3u) << "filled afresh, not added to";
}

TEST_F(RankDaoTest, AMissingPlayerRowCountsEveryRow) {
  ladder_fixture::replaceOpponentScores({1200, 800});
  ladder_fixture::run(ladder_fixture::rankFile(), "DELETE FROM Rank WHERE id = 1");
  // With no row of its own the player has no place after the others, so the result is the number
  // of rows, 2, and not 3.
  EXPECT_EQ(ranks()->findMyRank(), 2);
  testing_support::expectErrorLog("the player's leaderboard row is missing");
  EXPECT_FALSE(ranks()->addScore(10));
  EXPECT_EQ(ladder_fixture::rankValue("SELECT count(*) FROM Rank"), 2) << "no row is made";
}

TEST_F(RankDaoTest, AddScoreSavesAndReportsTheNewScore) {
  ScoreReporter::registerPresenter(JniService::getInstance());
  engine::jni::JniHelper::getRecordingHost()->clearCalls();
  ladder_fixture::setPlayer(1000);
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET vipLevel = 4 WHERE id = 1");
  ASSERT_TRUE(ranks()->addScore(250));
  EXPECT_EQ(ladder_fixture::scoreOf(1), 1250);
  std::vector<std::string> reports;
  for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
    // Other calls to the host may be recorded too, and only the score reports are counted.
    if (call.method.methodName == "reportDScore")
      reports.push_back(call.text());
  }
  ASSERT_EQ(reports.size(), 1u);
  // The report carries the new total, 1250, and not the 250 that were added, together with the VIP
  // level stored in the row.
  EXPECT_NE(reports[0].find(" 1250 \"4\" \"1\""), std::string::npos) << reports[0];
  ScoreReporter::registerPresenter(nullptr);
}

TEST_F(RankDaoTest, AddScoreStopsAtTheLargestScore) {
  ladder_fixture::setPlayer(2147483000);
  // 2147483000 + 1000 is more than a 32-bit int can hold, so the sum has to stop at 2147483647
  // instead of wrapping to a negative score.
  ASSERT_TRUE(ranks()->addScore(1000));
  EXPECT_EQ(ladder_fixture::scoreOf(1), 2147483647);
}

TEST_F(RankDaoTest, TheEndlessScoreAndTheVipLevelAreWrittenAtOnce) {
  ASSERT_TRUE(ranks()->addEndLessScore(777));
  EXPECT_EQ(ladder_fixture::rankValue("SELECT endlessScore FROM Rank WHERE id = 1"), 777);
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1000, "BuyCount", true));
  ASSERT_TRUE(ranks()->updateVipLvl());
  // A level above 0 is needed here, as otherwise the next check would also pass on a row that was
  // not written.
  EXPECT_GT(VipDao::getInstance()->findMyVipLevel(), 0);
  EXPECT_EQ(ladder_fixture::rankValue("SELECT vipLevel FROM Rank WHERE id = 1"),
            VipDao::getInstance()->findMyVipLevel());
}

struct Date {
  int year;
  int month;
  int day;
};

// The weekly endless reset, on days of January 2024 (Monday the 1st) and around new year.
class EndlessSeasonTest : public RankDaoTest {
 protected:
  static DictionaryDao* dictionary() { return DictionaryDao::getInstance(); }
  // The local clock at noon of the day, which is also the game's (server) date; a reset the
  // network time finds due has run, as it has by the time anything reads the ladder.
  static void today(const char* date) {
    ASSERT_TRUE(GameClock::setFixedFromText(std::string(date) + " 12:00:00"));
    UiService::getInstance()->setTimeNetSuccess();
    // Waits out the work that the new date may have started, so that it cannot change the tables
    // while a test sets up its season.
    LadderDueWork::settle();
  }
  // The last Friday is kept as a day of the month only, and 0 means that none has been counted.
  static void storeSeason(const Date& date, int lastFriday) {
    ASSERT_TRUE(dictionary()->setValue(date.year, RankDao::kEndlessYearKey, true));
    ASSERT_TRUE(dictionary()->setValue(date.month, RankDao::kEndlessMonthKey, true));
    ASSERT_TRUE(dictionary()->setValue(date.day, RankDao::kEndlessDayKey, true));
    ASSERT_TRUE(dictionary()->setValue(lastFriday, RankDao::kEndlessFridayKey, true));
  }
  // A season in play: endless scores and tags, and every weekly reward claimed.
  static void playSeason() {
    // Adding the id gives every row a score other than 0, the player's included, so a row missed
    // by a reset can be seen.
    ladder_fixture::run(ladder_fixture::rankFile(),
                        "UPDATE Rank SET endlessScore = 100 + id, endlessNum = 3");
    for (int reward = 1; reward <= RankDao::kEndlessRewardCount; ++reward) {
      ASSERT_TRUE(dictionary()->setValue(
          1, RankDao::kEndlessRewardKeyPrefix + std::to_string(reward), true));
    }
  }
  static bool seasonWasReset() {
    const long long scored = ladder_fixture::rankValue(
        "SELECT count(*) FROM Rank WHERE endlessScore != 0 OR endlessNum != 0");
    // Each claimed reward is stored as 1, so the sum is 0 only when all of them have been given
    // back.
    int claimed = 0;
    for (int reward = 1; reward <= RankDao::kEndlessRewardCount; ++reward)
      claimed +=
          dictionary()->findIntValue(RankDao::kEndlessRewardKeyPrefix + std::to_string(reward));
    // A reset that cleared the scores but not the rewards, or the other way round, fails here even
    // though the result returned looks only at the scores.
    EXPECT_TRUE((scored == 0) == (claimed == 0)) << "scores and rewards go together";
    return scored == 0;
  }
  static void expectSeason(const Date& date, int lastFriday) {
    EXPECT_EQ(dictionary()->findIntValue(RankDao::kEndlessYearKey), date.year);
    EXPECT_EQ(dictionary()->findIntValue(RankDao::kEndlessMonthKey), date.month);
    EXPECT_EQ(dictionary()->findIntValue(RankDao::kEndlessDayKey), date.day);
    EXPECT_EQ(dictionary()->findIntValue(RankDao::kEndlessFridayKey), lastFriday);
  }
};

struct SeasonCase {
  const char* name;
  Date stored;  // year 0: never reset
  int lastFriday;
  const char* today;
  bool resets;
  Date storedAfter;
  int lastFridayAfter;
};

TEST_F(EndlessSeasonTest, TheFridayWalk) {
  // The walk goes from the stored date up to and including today and stops at the first Friday
  // whose day number is not the last one counted. From Monday 8 January with 5 counted, it stops
  // at the 12th even when today is 5 March, so weeks away make one reset and 12 is stored, not the
  // latest Friday. A reset stores today's date, while a walk that finds no Friday leaves
  // everything as it was.
  const SeasonCase cases[] = {
      {"first start", {0, 0, 0}, 0, "2024-01-02", true, {2024, 1, 2}, 0},
      {"Wednesday 3rd to Saturday 6th", {2024, 1, 3}, 0, "2024-01-06", true, {2024, 1, 6}, 5},
      {"Thursday 4th to Friday 5th", {2024, 1, 4}, 0, "2024-01-05", true, {2024, 1, 5}, 5},
      {"the Friday of the last reset", {2024, 1, 5}, 5, "2024-01-06", false, {2024, 1, 5}, 5},
      {"to the next Friday", {2024, 1, 5}, 5, "2024-01-12", true, {2024, 1, 12}, 12},
      {"Monday to Thursday", {2024, 1, 8}, 5, "2024-01-11", false, {2024, 1, 8}, 5},
      {"into February", {2024, 1, 30}, 26, "2024-02-03", true, {2024, 2, 3}, 2},
      {"into the new year", {2024, 12, 30}, 27, "2025-01-04", true, {2025, 1, 4}, 3},
      {"weeks away", {2024, 1, 8}, 5, "2024-03-05", true, {2024, 3, 5}, 12},
  };
  for (const SeasonCase& c : cases) {
    SCOPED_TRACE(c.name);
    today(c.today);
    // Stored after today(), so it replaces whatever a reset run by the new date has left behind.
    storeSeason(c.stored, c.lastFriday);
    playSeason();
    ranks()->UpdateEndLessRankList(false);
    EXPECT_EQ(seasonWasReset(), c.resets);
    expectSeason(c.storedAfter, c.lastFridayAfter);

    // Scores and claims are filled in again so that a second, unwanted reset would have something
    // to clear.
    playSeason();
    ranks()->UpdateEndLessRankList(false);
    EXPECT_FALSE(seasonWasReset()) << "a second call the same day changes nothing";
    expectSeason(c.storedAfter, c.lastFridayAfter);
  }
}

// A first start on a Friday is that Friday's reset: the next call that day must not reset
// the season again.
TEST_F(EndlessSeasonTest, AFirstStartOnAFridayResetsOnce) {
  today("2024-01-05");
  ranks()->UpdateEndLessRankList(false);
  // The first start on Tuesday the 2nd stores 0 as its last Friday. On a Friday the day itself has
  // to be stored, or the next walk would find the 5th as a new one.
  expectSeason({2024, 1, 5}, 5);
  playSeason();
  ranks()->UpdateEndLessRankList(false);
  EXPECT_FALSE(seasonWasReset());
  today("2024-01-12");
  ranks()->UpdateEndLessRankList(false);
  EXPECT_TRUE(seasonWasReset()) << "the next Friday";
}

TEST_F(EndlessSeasonTest, TheResetGrowsTheLadderALittle) {
  // Written before the date is taken, because today() may already run the reset that raises the
  // scores.
  ladder_fixture::replaceOpponentScores({1000});
  today("2024-01-02");
  ranks()->UpdateEndLessRankList(false);
  // An opponent of 1000 has to end between 1001 and 1009, so it grows, but by less than one
  // percent.
  EXPECT_GT(ladder_fixture::scoreOf(2), 1000);
  EXPECT_LT(ladder_fixture::scoreOf(2), 1010);
}

TEST_F(EndlessSeasonTest, NothingRunsWithoutTheServerDate) {
  // The fixture sets only the local clock. Without a call to today() there is no server date, and
  // so not even the first start is recorded.
  playSeason();
  ranks()->UpdateEndLessRankList(false);
  EXPECT_FALSE(seasonWasReset()) << "the server date is not known yet";
  expectSeason({0, 0, 0}, 0);
}

TEST_F(EndlessSeasonTest, NothingRunsWhileTheServerDateIsAnotherDay) {
  today("2024-01-05");
  storeSeason({2024, 1, 3}, 0);
  playSeason();
  // Moves the local clock alone, so the server date stays on the 5th. A Friday has passed since
  // the 3rd by either date, which leaves the mismatch as the only thing that holds the reset back.
  ASSERT_TRUE(GameClock::setFixedFromText("2024-01-06 12:00:00"));
  ranks()->UpdateEndLessRankList(false);
  EXPECT_FALSE(seasonWasReset());
  expectSeason({2024, 1, 3}, 0);
}

TEST_F(EndlessSeasonTest, AFailedResetIsTriedAgain) {
  today("2024-01-06");
  storeSeason({2024, 1, 3}, 0);
  playSeason();
  // Added after playSeason, which updates the same table and would be refused as well.
  ladder_fixture::run(ladder_fixture::rankFile(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON Rank"
                      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("the endless season could not be reset");
  ranks()->UpdateEndLessRankList(false);
  // The scores were refused, and the helper also checks that the rewards are still claimed, so the
  // reset is done whole or not at all.
  EXPECT_FALSE(seasonWasReset());
  ladder_fixture::run(ladder_fixture::rankFile(), "DROP TRIGGER refuse");
  // The failed attempt must not have stored the new date, or this walk would start on Saturday the
  // 6th and no longer meet the Friday.
  ranks()->UpdateEndLessRankList(false);
  EXPECT_TRUE(seasonWasReset()) << "the next call resets the season";
  expectSeason({2024, 1, 6}, 5);
}

}  // namespace
