// Counting the daily tasks: progress capped at the target, reached tasks claimable, finished
// and claimed tasks left alone, and only the tasks of the type raised advance.
#include "Service/Game/TaskService.h"

#include <gtest/gtest.h>

#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerTaskDao.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

using economy_test::saveInt;

engine::RefPtr<PlayerTask> storedTask(int id, int type, int target, int progress, int isDo) {
  engine::RefPtr<PlayerTask> task = engine::makeRef<PlayerTask>();
  task->setId(id);
  task->setTaskType(type);
  task->setTarget(target);
  task->setJinDu(progress);
  task->setIsDo(isDo);
  EXPECT_TRUE(DataBaseService::getInstance()->saveOrUpdate(task.get(), true, true));
  return task;
}

TEST(TaskServiceTest, ProgressStopsAtTheTargetAndMakesTheTaskClaimable) {
  struct Case {
    const char* what;
    int progress;
    int isDo;
    int amount;
    int progressAfter;
    int isDoAfter;
  };
  const Case cases[] = {
      {"below target", 2, 0, 3, 5, 0},
      {"passing the target caps there", 9, 0, 5, 10, 1},
      {"a reached task takes no more", 10, 1, 3, 10, 1},
      {"a claimed task is left alone", 10, 2, 3, 10, 2},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<PlayerTask> task = storedTask(++id, 1, 10, c.progress, c.isDo);
    TaskService::getInstance()->updateTask(task.get(), c.amount, true);
    const std::string where = " FROM PlayerTask WHERE id = " + std::to_string(id);
    EXPECT_EQ(saveInt("SELECT jindu" + where), c.progressAfter);
    EXPECT_EQ(saveInt("SELECT isDo" + where), c.isDoAfter);
  }
}

TEST(TaskServiceTest, ATypeAdvancesOnlyTodaysTasksOfThatType) {
  TaskService* service = TaskService::getInstance();
  EXPECT_EQ(service->getPlayTasks(), nullptr) << "no day handed over yet";
  service->checkTask(EM_TASK_MONTH_CARD_16, 1);

  ModelArray today;
  today.pushBack(storedTask(1, EM_TASK_MONTH_CARD_16, 1, 0, 0).get());
  today.pushBack(storedTask(2, EM_TASK_MONTH_CARD_15, 1, 0, 0).get());
  service->setPlayTasks(today);
  service->checkTask(EM_TASK_MONTH_CARD_16, 1);

  EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = 1"), 1);
  EXPECT_EQ(saveInt("SELECT isDo FROM PlayerTask WHERE id = 2"), 0);
  EXPECT_EQ(service->getPlayTasks(), PlayerTaskDao::getInstance()->getPlayTasks())
      << "the claim looks in the list the service advances";
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
