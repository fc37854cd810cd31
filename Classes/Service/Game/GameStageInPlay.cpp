/*
 * Forwards each question to GameService at the moment it is asked and keeps no copy, so the
 * answers follow the battle from one stage or endless level to the next.
 */
#include "Service/Game/GameStageInPlay.h"

#include "Service/Game/GameService.h"

GameStageInPlay* GameStageInPlay::getInstance() {
  static GameStageInPlay* instance = new GameStageInPlay();
  return instance;
}

CrossInfo* GameStageInPlay::crossInfo() {
  return GameService::getInstance()->getCrossInfo();
}

PlayerCross* GameStageInPlay::playerCrossInfo() {
  return GameService::getInstance()->getPlayerCrossInfo();
}

int GameStageInPlay::gameModel() {
  return GameService::getInstance()->getGameModel();
}

int GameStageInPlay::endlessNum() {
  return GameService::getInstance()->getEndlessNum();
}
