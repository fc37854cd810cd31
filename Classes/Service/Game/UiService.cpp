#include "Service/Game/UiService.h"

#include "Util/GameClock.h"
#include "Util/TimeUtil.h"

UiService* UiService::getInstance() {
  static UiService* instance = new UiService();
  return instance;
}

void UiService::setTimeNetSuccess() {
  netTime_ = GameClock::currentSeconds();
  std::tm date = TimeUtil::currentNetTime(netTime_);
  year_ = date.tm_year;
  month_ = date.tm_mon;
  day_ = date.tm_mday;
}
