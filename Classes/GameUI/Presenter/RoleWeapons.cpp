#include "GameUI/Presenter/RoleWeapons.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"

RoleWeapons* RoleWeapons::getInstance() {
  static RoleWeapons* instance = new RoleWeapons();
  return instance;
}

void RoleWeapons::refillRoleGuns() {
  GameService* game = GameService::getInstance();
  if (game->getGameing() && game->getUserRole())
    game->getUserRole()->resetBullet();
  game->setIsMianFei(false);
}
