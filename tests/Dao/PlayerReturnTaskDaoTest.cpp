// The returning-player tasks on the sample rows: when an absence opens them, how each kind
// advances, claiming (the claim recorded with the grant) and the closing of a finished set.
#include "Dao/PlayerReturnTaskDao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/NavicatDictionaryInfo.h"
#include "Model/Config/ReturnTaskInfo.h"
#include "Model/Data/PlayerReturnTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// Held in seconds, like the times in the dictionary; the fixed clock takes milliseconds, hence the
// factor of 1000 in SetUp().
constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr int kSampleRows = 8;
// The sample rows by id: 1 coming back (index 1), 2 online 1800 s (index 1), 3 online 3600 s,
// 4 two stage wins, 5 five stage wins (index 2), 6 three PVP wins, 7 two bosses, 8 two other
// tasks (index 3).
enum SampleRow { kComeBack = 1, kOnline30, kOnline60, kWin2, kWin5, kPvp3, kBoss2, kOther2 };

class PlayerReturnTaskDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tasks = PlayerReturnTaskDao::getInstance();
    // Fetching the player service first puts its start-up work before the fixed clock and before
    // the values a test writes.
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    GameClock::setFixedMillis(kNow * 1000);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The threshold is read from the configuration, so the cases stay on its boundary when the
  // sample value changes.
  static int trigger() {
    return DictionaryDao::getInstance()->findInfoIntValue("returnTriggerTime");
  }
  static void setSeconds(const char* key, int64_t seconds) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(seconds, key, true));
  }
  // Opens the sample set: the player was last seen a trigger's time ago.
  void open() {
    // kNow less the trigger is the shortest absence that still opens the tasks.
    setSeconds("return_time", kNow - trigger());
    tasks->checkReturnTaskOpen(kNow);
    ASSERT_EQ(storedRows(), kSampleRows);
  }
  static int storedRows() { return saveInt("SELECT count(*) FROM PlayerReturnTask"); }
  // (num, state) of the row made from the task id, as stored.
  static std::pair<int, int> stored(int taskId) {
    // States seen in these tests: 0 is in progress, 1 is claimable and 2 is done. The values come
    // from the table, so they show what was saved and not what a record in memory holds.
    const std::string where =
        " FROM PlayerReturnTask WHERE returnTaskInfo_id = " + std::to_string(taskId);
    return {saveInt("SELECT num" + where), saveInt("SELECT state" + where)};
  }
  PlayerReturnTask* row(int taskId) {
    for (ModelBase* record : tasks->getAllPlayerReturnTask()) {
      auto* task = static_cast<PlayerReturnTask*>(record);
      if (task->getReturnTaskInfo()->getId() == taskId)
        return task;
    }
    // ADD_FAILURE() marks the test as failed without returning, so it can stand in a function with
    // a result, where ASSERT macros cannot. The caller then gets null.
    ADD_FAILURE() << "no row of task " << taskId;
    return nullptr;
  }

  PlayerReturnTaskDao* tasks = nullptr;
};

TEST_F(PlayerReturnTaskDaoTest, AnAbsenceOpensTheTasksFromTheTriggerOn) {
  ASSERT_GT(trigger(), 0);
  struct Case {
    const char* what;
    // 0 means that no earlier visit is known. Taken as a time it would give an absence of
    // 1767225600 s and open the tasks, so it has to be handled apart.
    int64_t returnTime;
    bool opens;
  };
  const Case cases[] = {
      {"a fresh save", 0, false},
      {"one second short", kNow - trigger() + 1, false},
      {"exactly the trigger", kNow - trigger(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runSave("DELETE FROM PlayerReturnTask");
    // lost_time is reset for each case, so the value checked below was written by this call.
    setSeconds("lost_time", 0);
    setSeconds("return_time", c.returnTime);
    // The recorder is made after the preparing writes and so sees only the notices of
    // checkReturnTaskOpen(), in the order they are posted.
    economy_test::NoticeRecorder notices({"update_gift_button", "check_tips"});

    tasks->checkReturnTaskOpen(kNow);

    EXPECT_EQ(tasks->isShowReturnTask(), c.opens);
    EXPECT_EQ(storedRows(), c.opens ? kSampleRows : 0);
    // lost_time keeps the length of the absence: kNow - (kNow - trigger) is the trigger itself.
    EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("lost_time"), c.opens ? trigger() : 0);
    EXPECT_EQ(notices.seen(), c.opens
                                  ? (std::vector<std::string>{"update_gift_button", "check_tips"})
                                  : std::vector<std::string>{});
  }
  EXPECT_EQ(stored(kComeBack), std::make_pair(0, 1)) << "claimable from the start";
  EXPECT_EQ(stored(kOnline30), std::make_pair(0, 0));
  EXPECT_EQ(tasks->getPlayerReturnTaskByIndex(2).size(), 3);
  EXPECT_TRUE(tasks->isReturnTaskCanReward(1));
  EXPECT_FALSE(tasks->isReturnTaskCanReward(2));
  // Index 0 asks about the whole set, so the claimable row of index 1 is enough for a yes.
  EXPECT_TRUE(tasks->isReturnTaskCanReward(0));
}

TEST_F(PlayerReturnTaskDaoTest, ASwitchedOffTriggerNeverOpens) {
  runSave("DELETE FROM PlayerReturnTask");
  // The configuration rows are shared through the record cache: setting the cached row is what
  // every later read sees.
  auto* row =
      static_cast<NavicatDictionaryInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
          NavicatDictionaryInfo::CLAZZ, "key", "returnTriggerTime", nullptr, true));
  ASSERT_NE(row, nullptr);
  // A return_time of 1 makes the absence longer than either value. Only a check that the trigger
  // is positive keeps the tasks shut.
  for (const char* off : {"0", "-5"}) {
    row->setValue(off);
    setSeconds("return_time", 1);
    tasks->checkReturnTaskOpen(kNow);
    EXPECT_FALSE(tasks->isShowReturnTask()) << off;
  }
}

TEST_F(PlayerReturnTaskDaoTest, AReturnReplacesTheSetBefore) {
  open();
  // One win is counted first, so the zero found afterwards proves that the rows are new. The row
  // count alone would only show that the second set did not add to the first.
  tasks->checkReturnTask(PlayerReturnTaskDao::kStageWin);
  tasks->checkReturnTaskOpen(kNow);
  EXPECT_EQ(storedRows(), kSampleRows);
  EXPECT_EQ(stored(kWin2), std::make_pair(0, 0));
}

TEST_F(PlayerReturnTaskDaoTest, TwoWinsAdvanceEveryWinTaskAndTheFinishedOneMovesTheOtherTask) {
  open();
  // One win moves both win tasks. The second finishes kWin2, which goes straight to state 2, and
  // that counts once for kOther2; kWin5 stays open at 2 of 5.
  tasks->checkReturnTask(PlayerReturnTaskDao::kStageWin);
  tasks->checkReturnTask(PlayerReturnTaskDao::kStageWin);

  EXPECT_EQ(stored(kWin2), std::make_pair(2, 2)) << "done without a claim";
  EXPECT_EQ(stored(kWin5), std::make_pair(2, 0));
  EXPECT_EQ(stored(kOther2), std::make_pair(1, 0));
  EXPECT_EQ(stored(kPvp3), std::make_pair(0, 0));

  // The second boss finishes kBoss2 and moves kOther2 from 1 to 2, its target. Unlike the win and
  // boss tasks it then waits in state 1 for a claim.
  tasks->checkReturnTask(PlayerReturnTaskDao::kBossKill);
  tasks->checkReturnTask(PlayerReturnTaskDao::kBossKill);
  EXPECT_EQ(stored(kBoss2), std::make_pair(2, 2));
  EXPECT_EQ(stored(kOther2), std::make_pair(2, 1)) << "claimable at its target";

  // Reporting these two kinds from outside changes nothing here: one row has reached its target
  // and the other has been claimable since the set opened.
  tasks->checkReturnTask(PlayerReturnTaskDao::kOtherTasks);
  tasks->checkReturnTask(PlayerReturnTaskDao::kComeBack);
  EXPECT_EQ(stored(kOther2), std::make_pair(2, 1));
  EXPECT_EQ(stored(kComeBack), std::make_pair(0, 1));
}

TEST_F(PlayerReturnTaskDaoTest, OnlineTimeCountsOnlyOnceTheTimeServiceHoldsANetworkTime) {
  // While no check has been made, online time is measured from the last login.
  setSeconds("last_login_time", kNow);
  open();
  ASSERT_EQ(UiService::getInstance()->getNetMillis(), 0);
  GameClock::advanceMillis(600 * 1000);

  tasks->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
  EXPECT_EQ(stored(kOnline30), std::make_pair(0, 0)) << "no network time yet";
  // The refused check leaves its time at 0, so the 600 s are not lost: the next one counts 600 +
  // 100 = 700.
  EXPECT_EQ(tasks->getLastCheckTime(), 0);

  // A network time only has to be present. The 700 s below come from the device clock, not from
  // this value, which is 600 past the login.
  UiService::getInstance()->setNetMillis(kNow + 600);
  GameClock::advanceMillis(100 * 1000);
  tasks->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
  EXPECT_EQ(stored(kOnline30), std::make_pair(700, 0)) << "counted from the last login";
}

TEST_F(PlayerReturnTaskDaoTest, OnlineTimeIsNotCountedWhileAnOnlineTaskWaitsForItsClaim) {
  setSeconds("last_login_time", kNow);
  open();
  UiService::getInstance()->setNetMillis(kNow);  // the run's network time
  economy_test::NoticeRecorder notices({"check_tips"});
  // 2000 s pass the 1800 s of kOnline30, which is held at its need. The other 200 s are dropped
  // and do not go to kOnline60.
  GameClock::advanceMillis(2000 * 1000);

  tasks->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
  EXPECT_EQ(stored(kOnline30), std::make_pair(1800, 1));
  EXPECT_EQ(stored(kOnline60), std::make_pair(0, 0));
  EXPECT_EQ(notices.seen(), std::vector<std::string>{"check_tips"});
  EXPECT_EQ(tasks->getLastCheckTime(), kNow + 2000);

  GameClock::advanceMillis(600 * 1000);
  // kOnline30 is still unclaimed, so these 600 s are not credited to any task.
  tasks->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
  EXPECT_EQ(stored(kOnline60), std::make_pair(0, 0));

  ASSERT_TRUE(tasks->getTaskReward(row(kOnline30)));
  EXPECT_EQ(tasks->getLastCheckTime(), kNow + 2600) << "the count starts again at the claim";
  // kOnline60 gets just these 100 s. Without the new starting time at the claim it would also
  // receive the 600 s spent waiting.
  GameClock::advanceMillis(100 * 1000);
  tasks->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
  EXPECT_EQ(stored(kOnline60), std::make_pair(100, 0));
}

TEST_F(PlayerReturnTaskDaoTest, TheLastClaimRemovesTheSetAndTellsTheLobby) {
  open();
  // The other seven rows are set to done, which leaves the coming-back row as the last one open.
  runSave("UPDATE PlayerReturnTask SET state = 2 WHERE returnTaskInfo_id != 1");
  // Both recorders are made after open(), so the notices of opening the set are not among those
  // checked.
  testing_support::RecordingPresenters presented;
  economy_test::NoticeRecorder notices({"update_gift_button", "check_tips"});
  PlayerService* player = PlayerService::getInstance();
  const int gold = player->getMoney();
  const int diamonds = player->getDiamond();

  EXPECT_TRUE(tasks->getTaskReward(row(kComeBack)));

  EXPECT_EQ(player->getMoney(), gold + 5000);
  EXPECT_EQ(player->getDiamond(), diamonds + 50);
  EXPECT_EQ(presented.goodsCalls(),
            std::vector<std::string>{testing_support::goodsListCall({{1, 5000}, {2, 50}})});
  EXPECT_EQ(storedRows(), 0);
  EXPECT_FALSE(tasks->isShowReturnTask());
  ASSERT_GE(notices.seen().size(), 2u) << "the gold and diamond grants post their own";
  // Only the last two notices are compared, because the grants post a varying number before them.
  // The lobby's button is told last.
  EXPECT_EQ(notices.seen()[notices.seen().size() - 2], "check_tips");
  EXPECT_EQ(notices.seen().back(), "update_gift_button");
  EXPECT_EQ(std::count(notices.seen().begin(), notices.seen().end(), "update_gift_button"), 1);
}

TEST_F(PlayerReturnTaskDaoTest, ARowPaysOnceAndOnlyWhenClaimable) {
  open();
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();
  // The record is kept so that the second claim can be tried twice: on this object, and on one
  // read again from the save.
  PlayerReturnTask* comeBack = row(kComeBack);

  EXPECT_FALSE(tasks->getTaskReward(row(kWin2))) << "in progress";
  EXPECT_TRUE(tasks->getTaskReward(comeBack));
  EXPECT_FALSE(tasks->getTaskReward(comeBack));
  EXPECT_FALSE(tasks->getTaskReward(row(kComeBack))) << "read again from the save";

  EXPECT_EQ(player->getDiamond(), diamonds + 50);
  EXPECT_EQ(stored(kComeBack), std::make_pair(0, 2));
  EXPECT_TRUE(tasks->isShowReturnTask()) << "other rows are not done";
}

TEST_F(PlayerReturnTaskDaoTest, AClaimWhoseWriteFailsGrantsNothing) {
  open();
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not saved");
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();
  PlayerReturnTask* comeBack = row(kComeBack);
  // The record was fetched while writes still worked; from here the claim can change it in memory
  // but not store it.
  write_fixtures::refuseWrites("PlayerReturnTask");

  EXPECT_FALSE(tasks->getTaskReward(comeBack));

  EXPECT_EQ(player->getDiamond(), diamonds);
  // The record has to stay claimable in memory too. If it were left at 2, the retry below would be
  // refused although nothing was paid.
  EXPECT_EQ(comeBack->getState(), 1);
  EXPECT_EQ(stored(kComeBack), std::make_pair(0, 1));
  write_fixtures::allowWrites("PlayerReturnTask");
  EXPECT_TRUE(tasks->getTaskReward(comeBack));
  EXPECT_EQ(player->getDiamond(), diamonds + 50);
}

TEST_F(PlayerReturnTaskDaoTest, ASetThatCannotBeSavedLeavesTheSetBefore) {
  open();
  // This win marks the old set: kWin2 at 1 after the failure shows that its rows survived, while
  // eight rows could also be a new set.
  tasks->checkReturnTask(PlayerReturnTaskDao::kStageWin);
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the returning-player tasks are not saved");
  write_fixtures::refuseWrites("PlayerReturnTask");

  tasks->checkReturnTaskOpen(kNow);

  EXPECT_EQ(storedRows(), kSampleRows);
  EXPECT_EQ(stored(kWin2), std::make_pair(1, 0));
}

TEST_F(PlayerReturnTaskDaoTest, TheFirstNetworkTimeOfARunOpensTheTasks) {
  // The network time belongs to the process and may have been taken by a test that ran earlier, so
  // the case is skipped then and not failed.
  if (UiService::getInstance()->getNetMillis() != 0)
    GTEST_SKIP() << "this process has taken its network time already";
  setSeconds("return_time", kNow - trigger());
  // The tasks are opened by this call alone; the test does not call checkReturnTaskOpen() itself.
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_EQ(storedRows(), kSampleRows);

  // The table is emptied so that a second opening would show as new rows.
  runSave("DELETE FROM PlayerReturnTask");
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_EQ(storedRows(), 0) << "only the first time of a run";
}

}  // namespace
