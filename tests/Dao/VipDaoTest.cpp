// The VIP rules on the sample levels and on tables of the tests' own: the level from the total
// paid, the next target, the bonuses, the level rewards and the daily VIP-boss challenges.
//
// Sample levels (needCN / needEN): 1 at 6 / 1, 2 at 68 / 10, 3 at 198 / 30, 4 at 498 / 80,
// 5 at 998 / 150, 6 at 1998 / 300. Free challenges a day (bonus 6 / 100): level 1 one,
// level 2 two, level 3 two (250).
#include "Dao/VipDao.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/VipInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;

constexpr int kLanguageEnglish = 2;

class VipDaoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LanguageService::getInstance()->setLanguage(LanguageService::kChinese);
    engine::AutoreleasePool::getInstance()->clear();
  }

  static void pay(float total) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(total, "BuyCount", true));
  }
  // Sets the game clock and takes it as the network time, as the lobby's time check does.
  static void startDay(const char* localTime) {
    ASSERT_TRUE(GameClock::setFixedFromText(localTime));
    UiService::getInstance()->setTimeNetSuccess();
  }
  static int rows() { return saveInt("SELECT COUNT(*) FROM VipDekaronCount"); }
  static int rowsOf(int day) {
    return saveInt(
        "SELECT COUNT(*) FROM VipDekaronCount WHERE year = 2024 AND month = 3 AND day = " +
        std::to_string(day));
  }
  static int countOf(int day) {
    return saveInt("SELECT dCount FROM VipDekaronCount WHERE year = 2024 AND month = 3 AND day = " +
                   std::to_string(day));
  }
  static bool gateOpen() { return TimeUtil::todayIsDo(VipDao::kDekaronGateKey, false); }

  VipDao* dao = VipDao::getInstance();
};

// Levels, targets, bonuses ------------------------------------------------------------------

TEST_F(VipDaoTest, TheLevelIsTheHighestLevelWhoseNeedIsPaid) {
  // Rows out of level order, and English needs that do not grow with the level: the answer is
  // the highest level paid for, not the number of rows paid for nor the last row.
  runConfig("DELETE FROM VipInfo");
  runConfig(
      "INSERT INTO VipInfo (id, viplvl, needCN, needEN) VALUES (1, 3, 300, 30), (2, 1, 10, 1), "
      "(3, 4, 1000, 20), (4, 2, 100, 10)");
  struct Case {
    int language;
    float paid;
    int level;
  };
  const Case cases[] = {
      {LanguageService::kChinese, 0, 0},
      {LanguageService::kChinese, 9, 0},
      {LanguageService::kChinese, 99.9f, 1},
      {LanguageService::kChinese, 100, 2},
      {LanguageService::kChinese, 999, 3},
      {LanguageService::kChinese, 1000, 4},
      {kLanguageEnglish, 0, 0},
      {kLanguageEnglish, 10, 2},
      {kLanguageEnglish, 25, 4},
      {kLanguageEnglish, 3e38f, 4},  // a total beyond the int range still reads as paid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << ", paid " << c.paid);
    LanguageService::getInstance()->setLanguage(c.language);
    pay(c.paid);
    EXPECT_EQ(dao->findMyVipLevel(), c.level);
  }
}

TEST_F(VipDaoTest, TheNextTargetIsTheNextLevelsNeedOrTheLastRowsAtTheTop) {
  struct Case {
    int language;
    float paid;
    int target;
  };
  const Case cases[] = {
      {LanguageService::kChinese, 0, 6},
      {LanguageService::kChinese, 68, 198},
      {LanguageService::kChinese, 1998, 4998},
      {LanguageService::kChinese, 9998, 9998},  // level 8 is the top
      {kLanguageEnglish, 10, 30},
      {kLanguageEnglish, 300, 600},
      {kLanguageEnglish, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << ", paid " << c.paid);
    LanguageService::getInstance()->setLanguage(c.language);
    pay(c.paid);
    EXPECT_EQ(dao->needSumGem(), c.target);
    EXPECT_EQ(dao->nowGem(), static_cast<int>(c.paid));
  }
  ASSERT_NE(dao->findByLvL(8), nullptr);
  EXPECT_EQ(dao->findByLvL(8)->getVipLvL(), 8);
  EXPECT_EQ(dao->findByLvL(9), nullptr);
}

TEST_F(VipDaoTest, BonusesAreThoseOfThePlayersLevel) {
  struct Case {
    float paid;
    int attribute, value;
  };
  const Case cases[] = {
      {68, 2, 4},    {68, 4, 1}, {68, 5, 10}, {68, 6, 200}, {68, 3, 0},  // level 2; no bonus 3
      {198, 6, 250},                                                     // level 3
      {0, 6, 0},                                                         // level 0 has no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "paid " << c.paid << ", bonus " << c.attribute);
    pay(c.paid);
    EXPECT_EQ(dao->findAttributeById(c.attribute), c.value);
  }
}

TEST_F(VipDaoTest, EveryLevelReachedHasItsRewardUntilItIsClaimed) {
  DictionaryDao* keys = DictionaryDao::getInstance();
  pay(0);
  EXPECT_EQ(dao->canGetRewordsCount(), 0);
  EXPECT_FALSE(dao->isVipCanReward());

  pay(198);  // level 3
  EXPECT_EQ(dao->canGetRewordsCount(), 3);
  EXPECT_TRUE(dao->isVipCanReward());
  ASSERT_TRUE(keys->setValue(1, "vip1get", true));
  ASSERT_TRUE(keys->setValue(1, "vip3get", true));
  EXPECT_EQ(dao->canGetRewordsCount(), 1);
  EXPECT_TRUE(dao->isVipCanReward()) << "level 2 is still unclaimed";
  ASSERT_TRUE(keys->setValue(1, "vip2get", true));
  ASSERT_TRUE(keys->setValue(0, "vip4get", true));  // above the level: not counted
  EXPECT_EQ(dao->canGetRewordsCount(), 0);
  EXPECT_FALSE(dao->isVipCanReward());
}

// VIP-boss challenges -----------------------------------------------------------------------

TEST_F(VipDaoTest, FreeChallengesComeFirstThenEachPaidOneCostsTwentyMore) {
  pay(68);  // level 2: two free challenges
  startDay("2024-03-09 10:00:00");
  struct Step {
    int left, price;
  };
  const Step steps[] = {{2, 0}, {1, 0}, {0, 20}, {-1, 40}, {-2, 60}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.left << " left");
    EXPECT_EQ(dao->findDekaronCount(), step.left);
    EXPECT_EQ(dao->dekaronNeedDiamond(), step.price);
    EXPECT_TRUE(dao->dekaronBoss());
  }
  runSave("UPDATE VipDekaronCount SET dCount = -100");
  EXPECT_EQ(dao->dekaronNeedDiamond(), 999) << "the price is capped";
}

TEST_F(VipDaoTest, EachNewDayGetsOneRowHoweverOftenItIsAsked) {
  pay(68);
  startDay("2024-03-09 10:00:00");
  for (int look = 0; look < 3; ++look) EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 1);
  ASSERT_TRUE(dao->dekaronBoss());
  EXPECT_FALSE(gateOpen());

  // The next day the earlier row still holding a challenge is zeroed and the day gets its own.
  startDay("2024-03-10 09:00:00");
  for (int look = 0; look < 3; ++look) EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(countOf(9), 0);
  EXPECT_EQ(countOf(10), 2);
}

TEST_F(VipDaoTest, AChallengeNeedsTodaysRow) {
  pay(68);
  startDay("2024-03-09 10:00:00");
  EXPECT_FALSE(dao->dekaronBoss()) << "the day's row is made by the first look";
  EXPECT_EQ(rows(), 0);
}

TEST_F(VipDaoTest, WithoutAGameDateTheChallengesOfEveryRowAreSummed) {
  pay(68);
  runSave(
      "INSERT INTO VipDekaronCount (year, month, day, dCount) VALUES (2024, 3, 7, -1), "
      "(2024, 3, 8, 1), (2024, 3, 9, 2)");
  EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 3) << "no day is opened without a date";

  EXPECT_TRUE(dao->dekaronBoss());
  EXPECT_EQ(countOf(8), 0) << "the first row holding a challenge gives it";
  EXPECT_EQ(dao->findDekaronCount(), 1);
  EXPECT_EQ(dao->dekaronNeedDiamond(), 0);
}

TEST_F(VipDaoTest, ALevelUpReplacesTodaysChallenges) {
  pay(6);  // level 1: one free challenge
  startDay("2024-03-09 10:00:00");
  EXPECT_EQ(dao->findDekaronCount(), 1);
  ASSERT_TRUE(dao->dekaronBoss());
  ASSERT_TRUE(dao->dekaronBoss());
  EXPECT_EQ(dao->dekaronNeedDiamond(), 40);

  pay(68);  // level 2
  EXPECT_TRUE(dao->upVipAddDekaron());
  EXPECT_EQ(rowsOf(9), 1);
  EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 1);
}

TEST_F(VipDaoTest, ALevelUpBeforeTheFirstLookClosesTheDay) {
  pay(68);
  startDay("2024-03-09 10:00:00");
  EXPECT_TRUE(dao->upVipAddDekaron());
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 1);
}

// Failed writes ---------------------------------------------------------------------------

TEST_F(VipDaoTest, ADayWhoseRowIsNotSavedOpensAtTheNextLook) {
  pay(68);
  startDay("2024-03-09 10:00:00");
  EXPECT_EQ(dao->findDekaronCount(), 2);
  ASSERT_TRUE(dao->dekaronBoss());

  // The next day's row cannot be added: the zeroing of the earlier row is taken back with it.
  startDay("2024-03-10 09:00:00");
  runSave(
      "CREATE TRIGGER refuse_new_day BEFORE INSERT ON VipDekaronCount "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  testing_support::expectErrorLog("are not saved");
  testing_support::expectErrorLog("SQL step failed");
  EXPECT_EQ(dao->findDekaronCount(), 0);
  EXPECT_EQ(countOf(9), 1);
  EXPECT_TRUE(gateOpen()) << "the day is not marked as opened";

  runSave("DROP TRIGGER refuse_new_day");
  EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(countOf(9), 0);
  EXPECT_EQ(rows(), 2);
}

TEST_F(VipDaoTest, AChallengeThatIsNotSavedIsNotUsed) {
  pay(68);
  startDay("2024-03-09 10:00:00");
  EXPECT_EQ(dao->findDekaronCount(), 2);
  write_fixtures::refuseWrites("VipDekaronCount");
  testing_support::expectErrorLog("is not saved");
  testing_support::expectErrorLog("are not saved");
  testing_support::expectErrorLog("SQL step failed");

  EXPECT_FALSE(dao->dekaronBoss());
  EXPECT_FALSE(dao->upVipAddDekaron());

  write_fixtures::allowWrites("VipDekaronCount");
  EXPECT_EQ(dao->findDekaronCount(), 2);
  EXPECT_EQ(rows(), 1) << "the level-up's delete is taken back with its failed insert";
}

}  // namespace
