/*
 * Turns the listener's reopening call into a fresh `init` on the player service, keeping no state
 * itself.
 */
#include "Service/Game/PlayerServiceReread.h"

#include "Service/Game/PlayerService.h"

PlayerServiceReread* PlayerServiceReread::getInstance() {
  static PlayerServiceReread* instance = new PlayerServiceReread();
  return instance;
}

void PlayerServiceReread::saveReopened() {
  PlayerService::getInstance()->init();
}
