/*
 * Passes the claims' calls on to the ui and task services.
 */
#include "Service/Game/ClaimServicesBridge.h"

#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"

ClaimServicesBridge* ClaimServicesBridge::getInstance() {
  static ClaimServicesBridge* instance = new ClaimServicesBridge();
  return instance;
}

DateString ClaimServicesBridge::takeCurrentTimeAsNetTime() {
  UiService* ui = UiService::getInstance();
  // Comes before the three getters, so the claim's date is read only after the network time is
  // taken.
  ui->setTimeNetSuccess();
  return DateString(ui->getYear(), ui->getMonth(), ui->getDay());
}

void ClaimServicesBridge::countClaimTask(int taskType, int amount) {
  TaskService::getInstance()->checkTask(static_cast<EM_TASK_TYPE>(taskType), amount);
}
