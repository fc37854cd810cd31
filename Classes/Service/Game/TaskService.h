// The daily tasks as the game counts them: every place where something countable happens
// reports it with `checkTask` (a task type and an amount), and each of today's tasks of that
// type advances; a task whose progress reaches its target becomes claimable (`isDo` 1).
//
// Today's list is the one `PlayerTaskDao` draws and hands over (`setPlayTasks`); the Dao keeps
// it, so the list the service advances and the list a claim looks in are one. When the service
// is first used and the Dao holds no list yet, it reads today's rows itself. Building the day
// and claiming belong to `PlayerTaskDao`.
//
// Writes: the kill counts (types 0 to 3, many a second in a battle) and the endless progress
// (type 7) are queued for the next commit; every other type is written at once. A claimed task
// (`isDo` 2) is never advanced again, so it cannot become claimable a second time.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <string>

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
  [[nodiscard]] static TaskService* getInstance();

  // Keeps the day's list (the rows are shared, not copied).
  void setPlayTasks(const ModelArray& tasks);
  // The day's list; null after `destroy`.
  [[nodiscard]] const ModelArray* getPlayTasks() const;

  // Below its target, the task's progress grows by the amount; reaching the target caps it
  // there and makes the task claimable. A task at its target or claimed is left alone. The row
  // is written at once or at the next commit.
  void updateTask(PlayerTask* task, const int& amount, bool now);
  // Advances every task of today's list of the type. The endless type takes the amount as its
  // progress (set, not added, and not capped) and becomes claimable once it reaches the target.
  void checkTask(EM_TASK_TYPE type, const int& amount);
  // One enemy died: counts for every kill task (type 0) and, for an enemy of category 1 or 2,
  // for the kill tasks of that category too.
  void countEnemyDeath(int category);

  // Today's tasks in display order: the claimable ones, then the running ones, then the claimed
  // ones, each part in list order; a task of any other state is left out.
  ModelArray getShowTask() const;
  // The hint of the first running task that has one (its "tipsKey" text, formatted with what is
  // left to do); the kinds the hint cannot help with (treasure and wingman draws, month cards)
  // have none. "" when no task qualifies.
  std::string getTaskTalkString() const;
  // Empties the day's list and lets go of it.
  void destroy();

 private:
  TaskService() = default;
  void init();
  void setEndlessProgress(PlayerTask* task, int progress);
};
