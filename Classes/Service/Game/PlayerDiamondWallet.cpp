/*
 * Forwards diamond changes and reloads to the player service, so this wallet holds no balance that
 * could differ from its cache.
 */
#include "Service/Game/PlayerDiamondWallet.h"

#include "Service/Game/PlayerService.h"

PlayerDiamondWallet* PlayerDiamondWallet::getInstance() {
  static PlayerDiamondWallet* instance = new PlayerDiamondWallet();
  return instance;
}

bool PlayerDiamondWallet::add(int amount, bool now) {
  return PlayerService::getInstance()->addDiamond(amount, now);
}

void PlayerDiamondWallet::reload() {
  PlayerService::getInstance()->init();
}
