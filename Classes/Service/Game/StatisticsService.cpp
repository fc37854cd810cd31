/*
 * Holds the hidden section's tallies in memory and, on a win, pauses the battle before handing
 * both to the registered presenter. With no presenter registered the pause still happens and
 * nothing is shown.
 */
#include "Service/Game/StatisticsService.h"

#include "Service/Game/GameService.h"
#include "Service/Game/HiddenResultPresenter.h"

StatisticsService* StatisticsService::getInstance() {
  static StatisticsService* instance = new StatisticsService();
  return instance;
}

StatisticsService::StatisticsService() {
  initHiddenStatistincs();
}

bool StatisticsService::initHiddenStatistincs() {
  hiddenProps_.clear();
  hiddenKillEnemy_ = 0;
  return true;
}

void StatisticsService::hiddenGetedProp(int goodsId, int n) {
  hiddenProps_[goodsId] += n;
}

void StatisticsService::hiddenWin() {
  GameService::getInstance()->setPause(true, true);
  if (HiddenResultPresenter* presenter = HiddenResultPresenter::registered())
    presenter->presentHiddenResult(hiddenKillEnemy_, hiddenProps_);
}
