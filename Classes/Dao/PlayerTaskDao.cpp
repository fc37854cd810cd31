/*
 * Keeps one day's tasks in the table, draws them at one per level and pays those that are claimed.
 * `initTask` compares the newest row with the game date, replaces the set when the day differs and
 * hands the rows to `setPlayTasks`. `CompleteTask` searches the list from `getPlayTasks`, so a
 * claim fails while no list is set.
 */
#include "Dao/PlayerTaskDao.h"

#include <cstdint>
#include <map>

#include "Dao/AnalyticsReporter.h"
#include "Dao/GoodsDao.h"
#include "Dao/RandomRows.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/TaskInfo.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 12;
constexpr int kWeaponLevelType = 5;
constexpr int kWingmanLevelType = 11;
constexpr int kInProgress = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kMostBuilds = 2;
// The source under which the diamonds of a claimed task are reported.
constexpr int kTaskDiamondSource = 3;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

[[nodiscard]] bool paysDiamonds(int taskType) {
  return taskType == 8 || taskType == 14 || taskType == 15;
}

// Only the same day passes; a row dated after the game day counts as old just like an earlier one.
[[nodiscard]] bool isOfDay(PlayerTask* row, const DateString& day) {
  return TimeUtil::daysBetween2Date(row->getYear(), row->getMonth(), row->getDay(), day.getYear(),
                                    day.getMonth(), day.getDay()) == 0;
}

}  // namespace

PlayerTaskDao* PlayerTaskDao::getInstance() {
  static PlayerTaskDao* instance = new PlayerTaskDao();
  return instance;
}

void PlayerTaskDao::initTask() {
  initToDayTask();
}

void PlayerTaskDao::initToDayTask() {
  const DateString today = TimeUtil::gameDate();
  // Year 0 stands for an unknown date. Going on with it would make the present set look like
  // another day's and delete it.
  if (today.getYear() == 0) {
    LOG_NOTE("the game date is not known yet: the tasks stay as they are");
  } else if (PlayerTask* newest = findMaxTimeTask(); !newest) {
    addPlayerTask();
  } else if (!isOfDay(newest, today)) {
    // A failed delete must not be followed by a draw, or the tasks of two days would stand side by
    // side.
    if (!database()->delAll(PlayerTask::CLAZZ, false)) {
      LOG_ERROR("yesterday's tasks are not deleted; they stay until the next look");
    } else {
      addPlayerTask();
    }
  }
  // Runs after every branch, so the list is refreshed even when the date is unknown or the delete
  // failed.
  setPlayTasks(readTasks());
}

ModelArray PlayerTaskDao::findPlayerTaskByCurrent() {
  ModelArray tasks = readTasks();
  // Rows already there are returned without a look at their day; only `initTask` replaces them.
  // The limit ends the loop when building keeps leaving the table empty, as with an unknown date,
  // and the answer is then empty.
  for (int builds = 0; tasks.empty() && builds < kMostBuilds; ++builds) {
    initTask();
    tasks = readTasks();
  }
  return tasks;
}

ModelArray PlayerTaskDao::readTasks() {
  const ModelArray rows = database()->findByPropetries(
      PlayerTask::CLAZZ, "SELECT * FROM PlayerTask ORDER BY id ASC", false);
  // Each weapon level-up task goes to the front in turn, as the task screen has always shown
  // them.
  ModelArray tasks;
  for (ModelBase* record : rows) {
    // Inserting at the front reverses these tasks: if rows 2 and 4 of 1 to 4 are weapon tasks, the
    // order is 4, 2, 1, 3.
    if (static_cast<PlayerTask*>(record)->getTaskType() == kWeaponLevelType)
      tasks.insert(0, record);
  }
  for (ModelBase* record : rows) {
    if (static_cast<PlayerTask*>(record)->getTaskType() != kWeaponLevelType)
      tasks.pushBack(record);
  }
  return tasks;
}

// One row can speak for the whole set because `addPlayerTask` gives every row it draws the same
// date.
PlayerTask* PlayerTaskDao::findMaxTimeTask() {
  const ModelArray rows = database()->findByPropetries(
      PlayerTask::CLAZZ, "SELECT * FROM PlayerTask ORDER BY id DESC LIMIT 1", false);
  return rows.empty() ? nullptr : static_cast<PlayerTask*>(rows.front());
}

// Leaves out the level-up tasks of weapons or wingmen once all of them are fully levelled.
bool PlayerTaskDao::isDrawable(int taskType, bool weaponsDone, bool wingmenDone) {
  return !(weaponsDone && taskType == kWeaponLevelType) &&
         !(wingmenDone && taskType == kWingmanLevelType);
}

void PlayerTaskDao::addPlayerTask() {
  const DateString today = TimeUtil::gameDate();
  if (today.getYear() == 0) {
    LOG_NOTE("the game date is not known yet: no tasks are drawn");
    return;
  }
  const bool weaponsDone = WeaponsDao::getInstance()->isAllWeaponLevelUpOver();
  const bool wingmenDone = WingmanDao::getInstance()->isAllWingmanLevelUpOver();
  std::map<int, ModelArray> byLevel;
  for (ModelBase* record : database()->findByPropetries(
           TaskInfo::CLAZZ, "SELECT * FROM TaskInfo ORDER BY id ASC", false)) {
    auto* info = static_cast<TaskInfo*>(record);
    if (isDrawable(info->getTaskType(), weaponsDone, wingmenDone))
      byLevel[info->getTaslLevel()].pushBack(info);
  }
  SaveTransaction transaction;
  bool saved = true;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    // A level without drawable tasks gives no row, so a day can hold fewer than twelve tasks.
    auto* info = static_cast<TaskInfo*>(RandomRows::pickOne(byLevel[level]));
    if (!info)
      continue;
    const engine::RefPtr<PlayerTask> row = engine::makeRef<PlayerTask>();
    row->setId(-1);
    row->setTaskId(info->getTaskId());
    row->setTaskType(info->getTaskType());
    row->setTaskStype(info->getTaskStype());
    row->setTarget(info->getTaskMubiao());
    row->setJinDu(0);
    row->setIsDo(kInProgress);
    row->setYear(today.getYear());
    row->setMonth(today.getMonth());
    row->setDay(today.getDay());
    // The insert stands before `&& saved`, so it still runs after an earlier failure, and one
    // failure keeps the result false.
    saved = database()->saveByAutoIncrement(row.get(), true) && saved;
  }
  // After a failed insert the commit is skipped. The set counts as a whole, and a partial one
  // would pass for today's tasks at the next look.
  if (!saved || !transaction.commit())
    LOG_ERROR("today's tasks are not saved; they are drawn again at the next look");
}

bool PlayerTaskDao::updateTask(PlayerTask* task, bool now) {
  return database()->saveOrUpdate(task, now, true);
}

bool PlayerTaskDao::isTaskComplete() {
  return database()->findByAggregate("SELECT count(*) FROM PlayerTask WHERE isDo = ?",
                                     {std::int64_t{kClaimable}}, false, false) > 0;
}

// The claimed state is written before anything is granted, so an interruption in between can cost
// the reward but cannot pay it twice. The caller supplies both the amount and the activity points.
bool PlayerTaskDao::CompleteTask(int rowId, int amount, int points) {
  const ModelArray* tasks = getPlayTasks();
  if (!tasks)
    return false;
  PlayerTask* task = nullptr;
  for (ModelBase* record : *tasks) {
    if (static_cast<PlayerTask*>(record)->getId() == rowId)
      task = static_cast<PlayerTask*>(record);
  }
  // Also turns away a second claim of the same row, which is in the claimed state by then.
  if (!task || task->getIsDo() != kClaimable) {
    LOG_WARNING("task row %d is not claimable", rowId);
    return false;
  }
  task->setIsDo(kClaimed);
  if (!updateTask(task, true)) {
    // Put back so that the list matches the table and the player can try again.
    task->setIsDo(kClaimable);
    LOG_ERROR("task row %d: the claim is not saved; nothing is granted", rowId);
    return false;
  }
  GoodsDao* goods = GoodsDao::getInstance();
  const bool diamonds = paysDiamonds(task->getTaskType());
  const std::map<int, int> credited =
      goods->addGoods(diamonds ? GoodsDao::kDiamond : GoodsDao::kGold, amount, false);
  // Reports the count `addGoods` credited, which need not equal the amount asked for; the check
  // also keeps `at` from throwing when no diamonds were credited.
  if (diamonds && credited.count(GoodsDao::kDiamond) != 0)
    AnalyticsReporter::diamondsGained(kTaskDiamondSource, credited.at(GoodsDao::kDiamond));
  // The activity points are added for every claimed task, whichever currency it paid.
  goods->addGoods(GoodsDao::kDailyActivity, points, false);
  return true;
}
