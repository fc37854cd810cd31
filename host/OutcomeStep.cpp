/*
 * Plays the end of a running battle from one word, through the game service and the character in
 * battle.
 */
#include "OutcomeStep.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"

std::string OutcomeStep::argumentProblem(const std::string& word) {
  return word == kWin || word == kDie ? std::string() : "outcome takes win or die";
}

bool OutcomeStep::play(const std::string& word) {
  GameService* game = GameService::getInstance();
  UserRole* role = UserRole::inBattle();
  if (!game->getGameing() || !role)
    return false;
  if (word == kWin) {
    game->showWin();
    return true;
  }
  // Any word but `win` arrives here, so `argumentProblem` must have accepted it before. With 35
  // health left the change is -35.
  role->changeHp(-role->getHp());
  game->showResurrectionDialog();
  return true;
}
