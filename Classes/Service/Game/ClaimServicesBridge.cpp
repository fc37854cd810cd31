#include "Service/Game/ClaimServicesBridge.h"

#include "Service/Game/UiService.h"

ClaimServicesBridge* ClaimServicesBridge::getInstance() {
  static ClaimServicesBridge* instance = new ClaimServicesBridge();
  return instance;
}

DateString ClaimServicesBridge::takeCurrentTimeAsNetTime() {
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  return DateString(ui->getYear(), ui->getMonth(), ui->getDay());
}
