/*
 * Forwards each balance query to the player service at call time, keeping no copy that could go
 * stale.
 */
#include "Service/Game/PlayerServiceBalances.h"

#include "Service/Game/PlayerService.h"

PlayerServiceBalances* PlayerServiceBalances::getInstance() {
  // Initialised once, on the first call; later calls return the same pointer.
  static PlayerServiceBalances* instance = new PlayerServiceBalances();
  return instance;
}

int PlayerServiceBalances::currentGold() {
  return PlayerService::getInstance()->getMoney();
}

int PlayerServiceBalances::currentDiamonds() {
  return PlayerService::getInstance()->getDiamond();
}
