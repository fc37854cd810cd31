// The activity chests: their states follow the points, the daily reset empties the daily chests
// and the weekly one (after a Sunday) the weekly points and roulette draws, and a claim records
// state 2 before it pays: once, never when the record is not saved, the chance item by its chance.
#include "Dao/ActivityRewardDao.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Model/Data/PlayerActive.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

// Records the goods shown, one entry a dialog.
class ShownGoods : public GoodsPresenter {
 public:
  // Stored as a map of one entry, so that a dialog for a single item compares in the same form as
  // a dialog for a list.
  void presentGoods(int goodsId, int count) override { shown.push_back({{goodsId, count}}); }
  void presentGoodsList(const std::map<int, int>& goods) override { shown.push_back(goods); }
  void presentWeapon(int, int) override {}
  void presentWingman(int) override {}

  // In the order the dialogs came. Two items shown one after the other give two entries, while
  // items shown together give one entry with two keys.
  std::vector<std::map<int, int>> shown;
};

class ActivityRewardDaoTest : public ::testing::Test {
 protected:
  // The clock starts on a Saturday, so the next day is a Sunday, which has to end before the
  // weekly reset is due.
  void SetUp() override {
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    GameRandom::seed(11);
    takeDay("2024-03-09 10:00:00");
  }
  void TearDown() override {
    // The presenter is a local of a test body and is gone by now. Dropping the pointer here, also
    // after a failed ASSERT, keeps the next test from calling a dead object.
    GoodsPresenter::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Moves the clock first and then reports the network time as received. A failed ASSERT leaves
  // only this helper, not the test that called it.
  static void takeDay(const char* moment) {
    ASSERT_TRUE(GameClock::setFixedFromText(moment));
    UiService::getInstance()->setTimeNetSuccess();
  }
  static int held(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }
  // Brings the amount to exactly count by adding the difference, which is negative when more is
  // held: with 60 held, a count of 20 adds -40.
  static void hold(int goodsId, int count) {
    GoodsDao::getInstance()->addGoods(goodsId, count - held(goodsId), false);
  }
  // Reads the table itself, so it shows what was saved whatever a row object in memory says. State
  // 0 is below the target, 1 claimable and 2 claimed.
  static int stateOf(int chestId) {
    return saveInt("SELECT state FROM PlayerActive WHERE id = " + std::to_string(chestId));
  }
  // The chest row as read from the save.
  static PlayerActive* chest(int chestId) {
    return static_cast<PlayerActive*>(DataBaseService::getInstance()->findUniqueByProperty(
        PlayerActive::CLAZZ, "id", chestId, nullptr, false));
  }
  static void setSave(const std::string& value, const char* key) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }

  // Day and week edges follow local time, so the zone is pinned. As a member it is set before
  // SetUp reads the first clock text.
  testing_support::ScopedTimeZone zone_{"UTC0"};
  ActivityRewardDao* dao = ActivityRewardDao::getInstance();
};

TEST_F(ActivityRewardDaoTest, AClaimedDailyChestIsBackBelowTargetTheNextDay) {
  dao->refreshActiveReward();  // the first run stores its time only
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue("last_login_time"),
            std::to_string(testing_support::localSeconds(2024, 3, 9, 10)));
  // Daily points also count for the week, 60 of each here, and adding them is enough to move the
  // chest's state from 0 to 1.
  GoodsDao::getInstance()->addGoods(GoodsDao::kDailyActivity, 60, false);
  ASSERT_EQ(stateOf(2), 1) << "the daily chest of 60";
  ASSERT_TRUE(dao->getActivityReward(chest(2)));
  ASSERT_EQ(stateOf(2), 2);

  takeDay("2024-03-10 08:00:00");  // Saturday to Sunday
  dao->refreshActiveReward();

  EXPECT_EQ(held(GoodsDao::kDailyActivity), 0);
  EXPECT_EQ(stateOf(2), 0);
  EXPECT_EQ(held(GoodsDao::kWeeklyActivity), 60) << "no week has passed";
  dao->refreshActiveReward();
  EXPECT_EQ(held(GoodsDao::kWeeklyActivity), 60) << "once a day";
}

// The week ends only once a Sunday is over. From Saturday to Sunday it still runs; from Sunday to
// Monday it has ended; from Wednesday the 6th to Wednesday the 13th, Sunday the 10th lies between.
// A clock set back clears the daily points but leaves the weekly ones.
TEST_F(ActivityRewardDaoTest, AWeekEndsWhenASundayHasPassedSinceTheLastRun) {
  struct Case {
    const char* lastRun;
    const char* today;
    bool weekly;
  };
  const Case cases[] = {
      {"2024-03-09 10:00:00", "2024-03-10 09:00:00", false},  // Saturday, Sunday
      {"2024-03-10 10:00:00", "2024-03-11 09:00:00", true},   // Sunday, Monday
      {"2024-03-05 10:00:00", "2024-03-09 09:00:00", false},  // Tuesday, Saturday
      {"2024-03-06 10:00:00", "2024-03-13 09:00:00", true},   // a week later
      {"2024-03-20 10:00:00", "2024-03-11 09:00:00", false},  // the clock was set back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lastRun) + " to " + c.today);
    // The clock stands at the last run only to turn its text into the seconds stored below;
    // takeDay then moves it to the day under test.
    ASSERT_TRUE(GameClock::setFixedFromText(c.lastRun));
    setSave(std::to_string(GameClock::currentSeconds()), "last_login_time");
    setSave("", "day_activity");
    hold(GoodsDao::kDailyActivity, 20);
    // Set after the daily points, because those raise the weekly ones too. In the first case the
    // 20 daily points bring the week to 20 and this adds 80; the other way round it would end at
    // 120.
    hold(GoodsDao::kWeeklyActivity, 100);
    setSave("5", "roulette_num");
    takeDay(c.today);

    dao->refreshActiveReward();

    EXPECT_EQ(held(GoodsDao::kDailyActivity), 0);
    EXPECT_EQ(held(GoodsDao::kWeeklyActivity), c.weekly ? 0 : 100);
    EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("roulette_num"), c.weekly ? 0 : 5);
  }
}

TEST_F(ActivityRewardDaoTest, AChestClaimedTwicePaysOnceAndShowsItsGoodsTogether) {
  ShownGoods shown;
  GoodsPresenter::registerPresenter(&shown);
  GoodsDao::getInstance()->addGoods(GoodsDao::kDailyActivity, 30, false);
  EXPECT_TRUE(dao->isTaskActivityCanReward());
  const int gold = PlayerService::getInstance()->getMoney();

  PlayerActive* row = chest(1);  // 1000 gold and a grenade at 30 points
  // A second read of the same chest while it is still claimable. Its claim comes after the first
  // one has paid, so the refusal has to hold for a row that was fetched too early.
  PlayerActive* readBefore = chest(1);
  EXPECT_TRUE(dao->getActivityReward(row));
  EXPECT_FALSE(dao->getActivityReward(row));
  EXPECT_FALSE(dao->getActivityReward(readBefore)) << "a row read before the claim";
  EXPECT_FALSE(dao->getActivityReward(chest(1))) << "a row read after it";

  EXPECT_EQ(PlayerService::getInstance()->getMoney() - gold, 1000);
  EXPECT_EQ(held(GoodsDao::kGrenade), 1);
  // One dialog with both items: goods 1 is the gold, 1000 of it, and goods 3 is the grenade.
  EXPECT_EQ(shown.shown, (std::vector<std::map<int, int>>{{{1, 1000}, {3, 1}}}));
  EXPECT_FALSE(dao->isTaskActivityCanReward());
  EXPECT_FALSE(dao->getActivityReward(chest(3))) << "a chest below its target";
}

TEST_F(ActivityRewardDaoTest, ATaskChestClaimIsReportedWithItsTarget) {
  AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  GoodsDao::getInstance()->addGoods(GoodsDao::kDailyActivity, 30, false);
  // Cleared after the points are added, so that the report found below can only come from the
  // claim.
  economy_test::clearHostCalls();
  EXPECT_TRUE(dao->getActivityReward(chest(1)));
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 401000 \"activity_task,30,,\""));
  // The checks above are EXPECTs, so this line is reached even when one fails; TearDown resets
  // only the goods presenter.
  AnalyticsReporter::registerPresenter(nullptr);
}

TEST_F(ActivityRewardDaoTest, AClaimWhoseRecordIsNotSavedPaysNothing) {
  GoodsDao::getInstance()->addGoods(GoodsDao::kDailyActivity, 30, false);
  const int gold = PlayerService::getInstance()->getMoney();
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved");
  // Refused only after the points have made the chest claimable. Set earlier, it would also block
  // the write of state 1, and the claim would fail for another reason.
  write_fixtures::refuseWrites("PlayerActive");

  PlayerActive* row = chest(1);
  EXPECT_FALSE(dao->getActivityReward(row));

  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  EXPECT_EQ(held(GoodsDao::kGrenade), 0);
  EXPECT_EQ(stateOf(1), 1);
  // The row in memory must agree with the save after the failure, so that the same object can be
  // claimed again.
  EXPECT_EQ(row->getState(), 1) << "still claimable";
}

TEST_F(ActivityRewardDaoTest, TheFourthItemOfATaskChestComesByItsChance) {
  // A grenade as the fourth item of chests that are claimable, at chances 0 and 1 (all), and of
  // a roulette chest, whose fourth item always comes.
  economy_test::runConfig(
      "INSERT INTO ActivityRewardInfo (id, type, target, itemId4, itemCount4, itemId4_pro) "
      "VALUES (50, 3, 1, 3, 1, 0), (51, 3, 1, 3, 1, 10000), (150, 100, 1, 3, 1, 0)");
  struct Case {
    int chest;
    int grenades;
  };
  // In 40 claims a chance of 0 never pays and one of 10000 pays each time. Chest 150 has chance 0
  // too but pays all 40, since the chance does not apply to its type 100.
  const Case cases[] = {{50, 0}, {51, 40}, {150, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chest);
    // The row is put in at state 1 directly, so these chests need no activity points.
    economy_test::runSave("INSERT INTO PlayerActive (id, activityRewardInfo_id, state) VALUES (" +
                          std::to_string(c.chest) + ", " + std::to_string(c.chest) + ", 1)");
    // The cases share one save, so grenades from earlier chests are still held: chest 150 starts
    // with the 40 that chest 51 paid.
    const int before = held(GoodsDao::kGrenade);
    for (int claim = 0; claim < 40; ++claim) {
      // Each claim leaves the chest at state 2, so it is set back to 1 and read anew; otherwise
      // the second claim would be refused.
      economy_test::runSave("UPDATE PlayerActive SET state = 1 WHERE id = " +
                            std::to_string(c.chest));
      ASSERT_TRUE(dao->getActivityReward(chest(c.chest)));
    }
    EXPECT_EQ(held(GoodsDao::kGrenade) - before, c.grenades);
  }
}

// Draws add up over calls: nine leave the chest of ten closed, and one more brings the total to 10
// and opens it.
TEST_F(ActivityRewardDaoTest, RouletteDrawsOpenTheRouletteChests) {
  EXPECT_TRUE(dao->addPlayerRouletteActive(9));
  EXPECT_FALSE(dao->isRouletteActivityCanReward());
  EXPECT_TRUE(dao->addPlayerRouletteActive(1));
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("roulette_num"), 10);
  EXPECT_EQ(stateOf(4), 1) << "the chest of ten draws";
  EXPECT_TRUE(dao->isRouletteActivityCanReward());
  EXPECT_EQ(dao->getPlayerRouletteActiveReward().size(), 5);
}

TEST_F(ActivityRewardDaoTest, RouletteDrawsWhoseChestStateIsRefusedAnswerFalse) {
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not all saved");
  write_fixtures::refuseWrites("PlayerActive");
  // Ten draws at once reach the chest's target, so its state has to be written, and that refused
  // write turns the answer to false.
  EXPECT_FALSE(dao->addPlayerRouletteActive(10)) << "the chest of ten draws is not saved";
  write_fixtures::allowWrites("PlayerActive");
}

// The seconds run to the next midnight and the days count the full days after it. Monday 10:00
// leaves 14 hours, 50400 seconds, and six days. Saturday at midnight is two days away but gives 1
// day and 86400 seconds, not 2 and 0.
TEST_F(ActivityRewardDaoTest, TheWeeklyCountdownEndsAtMondayMidnight) {
  struct Case {
    const char* now;
    int days;
    int seconds;
  };
  const Case cases[] = {
      {"2024-03-11 10:00:00", 6, 50400},  // Monday
      {"2024-03-17 23:00:00", 0, 3600},   // Sunday
      {"2024-03-16 00:00:00", 1, 86400},  // Saturday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    ASSERT_TRUE(GameClock::setFixedFromText(c.now));
    // Neither output can rightly be -1, so a value the call leaves unset fails the check.
    int days = -1;
    int seconds = -1;
    dao->getWeekRefreshTime(days, seconds);
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(seconds, c.seconds);
  }
}

}  // namespace
