/*
 * Forwards gold and diamond grants to the player service and returns its answer, so false means
 * the save refused the change.
 */
#include "Service/Game/PlayerCurrencyWallet.h"

#include "Service/Game/PlayerService.h"

PlayerCurrencyWallet* PlayerCurrencyWallet::getInstance() {
  static PlayerCurrencyWallet* instance = new PlayerCurrencyWallet();
  return instance;
}

bool PlayerCurrencyWallet::addGold(int amount, bool now) {
  return PlayerService::getInstance()->addMoney(amount, now);
}

bool PlayerCurrencyWallet::addDiamonds(int amount, bool now) {
  return PlayerService::getInstance()->addDiamond(amount, now);
}
