// The player's daily tasks (the save table "PlayerTask"): at most twelve a day, one drawn at
// random for each task level 1 to 12 from the "TaskInfo" rows of that level, all deleted and
// drawn anew on the first look of a new game day. A task advances through the task service
// (`TaskService::updateTask`) and is claimed here.
//
// Row states ("isDo"): 0 in progress, 1 reached (claimable), 2 claimed. A claim records state 2
// first and grants only when that write succeeded, so a claim can never pay twice or pay without
// its record. Every date of the rule is the game date (`TimeUtil::gameDate`): the rows are
// stamped with it and a new day is told by it; while it is unknown no day is drawn or deleted.
//
// The Dao also holds the day's list that the task service keeps (`TaskService::setPlayTasks`):
// null until it is first handed over; its rows are the objects the task service advances.
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <optional>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerTask;

class PlayerTaskDao : public BaseDao {
 public:
  [[nodiscard]] static PlayerTaskDao* getInstance();

  // Same as `initToDayTask`.
  void initTask();
  // Draws today's tasks when the table is empty or its newest row is of another game day (then
  // deletes every row first), and hands the day's list to the task service's list.
  void initToDayTask();
  // The day's rows, those of type 5 moved to the front; an empty table has the day drawn first
  // (at most twice in all).
  ModelArray findPlayerTaskByCurrent();
  // The newest row, or null when there is none.
  [[nodiscard]] PlayerTask* findMaxTimeTask();
  // Draws one task of each level 1 to 12 (a level without candidates gives none) and writes
  // the rows, stamped with the game date, in one transaction; nothing while the date is unknown.
  void addPlayerTask();
  // Writes the row (existence checked) at once or at the next commit.
  [[nodiscard]] bool updateTask(PlayerTask* task, bool now);
  // True when any row is claimable (the red dot).
  [[nodiscard]] bool isTaskComplete();
  // Claims the claimable row of the day's list with the id: records state 2, then grants the
  // amount as diamonds (task types 8, 14 and 15) or gold, and the points as daily activity points
  // (goods 803), without dialogs. False, granting nothing, when the row is not in the list, is
  // not claimable or its claim is not saved.
  [[nodiscard]] bool CompleteTask(int rowId, int amount, int points);

  // The day's list kept for the task service: null until first set.
  void setPlayTasks(const ModelArray& tasks) { playTasks_ = tasks; }
  [[nodiscard]] const ModelArray* getPlayTasks() const {
    return playTasks_ ? &*playTasks_ : nullptr;
  }
  // Lets go of the day's list: null again until the next set.
  void clearPlayTasks() { playTasks_.reset(); }

 private:
  PlayerTaskDao() = default;

  // Every row in id order, those of type 5 moved to the front.
  ModelArray readTasks();
  // Whether a task of the type can still be met: weapon (type 5) and wingman (type 11) level-up
  // tasks cannot once every weapon or every wingman is fully levelled.
  [[nodiscard]] static bool isDrawable(int taskType, bool weaponsDone, bool wingmenDone);

  std::optional<ModelArray> playTasks_;
};
