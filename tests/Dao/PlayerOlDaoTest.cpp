// The online-time steps of a day with a fixed clock: counting up to a step's need, the stop
// while a reached step waits for its claim, claims (once each, paid only when recorded) and
// the diamonds of steps 4 and 5.
#include "Dao/PlayerOlDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/OnLineRewordsInfoDao.h"
#include "Model/Data/PlayerOnLine.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

class PlayerOlDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At 09:00 the waits of up to half an hour stay within 4 March, and a wait of 24 hours lands
    // on the same hour of the 5th.
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 4, 9) * 1000);
    dao = PlayerOlDao::getInstance();
    player = PlayerService::getInstance();
    // The player service's start made today's step 1; each case starts from the day it names.
    economy_test::runSave("DELETE FROM PlayerOnLine");
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // A negative wait turns the clock back. The LL suffix makes the product 64 bits wide.
  static void wait(int seconds) { GameClock::advanceMillis(seconds * 1000LL); }
  // The query names the step but no date, so it suits a table that holds a single day.
  static int storedSeconds(int step) {
    return saveInt("SELECT onlineTime FROM PlayerOnLine WHERE getIdx = " + std::to_string(step));
  }

  testing_support::ScopedTimeZone zone{"UTC0"};
  PlayerOlDao* dao = nullptr;
  PlayerService* player = nullptr;
  testing_support::RecordingPresenters presented;
};

TEST_F(PlayerOlDaoTest, TheLookupsReadTheSampleSteps) {
  OnLineRewordsInfoDao* steps = OnLineRewordsInfoDao::getInstance();
  EXPECT_EQ(steps->getMaxReword(), 5);
  EXPECT_EQ(steps->findAll().size(), 5);
  EXPECT_EQ(steps->getDataById(9), nullptr);
  EXPECT_EQ(dao->rewordsCount(1), 500);
  // With no row for today there is no current step, and the answer is -1.
  EXPECT_EQ(dao->getAlreadyCount(), -1);
}

TEST_F(PlayerOlDaoTest, AStepCountsUpToItsNeedAndStopsUntilItIsClaimed) {
  dao->initOnLineTime();
  ASSERT_EQ(dao->getAlreadyCount(), 1);
  struct Step {
    const char* what;
    int waitSeconds;
    int expectedCounted;
    bool claimable;
  } steps[] = {
      {"counting", 100, 100, false},
      {"the device clock set back counts nothing", -1000, 100, false},
      {"passing the need of 300 s", 1250, 300, true},
      {"reached and unclaimed: no more counting", 500, 300, true},
  };
  // The cases share one running count, and each waits on from the clock the last one left. It goes
  // to 100, stays there while the clock is set back, then passes the need and is held at 300.
  for (const Step& s : steps) {
    wait(s.waitSeconds);
    EXPECT_EQ(dao->SurplusTime(), s.expectedCounted) << s.what;
    EXPECT_EQ(dao->isCanReward(), s.claimable) << s.what;
  }
  EXPECT_FALSE(dao->canUpdateOnLine());
  // The stored value is capped as well, so the surplus does not reach the table.
  EXPECT_EQ(storedSeconds(1), 300);

  const int gold = player->getMoney();
  EXPECT_TRUE(dao->receiveRewords(1));
  EXPECT_FALSE(dao->receiveRewords(1)) << "a step is paid once";
  EXPECT_EQ(player->getMoney(), gold + 500);
  EXPECT_EQ(presented.goodsCalls(), std::vector<std::string>{testing_support::goodsCall(1, 500)});

  // This row starts step 2. Its count begins at 0, and none of the time spent waiting for step 1's
  // claim is carried over.
  dao->addLog(2, 0);
  EXPECT_EQ(dao->getAlreadyCount(), 2);
  wait(60);
  EXPECT_EQ(dao->SurplusTime(), 60);
  EXPECT_TRUE(dao->canUpdateOnLine());
}

TEST_F(PlayerOlDaoTest, WithoutARowTodayCountingStartsAtStepOne) {
  // The call answers -1 because there is nothing to count yet, but it also creates the row of step
  // 1, which the next line finds.
  EXPECT_EQ(dao->SurplusTime(), -1);
  EXPECT_EQ(dao->getAlreadyCount(), 1);
  wait(24 * 3600);  // the next device day has no row yet
  EXPECT_EQ(dao->getAlreadyCount(), -1);
  EXPECT_FALSE(dao->receiveRewords(1)) << "no row of the step today";
}

TEST_F(PlayerOlDaoTest, StepsFourAndFivePayTheOnlineSwitchesInDiamonds) {
  // Step 4's switch is set; step 5's is not (it answers 0), so its reward is paid.
  economy_test::runConfig("UPDATE SwitchsInfo SET switchs = '45' WHERE id = 4001");
  // With the row gone the switch answers 0, and step 5 falls back to the 35 set in olRewords
  // below; step 4 takes its 45 from the switch.
  economy_test::runConfig("DELETE FROM SwitchsInfo WHERE id = 4002");
  economy_test::runConfig("UPDATE OnLineRewordsInfo SET olRewords = 35 WHERE id = 5");
  struct Case {
    int step;
    int expectedDiamonds;
  } cases[] = {{4, 45}, {5, 35}};
  for (const Case& c : cases) {
    // receiveRewords() needs a row of the step for today. The clock does not have to move between
    // adding that row and claiming it.
    dao->addLog(c.step, 0);
    const int diamonds = player->getDiamond();
    const int gold = player->getMoney();
    EXPECT_TRUE(dao->receiveRewords(c.step));
    EXPECT_EQ(player->getDiamond() - diamonds, c.expectedDiamonds) << "step " << c.step;
    EXPECT_EQ(player->getMoney(), gold) << "step " << c.step;
  }
}

TEST_F(PlayerOlDaoTest, AClaimWhoseWriteIsRefusedPaysNothing) {
  dao->initOnLineTime();
  // Exactly 300 s is enough: the step is reached at its need, not one second past it.
  wait(300);
  ASSERT_TRUE(dao->isCanReward());
  const int gold = player->getMoney();
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved; nothing is paid");
  write_fixtures::refuseWrites("PlayerOnLine");

  EXPECT_FALSE(dao->receiveRewords(1));

  EXPECT_EQ(player->getMoney(), gold);
  // The claim mark stays 0, so the refused claim has not used up the reward.
  EXPECT_EQ(saveInt("SELECT isget FROM PlayerOnLine WHERE getIdx = 1"), 0);
  EXPECT_TRUE(presented.goodsCalls().empty());
}

TEST_F(PlayerOlDaoTest, ClaimingEveryStepAtOnceMarksThemWithoutPaying) {
  dao->initOnLineTime();
  dao->addLog(2, 0);
  const int gold = player->getMoney();

  // Both rows are marked as claimed without a check of their time and without payment, so their
  // rewards can no longer be collected.
  dao->receiveAllRewords();

  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerOnLine WHERE isget = 1"), 2);
  EXPECT_EQ(player->getMoney(), gold);
  EXPECT_FALSE(dao->receiveRewords(2)) << "claimed already";
}

}  // namespace
