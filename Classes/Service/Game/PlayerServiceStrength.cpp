/*
 * Answers both strength questions by asking the player service at each call; nothing is cached
 * here, and `save` is handed on unchanged.
 */
#include "Service/Game/PlayerServiceStrength.h"

#include "Service/Game/PlayerService.h"

PlayerServiceStrength* PlayerServiceStrength::getInstance() {
  static PlayerServiceStrength* instance = new PlayerServiceStrength();
  return instance;
}

int PlayerServiceStrength::currentPower(bool save) {
  return PlayerService::getInstance()->getPower(save);
}

int PlayerServiceStrength::currentMaxDps() {
  return PlayerService::getInstance()->getMaxDps();
}
