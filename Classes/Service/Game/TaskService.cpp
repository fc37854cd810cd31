/*
 * Advances today's tasks in memory and passes each changed row to the Dao to be saved. Reports
 * enter by `checkTask`, which finds the tasks of the type and sends them to `updateTask` or, for
 * the endless type, to `setEndlessProgress`. The list itself stays in `PlayerTaskDao`, so the
 * methods here fetch it anew and treat a null list as no tasks.
 */
#include "Service/Game/TaskService.h"

#include "Dao/PlayerTaskDao.h"
#include "Model/Config/TaskInfo.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/Finders/TaskInfoFinder.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"

namespace {

constexpr int kRunning = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr std::size_t kHintSize = 256;

// Kills arrive many a second in a battle: their rows wait for the next commit.
[[nodiscard]] bool isKillType(int type) {
  // A range test over the enum's values, so the kill types must stay contiguous.
  return type >= EM_TASK_KILL && type <= EM_TASK_UNUSED;
}

// Kinds the lobby's hint does not talk about.
[[nodiscard]] bool hasNoHint(int type) {
  return type == EM_TASK_TREASURE_DRAW || type == EM_TASK_WINGMAN_DRAW ||
         type == EM_TASK_MONTH_CARD_16 || type == EM_TASK_MONTH_CARD_15;
}

void save(PlayerTask* task, bool now) {
  // A failed save is only logged; the task in memory keeps its new progress.
  if (!PlayerTaskDao::getInstance()->updateTask(task, now))
    LOG_ERROR("task row %d: its progress is not saved", task->getId());
}

}  // namespace

TaskService* TaskService::getInstance() {
  static TaskService* const instance = [] {
    auto* service = new TaskService();
    service->init();
    return service;
  }();
  return instance;
}

void TaskService::init() {
  PlayerTaskDao* dao = PlayerTaskDao::getInstance();
  // A list the Dao already holds is kept, so progress counted on its rows is not replaced by a
  // fresh read.
  if (!dao->getPlayTasks())
    dao->setPlayTasks(dao->findPlayerTaskByCurrent());
}

void TaskService::setPlayTasks(const ModelArray& tasks) {
  PlayerTaskDao::getInstance()->setPlayTasks(tasks);
}

const ModelArray* TaskService::getPlayTasks() const {
  return PlayerTaskDao::getInstance()->getPlayTasks();
}

void TaskService::updateTask(PlayerTask* task, const int& amount, bool now) {
  if (task->getJinDu() >= task->getTarget() || task->getIsDo() == kClaimed)
    return;
  task->setJinDu(task->getJinDu() + amount);
  if (task->getJinDu() >= task->getTarget()) {
    // The cap keeps the remainder shown in the hint from going below zero: with target 10,
    // progress 8 and amount 5, the sum 13 is stored as 10.
    task->setJinDu(task->getTarget());
    task->setIsDo(kClaimable);
  }
  save(task, now);
}

void TaskService::setEndlessProgress(PlayerTask* task, int progress) {
  // Only a claimed task is left alone here. A claimable one still takes new progress, and a lower
  // value does not take its claimable state back.
  if (task->getIsDo() == kClaimed)
    return;
  task->setJinDu(progress);
  if (progress >= task->getTarget())
    task->setIsDo(kClaimable);
  save(task, false);
}

void TaskService::checkTask(EM_TASK_TYPE type, const int& amount) {
  const ModelArray* tasks = getPlayTasks();
  if (!tasks)
    return;
  for (ModelBase* record : *tasks) {
    auto* task = static_cast<PlayerTask*>(record);
    if (task->getTaskType() != type)
      continue;
    if (type == EM_TASK_ENDLESS)
      setEndlessProgress(task, amount);
    else
      updateTask(task, amount, !isKillType(type));
  }
}

void TaskService::countEnemyDeath(int category) {
  checkTask(EM_TASK_KILL, 1);
  // The category is compared with the enum's own values, which lets it be cast to the task type;
  // other categories count for the general kill tasks alone.
  if (category == EM_TASK_KILL_KIND_1 || category == EM_TASK_KILL_KIND_2)
    checkTask(static_cast<EM_TASK_TYPE>(category), 1);
}

ModelArray TaskService::getShowTask() const {
  ModelArray shown;
  const ModelArray* tasks = getPlayTasks();
  if (!tasks)
    return shown;
  // One pass over the list for each state keeps list order within the state without sorting.
  for (int state : {kClaimable, kRunning, kClaimed}) {
    for (ModelBase* record : *tasks) {
      if (static_cast<PlayerTask*>(record)->getIsDo() == state)
        shown.pushBack(record);
    }
  }
  return shown;
}

std::string TaskService::getTaskTalkString() const {
  const ModelArray* tasks = getPlayTasks();
  if (!tasks)
    return "";
  for (ModelBase* record : *tasks) {
    auto* task = static_cast<PlayerTask*>(record);
    if (task->getIsDo() != kRunning || hasNoHint(task->getTaskType()))
      continue;
    const TaskInfo* info = TaskInfoFinder::byTaskId(task->getTaskId()).record();
    if (!info || info->getTipsKey().empty())
      continue;
    const std::string hint =
        LanguageService::getInstance()->getInternationString(info->getTipsKey());
    // The number put into the hint is what is left: target 10 with progress 7 gives 3.
    return ConfigFormat::format(hint, kHintSize, task->getTarget() - task->getJinDu());
  }
  return "";
}

void TaskService::destroy() {
  PlayerTaskDao::getInstance()->clearPlayTasks();
}
