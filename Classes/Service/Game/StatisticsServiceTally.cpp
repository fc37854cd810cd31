/*
 * Forwards the goods grants' question and count to the battle controller and the statistics
 * service, fetching each at the call, so no state is kept here.
 */
#include "Service/Game/StatisticsServiceTally.h"

#include "Service/Game/GameService.h"
#include "Service/Game/StatisticsService.h"

StatisticsServiceTally* StatisticsServiceTally::getInstance() {
  static StatisticsServiceTally* instance = new StatisticsServiceTally();
  return instance;
}

bool StatisticsServiceTally::sectionInPlay() {
  return GameService::getInstance()->getIsPortal();
}

void StatisticsServiceTally::countGoods(int goodsId, int count) {
  StatisticsService::getInstance()->hiddenGetedProp(goodsId, count);
}
