/*
 * Looks up the volley row and the nearest visible enemy, then raises that enemy's volley event
 * with the row.
 */
#include "EnemyVolleyStep.h"

#include "GameUI/Sprite/Enemy/Attack/EnemyVolley.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "NearestEnemy.h"
#include "Service/DataBase/Finders/FiredBulletsInfoFinder.h"
#include "Service/Game/GameService.h"

EnemyVolleyStep::Result EnemyVolleyStep::raise(int volleyId) {
  UserRole* character = UserRole::inBattle();
  if (!GameService::getInstance()->getGameing() || !character)
    return {Outcome::kNoBattle};
  FiredBulletsInfo* volley = FiredBulletsInfoFinder::byId(volleyId).record();
  // The row is checked before the enemy, so a wrong id is reported even with no enemy in view.
  if (!volley)
    return {Outcome::kUnknownVolley};
  Enemy* enemy = nearestVisibleEnemy(character->getBoundingBox());
  if (!enemy)
    return {Outcome::kNoEnemy};
  enemy_volley::raise(*enemy, volley);
  return {Outcome::kRaised, enemy->getEnemyId()};
}
