/*
 * Hands the counter of a goods grant straight to `GameService::addProp`, keeping no state of its
 * own.
 */
#include "Service/Game/HudCounterRefresh.h"

#include "Service/Game/GameService.h"

HudCounterRefresh* HudCounterRefresh::getInstance() {
  static HudCounterRefresh* instance = new HudCounterRefresh();
  return instance;
}

void HudCounterRefresh::refreshCounter(Counter counter) {
  GameService::getInstance()->addProp(counter);
}
