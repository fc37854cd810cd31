#include "Service/Game/TaskService.h"

#include "Dao/PlayerTaskDao.h"
#include "Model/Data/PlayerTask.h"
#include "engine/base/Log.h"

namespace {

constexpr int kClaimable = 1;

}  // namespace

TaskService* TaskService::getInstance() {
  static TaskService* instance = new TaskService();
  return instance;
}

void TaskService::setPlayTasks(const ModelArray& tasks) {
  PlayerTaskDao::getInstance()->setPlayTasks(tasks);
}

const ModelArray* TaskService::getPlayTasks() const {
  return PlayerTaskDao::getInstance()->getPlayTasks();
}

void TaskService::updateTask(PlayerTask* task, int amount, bool now) {
  if (task->getJinDu() >= task->getTarget())
    return;
  task->setJinDu(task->getJinDu() + amount);
  if (task->getJinDu() >= task->getTarget()) {
    task->setJinDu(task->getTarget());
    task->setIsDo(kClaimable);
  }
  if (!PlayerTaskDao::getInstance()->updateTask(task, now))
    LOG_ERROR("task row %d: its progress is not saved", task->getId());
}

void TaskService::checkTask(EM_TASK_TYPE type, const int& amount) {
  const ModelArray* tasks = getPlayTasks();
  if (!tasks)
    return;
  for (ModelBase* record : *tasks) {
    auto* task = static_cast<PlayerTask*>(record);
    if (task->getTaskType() == type)
      updateTask(task, amount, true);
  }
}
