#include "Service/Game/GameService.h"

#include "Service/Game/SoundService.h"
#include "engine/base/Log.h"

GameService* GameService::getInstance() {
  static GameService* instance = new GameService();
  return instance;
}

void GameService::startGame(bool /*popToRoot*/) {
  if (gameing_)
    return;
  gameing_ = true;
  pause_ = false;
  engine::log("battle: started");
}

void GameService::destroy(bool /*full*/) {
  setPause(true, true);
  gameing_ = false;
  engine::log("battle: ended");
}

void GameService::setPause(bool pause, bool /*fullStop*/) {
  if (!gameing_)
    return;
  pause_ = pause;
}

void GameService::pauseGame() {
  if (!gameing_ || pause_)
    return;
  setPause(true, true);
  SoundService::getInstance()->pauseBackGroundMuisc();
  engine::log("battle: paused");
}
