// The monthly sign-in on the sample rewards with a fixed device clock: the reward row of each
// sign-in, the VIP doubling, make-ups and their prices, the make-up state, and what a refused
// write leaves (nothing paid, nothing granted).
#include "Dao/PlayerLoginDao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// The VIP levels of the sample package by the money paid ("BuyCount", language 1).
constexpr float kVip0 = 0.0f;
constexpr float kVip1 = 6.0f;
constexpr float kVip3 = 198.0f;

// The members are built before SetUp() runs, so the time zone is already UTC when a test turns a
// calendar day into seconds.
class PlayerLoginDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dao = PlayerLoginDao::getInstance();
    player = PlayerService::getInstance();
    // Host calls recorded earlier are dropped, so that analytics() holds only what the test itself
    // causes.
    economy_test::clearHostCalls();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The device clock stands at noon of the day.
  static void today(int year, int month, int day) {
    // localSeconds() answers seconds and the clock takes milliseconds. A test moves to another day
    // by calling this again.
    GameClock::setFixedMillis(testing_support::localSeconds(year, month, day, 12) * 1000);
  }
  // A sign-in row already in the save.
  static void signedIn(int year, int month, int day, int rewardId, int signType = 0) {
    // The row goes straight into the table, so nothing is paid for it. signType 0 is a sign-in and
    // 1 a make-up; rewardId need not match the day.
    runSave("INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) VALUES (" +
            std::to_string(rewardId) + ", " + std::to_string(year) + ", " + std::to_string(month) +
            ", " + std::to_string(day) + ", " + std::to_string(signType) + ")");
  }
  // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
  // failure leaves the helper but not the test.
  static void paid(float buyCount) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(buyCount, "BuyCount", true));
  }
  // The default condition "1" is true for each row and so counts the whole table.
  static int rows(const std::string& where = "1") {
    return saveInt("SELECT count(*) FROM PlayerLoginRewords WHERE " + where);
  }

  testing_support::ScopedTimeZone zone{"UTC0"};
  PlayerLoginDao* dao = nullptr;
  PlayerService* player = nullptr;
  economy_test::HostAnalytics hostAnalytics;
  testing_support::RecordingPresenters presented;
};

TEST_F(PlayerLoginDaoTest, TheFirstSignInOfAMonthPaysRowOneAndASecondOnTheSameDayNothing) {
  // The newest row holds reward 31 but belongs to January. February has to begin again at row 1
  // instead of going on to 32.
  signedIn(2026, 1, 31, 31);
  today(2026, 2, 1);
  ASSERT_TRUE(dao->canGetToday());
  const int gold = player->getMoney();

  EXPECT_TRUE(dao->Receive());
  EXPECT_EQ(player->getMoney(), gold + 1000) << "row 1 pays 1000 gold";
  EXPECT_EQ(rows("year = 2026 AND month = 2 AND day = 1 AND loginInfoId = 1 AND gType = 0"), 1);
  EXPECT_EQ(dao->alreadyGetCount(), 1);
  EXPECT_FALSE(dao->canGetToday());
  EXPECT_EQ(economy_test::analytics().back(), "onEventNew 320000 \"sign_in_type,1,,\"");

  EXPECT_FALSE(dao->Receive()) << "today is signed already";
  EXPECT_EQ(player->getMoney(), gold + 1000);
  EXPECT_EQ(rows(), 2);
  // One goods call after two Receive() calls: the refused one presented nothing.
  EXPECT_EQ(presented.goodsCalls(), std::vector<std::string>{testing_support::goodsCall(1, 1000)});
}

TEST_F(PlayerLoginDaoTest, TheMonthsNextRowIsPaidAndWrapsAfterTheMonthsLastDay) {
  struct Case {
    const char* what;
    int newestReward;  // 0: no sign-in this month yet
    int expectedReward;
  } cases[] = {
      {"first of the month", 0, 1},
      {"day 8 after 7", 7, 8},
      {"after the last day of a 28-day February", 28, 1},
  };
  for (const Case& c : cases) {
    runSave("DELETE FROM PlayerLoginRewords");
    if (c.newestReward != 0)
      signedIn(2026, 2, 1, c.newestReward);
    // The earlier row lies on day 1 and today is the 20th, so the reward follows the newest row's
    // id and not the date: after 7 comes 8, not 20. After 28 February wraps to 1.
    today(2026, 2, 20);
    EXPECT_TRUE(dao->Receive()) << c.what;
    // Day 20 selects the row just written, since the prepared one is on day 1.
    EXPECT_EQ(saveInt("SELECT loginInfoId FROM PlayerLoginRewords WHERE day = 20"),
              c.expectedReward)
        << c.what;
  }
}

TEST_F(PlayerLoginDaoTest, AVipPlayerOfTheRowsLevelIsPaidDouble) {
  struct Case {
    const char* what;
    float buyCount;
    int rewardDay;  // row 1: 1000 gold, never doubled; row 8: 500 gold from VIP 2
    int expectedGold;
  } cases[] = {
      {"VIP 3 on a VIP 2 row", kVip3, 8, 1000},
      {"VIP 1 on a VIP 2 row", kVip1, 8, 500},
      {"no VIP on a VIP 2 row", kVip0, 8, 500},
      {"VIP 3 on a row of VIP level 0", kVip3, 1, 1000},
  };
  for (const Case& c : cases) {
    runSave("DELETE FROM PlayerLoginRewords");
    // Receive() picks the row after the newest, so row 8 is reached by storing row 7 on the day
    // before. Row 1 needs an empty table.
    if (c.rewardDay > 1)
      signedIn(2026, 3, c.rewardDay - 1, c.rewardDay - 1);
    paid(c.buyCount);
    today(2026, 3, c.rewardDay);
    const int gold = player->getMoney();
    ASSERT_TRUE(dao->Receive()) << c.what;
    // Row 8 gives 500 gold, doubled to 1000 for VIP 3. The last case also expects 1000, but there
    // it is row 1's plain amount.
    EXPECT_EQ(player->getMoney() - gold, c.expectedGold) << c.what;
  }
}

TEST_F(PlayerLoginDaoTest, AMissingFirstRowShowsTheTimeErrorAndSignsNothing) {
  // With no sign-in this month the next reward is row 1, so removing it leaves Receive() nothing
  // to pay.
  economy_test::runConfig("DELETE FROM LoginRewordsInfo WHERE id = 1");
  today(2026, 2, 1);
  const int gold = player->getMoney();

  EXPECT_FALSE(dao->Receive());

  EXPECT_EQ(presented.lastMessage(),
            DictionaryDao::getInstance()->findInfoStringValue("NET_TIME_ERROR"));
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(player->getMoney(), gold);
}

TEST_F(PlayerLoginDaoTest, TheSignInKeepsToTheDeviceDateWhenTheNetworkDateLags) {
  today(2026, 3, 4);
  // This has to come before the clock moves, so that the network date is taken on the 4th and lags
  // a day behind afterwards.
  UiService::getInstance()->setTimeNetSuccess();
  ASSERT_TRUE(dao->Receive());
  GameClock::advanceMillis(24 * 3600 * 1000LL);  // the network date still says the 4th

  EXPECT_TRUE(dao->canGetToday());
  EXPECT_TRUE(dao->Receive());
  // Reward 2 falls on day 5 because rewards count sign-ins, not days. Five days less two rows
  // leaves the three missed days checked below.
  EXPECT_EQ(rows("year = 2026 AND month = 3 AND day = 5 AND loginInfoId = 2"), 1);
  EXPECT_EQ(dao->alreadyGetCount(), 2);
  EXPECT_EQ(dao->buQianTimes(), 3) << "days 1 to 3";
}

TEST_F(PlayerLoginDaoTest, MakeUpPricesRiseByTenAfterEveryFiveMakeUps) {
  struct Case {
    int madeUp;
    // The values fit 40 + 10 * (madeUp / 5) in whole numbers: 9 / 5 is 1 and gives 50, 10 / 5 is 2
    // and gives 60.
    int expectedPrice;
  } cases[] = {{0, 40}, {4, 40}, {5, 50}, {9, 50}, {10, 60}};
  // Rewards in grenades instead of diamonds, so the diamonds change by the price alone.
  economy_test::runConfig("UPDATE LoginRewordsInfo SET gid = 3 WHERE gid = 2");
  for (const Case& c : cases) {
    runSave("DELETE FROM PlayerLoginRewords");
    today(2026, 3, 20);
    // The make-ups take rewards 1 to madeUp, all dated today. The plain sign-in after them is
    // needed too, because a make-up is refused while today is unsigned.
    for (int i = 0; i < c.madeUp; ++i) signedIn(2026, 3, 20, i + 1, 1);
    signedIn(2026, 3, 20, c.madeUp + 1);
    EXPECT_EQ(dao->getBuQianCount(), c.madeUp + 1);
    const int diamonds = player->getDiamond();

    EXPECT_EQ(dao->buQian(), PlayerLoginDao::kMadeUp) << c.madeUp << " made up";

    EXPECT_EQ(diamonds - player->getDiamond(), c.expectedPrice) << c.madeUp << " made up";
    EXPECT_EQ(rows("gType = 1"), c.madeUp + 1);
  }
}

TEST_F(PlayerLoginDaoTest, AMakeUpPaysTheRowAfterTheNewestAndCountsAsMissedNoMore) {
  today(2026, 3, 4);
  signedIn(2026, 3, 4, 1);  // days 1 to 3 missed
  ASSERT_EQ(dao->buQianTimes(), 3);
  const int diamonds = player->getDiamond();
  const int grenades = GoodsDao::getInstance()->getPlayerPropsNumById(3);

  ASSERT_EQ(dao->buQian(), PlayerLoginDao::kMadeUp);

  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(3), grenades + 2) << "row 2: grenades";
  EXPECT_EQ(player->getDiamond(), diamonds - 40);
  // The make-up is stored under today's date, not under the day it stands for. It still lowers the
  // missed days, from 4 - 1 = 3 to 4 - 2 = 2.
  EXPECT_EQ(rows("loginInfoId = 2 AND gType = 1 AND day = 4"), 1);
  EXPECT_EQ(dao->buQianTimes(), 2);
  const std::vector<std::string> events = economy_test::analytics();
  // The event is looked for anywhere in the list, so the test does not depend on its place among
  // the other host calls.
  EXPECT_NE(std::find(events.begin(), events.end(), "onEventNew 320000 \"sign_in_type,2,,\""),
            events.end());
}

TEST_F(PlayerLoginDaoTest, TheMakeUpStateByCase) {
  struct Case {
    const char* what;
    std::vector<int> signedDays;  // days of March signed, in order
    // 39 is one below the 40 diamonds of the month's first make-up, which makes it the highest
    // balance that cannot pay.
    int diamonds;
    int expected;
    bool warned;
  } cases[] = {
      {"today not signed", {1}, 1000, PlayerLoginDao::kNotSignedToday, false},
      {"nothing missed", {1, 2, 3, 4}, 1000, PlayerLoginDao::kNothingMissed, false},
      {"missed and affordable", {4}, 1000, PlayerLoginDao::kMadeUp, false},
      {"missed and short of diamonds", {4}, 39, PlayerLoginDao::kCannotPay, true},
  };
  for (const Case& c : cases) {
    runSave("DELETE FROM PlayerLoginRewords");
    today(2026, 3, 4);
    int reward = 1;
    // Rewards are numbered in the order of the list, whatever the day: with only day 4 signed,
    // that row holds reward 1 and three days are missed.
    for (int day : c.signedDays) signedIn(2026, 3, day, reward++);
    // addDiamond() takes a change and not a new balance, so going from 1000 to 39 adds -961.
    ASSERT_TRUE(player->addDiamond(c.diamonds - player->getDiamond(), true));
    // Messages of the case before are dropped, so the count below belongs to getBuQianState()
    // alone.
    presented.clear();

    // From this method kMadeUp means that a make-up is possible; buQian() answers the same value
    // once it has made one.
    EXPECT_EQ(dao->getBuQianState(), c.expected) << c.what;
    EXPECT_EQ(presented.messages().size(), c.warned ? 1u : 0u) << c.what;
  }
}

TEST_F(PlayerLoginDaoTest, AMakeUpWhoseRowIsRefusedPaysAndGrantsNothing) {
  today(2026, 3, 4);
  signedIn(2026, 3, 4, 1);
  ASSERT_EQ(dao->getBuQianState(), PlayerLoginDao::kMadeUp);
  const int diamonds = player->getDiamond();
  const int grenades = GoodsDao::getInstance()->getPlayerPropsNumById(3);
  // The expected errors are announced before the calls that log them.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not saved; nothing is paid");
  // Writes are refused only from here on, because the sign-in row above still had to be stored.
  write_fixtures::refuseWrites("PlayerLoginRewords");

  EXPECT_EQ(dao->buQian(), PlayerLoginDao::kNoReward);
  EXPECT_FALSE(dao->Receive()) << "signed already";

  EXPECT_EQ(player->getDiamond(), diamonds);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(3), grenades);
  // The one row left is the prepared sign-in.
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(presented.goodsCalls().empty());
}

TEST_F(PlayerLoginDaoTest, ASignInWhoseRowIsRefusedGrantsNothing) {
  today(2026, 3, 4);
  const int gold = player->getMoney();
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not saved; nothing is paid");
  write_fixtures::refuseWrites("PlayerLoginRewords");

  EXPECT_FALSE(dao->Receive());

  EXPECT_EQ(player->getMoney(), gold);
  // No row was stored, so the day stays open and the player can sign in again later.
  EXPECT_TRUE(dao->canGetToday());
  EXPECT_TRUE(presented.goodsCalls().empty());
}

TEST_F(PlayerLoginDaoTest, AMakeUpWhosePriceIsRefusedTakesItsRowBack) {
  today(2026, 3, 4);
  signedIn(2026, 3, 4, 1);
  ASSERT_EQ(dao->getBuQianState(), PlayerLoginDao::kMadeUp);  // reads every key it needs
  const int grenades = GoodsDao::getInstance()->getPlayerPropsNumById(3);
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("diamond balance");
  testing_support::expectErrorLog("the grant is not saved");
  // Only the table that takes the price is closed. The make-up row itself can still be written, so
  // buQian() has to delete it again when the payment fails.
  write_fixtures::refuseWrites("NavicatDictionary");

  EXPECT_EQ(dao->buQian(), PlayerLoginDao::kNoReward);

  EXPECT_EQ(rows(), 1) << "the make-up row is taken back";
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(3), grenades);
}

TEST_F(PlayerLoginDaoTest, WithCodeType3TheFifthMakeUpCosts4000Gold) {
  ASSERT_TRUE(testing_support::useProperties("code_type=3\nbuy_ios_jailbreak=0\n"));
  today(2026, 3, 20);
  // Four make-ups and today's sign-in are stored, so the next make-up is the month's fifth.
  for (int i = 0; i < 4; ++i) signedIn(2026, 3, 20, i + 1, 1);
  signedIn(2026, 3, 20, 5);
  ASSERT_TRUE(player->addMoney(5000 - player->getMoney(), true));
  const int diamonds = player->getDiamond();

  EXPECT_EQ(dao->buQian(), PlayerLoginDao::kMadeUp);

  // 5000 - 4000 = 1000. Gold and diamonds show no other change, so the price is taken in gold and
  // the row reached here grants neither.
  EXPECT_EQ(player->getMoney(), 1000);
  EXPECT_EQ(player->getDiamond(), diamonds);
  // The balance becomes 3999, one below the price just paid.
  ASSERT_TRUE(player->addMoney(-player->getMoney() + 3999, true));
  EXPECT_EQ(dao->getBuQianState(), PlayerLoginDao::kCannotPay);
  EXPECT_EQ(presented.lastMessage(),
            DictionaryDao::getInstance()->findInfoStringValue("NEEDMONEY"));
}

TEST_F(PlayerLoginDaoTest, TheSecondListStartsEachMonthAtRow1001) {
  // These properties select the second reward list, whose ids lie above 1000.
  ASSERT_TRUE(testing_support::useProperties("code_type=0\nbuy_ios_jailbreak=1\n"));
  today(2026, 3, 1);
  const int gold = player->getMoney();

  ASSERT_TRUE(dao->Receive());
  today(2026, 3, 2);
  ASSERT_TRUE(dao->Receive());

  // Two sign-ins raise the gold by row 1001's amount only, so row 1002 pays no gold.
  EXPECT_EQ(player->getMoney(), gold + 2000) << "row 1001: 2000 gold";
  EXPECT_EQ(rows("loginInfoId = 1001 AND day = 1"), 1);
  EXPECT_EQ(rows("loginInfoId = 1002 AND day = 2"), 1);
  const ModelArray screen = dao->findAll();
  // An empty list would let the loop below pass without checking a single row.
  ASSERT_FALSE(screen.empty());
  for (ModelBase* row : screen) EXPECT_GT(static_cast<LoginRewordsInfo*>(row)->getId(), 1000);
}

}  // namespace
