// The daily tasks as the game counts them: every place where something countable happens
// reports it with `checkTask` (a task type and an amount), and each of today's tasks of that
// type advances; a task whose progress reaches its target becomes claimable (`isDo` 1).
//
// Today's list is the one `PlayerTaskDao` draws and hands over (`setPlayTasks`); the Dao keeps
// it, so the list the service advances and the list a claim looks in are one. Building the day
// and claiming belong to `PlayerTaskDao`. Singleton made on first use, never released. GL
// thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class PlayerTask;

// The task types as the game raises them.
enum EM_TASK_TYPE : int {
  EM_TASK_KILL = 0,
  EM_TASK_KILL_KIND_1 = 1,
  EM_TASK_KILL_KIND_2 = 2,
  EM_TASK_UNUSED = 3,
  EM_TASK_STAGE_GRADE = 4,
  EM_TASK_WEAPON_LEVEL = 5,
  EM_TASK_TREASURE_DRAW = 6,
  EM_TASK_ENDLESS = 7,
  EM_TASK_SHARE = 8,
  EM_TASK_BATTLE = 9,
  EM_TASK_STRENGTHEN = 10,
  EM_TASK_WINGMAN_LEVEL = 11,
  EM_TASK_SKIN_LEVEL = 12,
  EM_TASK_WINGMAN_DRAW = 13,
  EM_TASK_MONTH_CARD_16 = 14,
  EM_TASK_MONTH_CARD_15 = 15,
  EM_TASK_STAGE_WIN = 16,
  EM_TASK_FRAME_EVENT = 17,
};

class TaskService {
 public:
  static TaskService* getInstance();

  // Keeps the day's list (the rows are shared, not copied).
  void setPlayTasks(const ModelArray& tasks);
  // The day's list, or null before the first `setPlayTasks`.
  const ModelArray* getPlayTasks() const;

  // Below its target, the task's progress grows by the amount; reaching the target caps it
  // there and makes the task claimable. The row is written at once or at the next commit.
  void updateTask(PlayerTask* task, int amount, bool now);
  // Advances every task of today's list of the type, each written at once.
  void checkTask(EM_TASK_TYPE type, const int& amount);

 private:
  TaskService() = default;
};
