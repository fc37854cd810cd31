#include "Service/Game/StatisticsService.h"

StatisticsService* StatisticsService::getInstance() {
  static StatisticsService* instance = new StatisticsService();
  return instance;
}

bool StatisticsService::initHiddenStatistincs() {
  hiddenProps_.clear();
  return true;
}

void StatisticsService::hiddenGetedProp(int goodsId, int n) {
  hiddenProps_[goodsId] += n;
}
