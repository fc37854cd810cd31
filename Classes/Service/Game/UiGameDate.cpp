/*
 * Answers from what the user interface service holds at the moment of the call, so nothing here
 * can go stale.
 */
#include "Service/Game/UiGameDate.h"

#include "Service/Game/UiService.h"

UiGameDate* UiGameDate::getInstance() {
  static UiGameDate* instance = new UiGameDate();
  return instance;
}

DateString UiGameDate::gameDate() {
  const UiService* ui = UiService::getInstance();
  return DateString(ui->getYear(), ui->getMonth(), ui->getDay());
}

int64_t UiGameDate::gameSeconds() {
  return UiService::getInstance()->getNetMillis();
}
