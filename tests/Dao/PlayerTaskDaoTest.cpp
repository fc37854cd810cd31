// The daily tasks: the day drawn by level and replayed by the seed, kept through the game day
// and drawn anew on the next, and claims that record before they pay: once, and never when the
// record is not saved.
#include "Dao/PlayerTaskDao.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

// Each test starts on the morning of 9 March 2024 with the game date already taken and a fixed
// seed, so the day's draw is repeatable.
class PlayerTaskDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    GameRandom::seed(7);
    takeDay("2024-03-09 10:00:00");
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Moves the clock to the moment and takes it as the network time, as the lobby does.
  static void takeDay(const char* moment) {
    ASSERT_TRUE(GameClock::setFixedFromText(moment));
    UiService::getInstance()->setTimeNetSuccess();
  }

  // The task ids of the save, in row order.
  static std::vector<int> storedTaskIds() {
    // Ordering by row id keeps the sequence in which the tasks were stored, so two draws can be
    // compared as whole vectors.
    std::vector<int> ids;
    for (ModelBase* record : DataBaseService::getInstance()->findByPropetries(
             PlayerTask::CLAZZ, "SELECT * FROM PlayerTask ORDER BY id", false)) {
      ids.push_back(static_cast<PlayerTask*>(record)->getTaskId());
    }
    return ids;
  }

  static int held(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }

  // Three claimable tasks of today, before the day is looked at: a month-card task (type 14), a
  // kill task (type 1) and a share task (type 8).
  static void claimableTasksOfToday() {
    // The date matches the day taken in SetUp. In isDo, 0 is still in progress, 1 can be claimed
    // and 2 has been claimed. Row 4 stands at 0 of 3 and serves as the task that must not pay.
    economy_test::runSave(
        "INSERT INTO PlayerTask (id, taskId, taskType, taskStype, target, jindu, isDo, year, "
        "month, day) VALUES (1, 8, 14, 0, 1, 1, 1, 2024, 3, 9), (2, 1, 1, 0, 50, 50, 1, 2024, 3, "
        "9), (3, 7, 8, 0, 1, 1, 1, 2024, 3, 9), (4, 2, 2, 0, 3, 0, 0, 2024, 3, 9)");
    // The rows already carry today's date, so this call keeps them instead of drawing a new day
    // over them.
    PlayerTaskDao::getInstance()->initTask();
  }

  // Members are built before SetUp runs, so the zone is in force when the first moment is parsed.
  // Without it, times such as 23:59 and 00:01 could fall on other days on a machine in another
  // zone.
  testing_support::ScopedTimeZone zone_{"UTC0"};
  PlayerTaskDao* dao = PlayerTaskDao::getInstance();
};

TEST_F(PlayerTaskDaoTest, TheDayHoldsOneTaskOfEachLevelStampedWithTheGameDate) {
  dao->initTask();

  // Checks the sample data first: with a level missing from TaskInfo, a count other than 12 below
  // would say nothing about the draw.
  const int levels = DataBaseService::getInstance()->findByAggregate(
      "SELECT count(DISTINCT taskLevel) FROM TaskInfo WHERE taskLevel BETWEEN 1 AND 12", true,
      false);
  ASSERT_EQ(levels, 12) << "the sample fills every level";
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask"), 12);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask WHERE year = 2024 AND month = 3 AND day = 9 "
                    "AND isDo = 0 AND jindu = 0"),
            12);
  const std::vector<int> ids = storedTaskIds();
  // The level is looked up in TaskInfo by task id. Twelve rows with twelve different levels leave
  // room for just one task of each.
  std::set<int> drawnLevels;
  for (int id : ids) {
    drawnLevels.insert(DataBaseService::getInstance()->findByAggregate(
        "SELECT taskLevel FROM TaskInfo WHERE id = " + std::to_string(id), true, false));
  }
  EXPECT_EQ(drawnLevels.size(), 12u) << "one task of each level";

  // The drawn day also has to reach TaskService, which hands out the list in its own order and not
  // by row id.
  const ModelArray* list = TaskService::getInstance()->getPlayTasks();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 12);
  EXPECT_EQ(static_cast<PlayerTask*>(list->front())->getTaskType(), 5)
      << "the weapon level-up task leads the list";
}

TEST_F(PlayerTaskDaoTest, NoWeaponLevelUpTaskOnceEveryWeaponIsFullyLevelled) {
  // Level 4 offers only the weapon level-up task.
  economy_test::runSave("UPDATE PlayerWeapons SET status = 1, level = 5");

  dao->initTask();

  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask"), 11);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask WHERE taskType = 5"), 0);
}

TEST_F(PlayerTaskDaoTest, TheDrawReplaysWithTheSameSeed) {
  GameRandom::seed(42);
  dao->initTask();
  const std::vector<int> first = storedTaskIds();

  // The stored day has to go first: initTask keeps tasks that carry today's date, so without this
  // the second draw would not take place and the comparison would prove nothing.
  ASSERT_TRUE(DataBaseService::getInstance()->delAll(PlayerTask::CLAZZ, false));
  GameRandom::seed(42);
  dao->initTask();

  EXPECT_EQ(storedTaskIds(), first);
}

TEST_F(PlayerTaskDaoTest, TheSameGameDayKeepsItsTasksAndTheNextDrawsAnew) {
  dao->initTask();
  // The claimed mark shows whether the day was kept, as a fresh draw stores its tasks with isDo 0.
  economy_test::runSave("UPDATE PlayerTask SET isDo = 2 WHERE id = 1");
  takeDay("2024-03-09 23:59:00");
  dao->initTask();
  EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = 1"), 2) << "the same day is kept";

  // Two minutes later, but past midnight, so it is the change of date that counts and not the time
  // gone by.
  takeDay("2024-03-10 00:01:00");
  dao->initTask();
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask"), 12);
  // Twelve rows in all and twelve of the 10th mean that the old day was replaced and not added to.
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask WHERE day = 10 AND isDo = 0"), 12);
  EXPECT_EQ(TaskService::getInstance()->getPlayTasks()->size(), 12);
}

TEST_F(PlayerTaskDaoTest, ClaimsPayTheirCurrencyAndActivityPoints) {
  struct Case {
    const char* what;
    int row;
    int amount;
    int points;
    int gold;
    int diamonds;
  };
  // The caller passes only an amount, and the type of the stored task decides the currency. Row 1
  // is of type 14, so its 20 go to diamonds and the gold stays as it was, while row 2 is of type 1
  // and pays 500 gold.
  const Case cases[] = {
      {"a month-card task pays diamonds", 1, 20, 10, 0, 20},
      {"a kill task pays gold", 2, 500, 10, 500, 0},
      {"a share task pays diamonds", 3, 30, 5, 0, 30},
  };
  claimableTasksOfToday();
  PlayerService* player = PlayerService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Balances are read anew for every claim, because the cases share one player and the earlier
    // payments stay.
    const int gold = player->getMoney();
    const int diamonds = player->getDiamond();
    const int daily = held(GoodsDao::kDailyActivity);
    const int weekly = held(GoodsDao::kWeeklyActivity);

    EXPECT_TRUE(dao->CompleteTask(c.row, c.amount, c.points));

    EXPECT_EQ(player->getMoney() - gold, c.gold);
    EXPECT_EQ(player->getDiamond() - diamonds, c.diamonds);
    EXPECT_EQ(held(GoodsDao::kDailyActivity) - daily, c.points);
    EXPECT_EQ(held(GoodsDao::kWeeklyActivity) - weekly, c.points) << "daily points count weekly";
    EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = " + std::to_string(c.row)), 2);
  }
  // The three claimable rows are at 2 by now and row 4 is still in progress, so nothing waits to
  // be claimed.
  EXPECT_FALSE(dao->isTaskComplete());
}

TEST_F(PlayerTaskDaoTest, OnlyAClaimableTaskPaysAndOnlyOnce) {
  claimableTasksOfToday();
  EXPECT_TRUE(dao->isTaskComplete());
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();

  EXPECT_TRUE(dao->CompleteTask(1, 20, 10));
  EXPECT_FALSE(dao->CompleteTask(1, 20, 10)) << "claimed already";
  EXPECT_FALSE(dao->CompleteTask(4, 800, 15)) << "still in progress";
  EXPECT_FALSE(dao->CompleteTask(99, 800, 15)) << "not today's";

  // Four claims were tried and one paid. The repeated one would have made this 40, and the other
  // two would have added 800 each.
  EXPECT_EQ(player->getDiamond() - diamonds, 20);
  EXPECT_EQ(held(GoodsDao::kDailyActivity), 10);
  EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = 4"), 0);
}

TEST_F(PlayerTaskDaoTest, ADiamondTaskReportsItsDiamondsUnderTheTaskSource) {
  claimableTasksOfToday();
  // Reports reach the recorded host calls only through a registered presenter. The calls are
  // cleared afterwards so that the one found below belongs to this claim.
  AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  economy_test::clearHostCalls();
  EXPECT_TRUE(dao->CompleteTask(1, 20, 10));
  EXPECT_TRUE(economy_test::analyticsReceived("onEvent 3 \"20\" 2"));
  // The registration is global, so it is taken back for the tests that follow.
  AnalyticsReporter::registerPresenter(nullptr);
}

TEST_F(PlayerTaskDaoTest, AClaimWhoseRecordIsNotSavedPaysNothing) {
  claimableTasksOfToday();
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved");
  // Only the task table refuses writes, and the currency and the activity points could still be
  // saved. Unchanged balances therefore show that the claim is recorded before anything is paid.
  write_fixtures::refuseWrites("PlayerTask");

  EXPECT_FALSE(dao->CompleteTask(1, 20, 10));

  EXPECT_EQ(player->getDiamond(), diamonds);
  EXPECT_EQ(held(GoodsDao::kDailyActivity), 0);
  // The task stays at 1, so the failed claim can be repeated and its reward is not lost.
  EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = 1"), 1);
  write_fixtures::allowWrites("PlayerTask");
  EXPECT_TRUE(dao->CompleteTask(1, 20, 10)) << "the task is still claimable";
  // Measured from before the failed attempt: 20 in all, so the two calls together paid once.
  EXPECT_EQ(player->getDiamond() - diamonds, 20);
}

// Stands outside the fixture on purpose, because its SetUp would take a game date. The list handed
// out must be empty but not null.
TEST(PlayerTaskDaoWithoutDateTest, NoDayIsDrawnBeforeTheGameDateIsKnown) {
  PlayerTaskDao* dao = PlayerTaskDao::getInstance();

  EXPECT_TRUE(dao->findPlayerTaskByCurrent().empty());

  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTask"), 0);
  ASSERT_NE(TaskService::getInstance()->getPlayTasks(), nullptr);
  EXPECT_TRUE(TaskService::getInstance()->getPlayTasks()->empty());
}

}  // namespace
