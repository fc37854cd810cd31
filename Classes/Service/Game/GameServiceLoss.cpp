// The loss of a battle: the character's death and the revival offer.
#include "Service/Game/GameService.h"

#include "engine/base/Log.h"

void GameService::showResurrectionDialog() {
  if (!getUserRole())
    return;
  setPause(true, true);
  engine::log("battle: the character died; there is no revival offer to show yet");
}
