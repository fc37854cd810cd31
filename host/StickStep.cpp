/*
 * Switches the running battle's joystick between its two modes. `play` takes any word but `follow`
 * as the fixed mode, so `argumentProblem` has to pass the word first.
 */
#include "StickStep.h"

#include "GameUI/Layer/Battle/HRocker.h"
#include "Service/Game/GameService.h"

std::string StickStep::argumentProblem(const std::string& word) {
  return word == kFollow || word == kFixed ? std::string() : "stick takes follow or fixed";
}

bool StickStep::play(const std::string& word) {
  GameService* game = GameService::getInstance();
  auto* stick = dynamic_cast<HRocker*>(game->getJoystick());
  if (!game->getGameing() || !stick)
    return false;
  stick->setFollow(word == kFollow);
  return true;
}
