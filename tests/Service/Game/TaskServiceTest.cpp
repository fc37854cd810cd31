// Counting the daily tasks: progress capped at the target, reached tasks claimable, finished
// and claimed tasks left alone, the endless kind set rather than added, kills counted per enemy
// category, the battle kinds queued and the others written at once; and the list the task
// screen and the lobby hint read from it.
#include "Service/Game/TaskService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerTaskDao.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

// One PlayerTask row in short form. The tests treat isDo 0 as running, 1 as claimable and 2 as
// claimed. taskId points to the TaskInfo row and matters just for the hint, so the other tests
// leave it at 0.
struct TaskRow {
  int id;
  int type;
  int target;
  int progress;
  int isDo;
  int taskId = 0;
};

// Saves the task and returns the same object, so a test can compare the object in memory with its
// row. EXPECT is used since gtest's ASSERT macros do not work in a function that returns a value.
engine::RefPtr<PlayerTask> storedTask(const TaskRow& row) {
  engine::RefPtr<PlayerTask> task = engine::makeRef<PlayerTask>();
  task->setId(row.id);
  task->setTaskId(row.taskId);
  task->setTaskType(row.type);
  task->setTarget(row.target);
  task->setJinDu(row.progress);
  task->setIsDo(row.isDo);
  EXPECT_TRUE(DataBaseService::getInstance()->saveOrUpdate(task.get(), true, true));
  return task;
}

// Asks the database and not the object, so a change that is still queued shows up here as the old
// value until the commit.
int storedProgress(int id) {
  return saveInt("SELECT jindu FROM PlayerTask WHERE id = " + std::to_string(id));
}

int storedState(int id) {
  return saveInt("SELECT isDo FROM PlayerTask WHERE id = " + std::to_string(id));
}

class TaskServiceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Writes that are still queued are flushed here; left waiting, they could land in the middle
    // of the next test's rows.
    EXPECT_TRUE(DataBaseService::getInstance()->commit());
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Hands the rows over as today's list.
  std::vector<engine::RefPtr<PlayerTask>> today(const std::vector<TaskRow>& rows) {
    // The returned vector holds a reference to each task, in the order of the rows, so a test can
    // look at tasks[i] after the local list is gone.
    std::vector<engine::RefPtr<PlayerTask>> tasks;
    ModelArray list;
    for (const TaskRow& row : rows) {
      tasks.push_back(storedTask(row));
      list.pushBack(tasks.back().get());
    }
    service->setPlayTasks(list);
    return tasks;
  }

  TaskService* service = TaskService::getInstance();
};

TEST_F(TaskServiceTest, ProgressStopsAtTheTargetAndMakesTheTaskClaimable) {
  struct Case {
    const char* what;
    int progress;
    int isDo;
    int amount;
    int progressAfter;
    int isDoAfter;
  };
  // Amounts are added and cut at the target of 10: 2 + 3 gives 5, 7 + 3 gives 10 and turns
  // claimable, 9 + 5 would be 14 and stays at 10. With isDo 1 or 2 neither progress nor state
  // moves, even where the progress is below the target.
  const Case cases[] = {
      {"below target", 2, 0, 3, 5, 0},
      {"reaching the target exactly", 7, 0, 3, 10, 1},
      {"passing the target caps there", 9, 0, 5, 10, 1},
      {"a reached task takes no more", 10, 1, 3, 10, 1},
      {"a claimed task is left alone", 10, 2, 3, 10, 2},
      {"a claimed task below its target is not reopened", 4, 2, 30, 4, 2},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new id per case gives each one its own row, so no case reads what an earlier one stored.
    engine::RefPtr<PlayerTask> task = storedTask({++id, 1, 10, c.progress, c.isDo});
    service->updateTask(task.get(), c.amount, true);
    // No commit comes between the update and this read, so the call above must have written the
    // row itself.
    EXPECT_EQ(storedProgress(id), c.progressAfter);
    EXPECT_EQ(storedState(id), c.isDoAfter);
  }
}

TEST_F(TaskServiceTest, EveryKindCountsItsAmountAndOnlyTheBattleKindsWait) {
  DataBaseService* database = DataBaseService::getInstance();
  int id = 0;
  // Walks the enum by number, so it relies on the kinds having consecutive values; a kind added
  // after EM_TASK_FRAME_EVENT is not covered until this bound moves.
  for (int type = EM_TASK_KILL; type <= EM_TASK_FRAME_EVENT; ++type) {
    if (type == EM_TASK_ENDLESS)
      continue;  // set, not added: its own test
    SCOPED_TRACE("type " + std::to_string(type));
    // The order of the enum decides how a kind is saved: up to EM_TASK_UNUSED the row waits in the
    // queue, beyond it the row is written at once.
    const bool queued = type <= EM_TASK_UNUSED;
    // The neighbouring kind is the likeliest to be hit by a wrong comparison. The last kind has no
    // neighbour above it and takes another one.
    const int otherType = type == EM_TASK_FRAME_EVENT ? EM_TASK_STAGE_GRADE : type + 1;
    const int counted = ++id;
    const int other = ++id;
    const int counted2 = ++id;
    // With an amount of 3 the first task goes from 2 to 5, the third would reach 6 and is capped
    // at its target of 4, and the one of the other kind keeps its 2.
    auto tasks =
        today({{counted, type, 10, 2, 0}, {other, otherType, 10, 2, 0}, {counted2, type, 4, 3, 0}});

    service->checkTask(static_cast<EM_TASK_TYPE>(type), 3);

    EXPECT_EQ(tasks[0]->getJinDu(), 5);
    EXPECT_EQ(tasks[2]->getJinDu(), 4) << "every task of the kind advances, each capped";
    EXPECT_EQ(tasks[2]->getIsDo(), 1);
    EXPECT_EQ(database->isQueued(tasks[0].get()), queued);
    // Before the commit a queued row still reads 2 although the object already says 5; after the
    // commit both kinds of saving give the same rows.
    EXPECT_EQ(storedProgress(counted), queued ? 2 : 5);
    EXPECT_EQ(storedState(counted2), queued ? 0 : 1);
    ASSERT_TRUE(database->commit());
    EXPECT_EQ(storedProgress(counted), 5);
    EXPECT_EQ(storedState(counted2), 1);
    EXPECT_EQ(storedProgress(other), 2) << "another kind is not touched";
  }
}

TEST_F(TaskServiceTest, TheEndlessKindTakesTheProgressReached) {
  struct Case {
    const char* what;
    int target;
    int progress;
    int isDo;
    int reached;
    int progressAfter;
    int isDoAfter;
  };
  // The reached value replaces the stored one, upwards or downwards: 30 becomes 20, and 15 stays
  // 15 against a target of 10. The state does not go back, so a task at 12 that falls to 5 is
  // still claimable, and a claimed one keeps its progress of 10.
  const Case cases[] = {
      {"a lower progress replaces a higher one", 50, 30, 0, 20, 20, 0},
      {"past the target: claimable, not capped", 10, 0, 0, 15, 15, 1},
      {"a reached task stays claimable", 10, 12, 1, 5, 5, 1},
      {"a claimed task is not reopened", 10, 10, 2, 25, 10, 2},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto tasks = today({{++id, EM_TASK_ENDLESS, c.target, c.progress, c.isDo}});

    service->checkTask(EM_TASK_ENDLESS, c.reached);

    EXPECT_EQ(storedProgress(id), c.progress) << "the row waits for the next commit";
    ASSERT_TRUE(DataBaseService::getInstance()->commit());
    EXPECT_EQ(storedProgress(id), c.progressAfter);
    EXPECT_EQ(storedState(id), c.isDoAfter);
  }
}

TEST_F(TaskServiceTest, AnEnemyDeathCountsForEveryKillAndForItsCategory) {
  struct Case {
    int category;
    int anyKill;
    int category1;
    int category2;
  };
  // Categories 1 and 2 have a task kind of their own next to the any-kill kind; 0 and 3 count for
  // the any-kill task alone.
  const Case cases[] = {{0, 1, 0, 0}, {1, 1, 1, 0}, {2, 1, 0, 1}, {3, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("category " + std::to_string(c.category));
    // The ids repeat in each round, so saving the rows again also puts their progress back to 0.
    auto tasks = today({{1, EM_TASK_KILL, 10, 0, 0},
                        {2, EM_TASK_KILL_KIND_1, 10, 0, 0},
                        {3, EM_TASK_KILL_KIND_2, 10, 0, 0}});

    service->countEnemyDeath(c.category);

    EXPECT_EQ(tasks[0]->getJinDu(), c.anyKill);
    EXPECT_EQ(tasks[1]->getJinDu(), c.category1);
    EXPECT_EQ(tasks[2]->getJinDu(), c.category2);
  }
  auto tasks = today({{1, EM_TASK_KILL, 10, 0, 0}, {3, EM_TASK_KILL_KIND_2, 10, 0, 0}});
  // The two counts are joined in countEnemyDeath, not in checkTask: a caller that reports just the
  // category must not move the any-kill task.
  service->checkTask(EM_TASK_KILL_KIND_2, 1);
  EXPECT_EQ(tasks[0]->getJinDu(), 0) << "the category alone does not count the any-kill task";
}

TEST_F(TaskServiceTest, AProgressNotSavedIsLogged) {
  auto tasks = today({{1, EM_TASK_SHARE, 1, 0, 0}});
  // Writes are refused only after today() has saved its row, which would fail otherwise. Both
  // error lines are announced before the call that logs them: one for the refused write, one from
  // the task service naming the row.
  write_fixtures::refuseWrites("PlayerTask");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("task row 1: its progress is not saved");

  service->checkTask(EM_TASK_SHARE, 1);

  // Allowed again before the test ends, since TearDown expects its commit to succeed.
  write_fixtures::allowWrites("PlayerTask");
  EXPECT_EQ(storedState(1), 0);
}

TEST_F(TaskServiceTest, TheTaskScreenShowsClaimableThenRunningThenClaimed) {
  // The last number of a row is its state. Rows 3 and 6 are claimable, 2 and 4 running, 1 claimed,
  // and within a group the order of the list is kept. Row 5 has state 3, which belongs to no
  // group.
  today({{1, 0, 5, 5, 2},
         {2, 0, 5, 0, 0},
         {3, 0, 5, 5, 1},
         {4, 0, 5, 1, 0},
         {5, 0, 5, 0, 3},
         {6, 0, 5, 5, 1}});

  std::vector<int> shown;
  for (ModelBase* record : service->getShowTask())
    shown.push_back(static_cast<PlayerTask*>(record)->getId());

  EXPECT_EQ(shown, (std::vector<int>{3, 6, 2, 4, 1})) << "a row of an unknown state is left out";
}

TEST_F(TaskServiceTest, TheHintTalksAboutTheFirstRunningTaskThatHasOne) {
  // The keys of these rows lead to the language rows below, whose %d takes what is left of the
  // task. Row 903 has an empty key on purpose.
  economy_test::runConfig(
      "INSERT INTO TaskInfo (id, taskType, taskMubiao, taskLevel, tipsKey) VALUES "
      "(901, 0, 10, 1, 'TASK_HINT_KILL'), (902, 9, 5, 1, 'TASK_HINT_BATTLE'), "
      "(903, 0, 10, 1, ''), (904, 6, 3, 1, 'TASK_HINT_KILL')");
  economy_test::runConfig(
      "INSERT INTO LanguageStringInfo (id, key, CN, EN) VALUES "
      "(9901, 'TASK_HINT_KILL', '%d kills left', '%d kills left'), "
      "(9902, 'TASK_HINT_BATTLE', '%d battles left', '%d battles left')");
  struct Case {
    const char* what;
    std::vector<TaskRow> rows;
    std::string hint;
  };
  // The number shown is target minus progress: 10 - 3 gives 7, 5 - 1 gives 4. Row 904 does have a
  // hint key, so the empty text in the draw and month card case comes from the task types 6, 13,
  // 14 and 15. Id 999 has no TaskInfo row among those inserted here.
  const std::vector<Case> cases = {
      {"what is left of the first running task", {{1, 0, 10, 3, 0, 901}}, "7 kills left"},
      {"claimable and claimed tasks are passed over",
       {{1, 0, 10, 10, 1, 901}, {2, 0, 10, 10, 2, 901}, {3, 9, 5, 1, 0, 902}},
       "4 battles left"},
      {"a task without a hint key is passed over",
       {{1, 0, 10, 0, 0, 903}, {2, 9, 5, 0, 0, 902}},
       "5 battles left"},
      {"draws and month cards have no hint",
       {{1, 6, 3, 0, 0, 904}, {2, 13, 3, 0, 0, 904}, {3, 14, 1, 0, 0, 904}, {4, 15, 1, 0, 0, 904}},
       ""},
      {"a task without its configuration row", {{1, 0, 10, 0, 0, 999}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    today(c.rows);
    EXPECT_EQ(service->getTaskTalkString(), c.hint);
  }
}

TEST_F(TaskServiceTest, AfterDestroyNothingIsCounted) {
  auto tasks = today({{1, EM_TASK_SHARE, 5, 0, 0}});

  // The same pointer is used on afterwards: destroy() drops the list, and the calls below must
  // cope with having none.
  service->destroy();
  service->checkTask(EM_TASK_SHARE, 1);

  EXPECT_EQ(service->getPlayTasks(), nullptr);
  EXPECT_EQ(tasks[0]->getJinDu(), 0);
  EXPECT_TRUE(service->getShowTask().empty());
  EXPECT_EQ(service->getTaskTalkString(), "");
}

// A plain TEST without the fixture, whose member would call getInstance() before the body runs.
// The rows must be in the save before the first use of the service, because that is when it reads
// them.
TEST(TaskServiceStartTest, TheFirstUseReadsTodaysRowsIntoTheListAClaimLooksIn) {
  economy_test::runSave(
      "INSERT INTO PlayerTask (id, taskId, taskType, taskStype, target, jindu, isDo, year, month, "
      "day) VALUES (1, 8, 14, 0, 1, 0, 0, 2024, 3, 9), (2, 1, 1, 0, 50, 0, 0, 2024, 3, 9)");

  TaskService* service = TaskService::getInstance();
  // Reaches the month card row of type 14, whose target is 1, so a single count makes it
  // claimable. The row is read below without a commit, as this kind is written at once.
  service->checkTask(EM_TASK_MONTH_CARD_16, 1);

  ASSERT_NE(service->getPlayTasks(), nullptr);
  EXPECT_EQ(service->getPlayTasks()->size(), 2);
  // Both must be the same list object, not equal copies; a claim that looks in the other list
  // would otherwise miss the progress counted here.
  EXPECT_EQ(service->getPlayTasks(), PlayerTaskDao::getInstance()->getPlayTasks());
  EXPECT_EQ(storedState(1), 1);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
