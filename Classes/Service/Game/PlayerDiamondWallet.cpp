#include "Service/Game/PlayerDiamondWallet.h"

#include "Service/Game/PlayerService.h"

PlayerDiamondWallet* PlayerDiamondWallet::getInstance() {
  static PlayerDiamondWallet* instance = new PlayerDiamondWallet();
  return instance;
}

bool PlayerDiamondWallet::covers(int amount, bool message) {
  return PlayerService::getInstance()->isMoreDiamond(amount, message);
}

bool PlayerDiamondWallet::add(int amount, bool now) {
  return PlayerService::getInstance()->addDiamond(amount, now);
}

void PlayerDiamondWallet::reload() {
  PlayerService::getInstance()->init();
}
