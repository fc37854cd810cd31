/*
 * Builds one gun hit and gives it to the nearest visible enemy through `underAttack`, with the
 * player's character as its striker.
 */
#include "EnemyStriker.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Data/AttackNature.h"
#include "NearestEnemy.h"
#include "Service/Game/GameService.h"

namespace {

// A hit's angle is the way it travels: to the right from a character on the enemy's left.
constexpr float kToTheRight = 0.0f;
constexpr float kToTheLeft = 180.0f;

}  // namespace

EnemyStriker::Result EnemyStriker::strike(int damage) {
  GameService* battle = GameService::getInstance();
  UserRole* character = UserRole::inBattle();
  if (!battle->getGameing() || !character)
    return {Outcome::kNoBattle};
  const engine::Rect from = character->getBoundingBox();
  Enemy* enemy = nearestVisibleEnemy(from);
  if (!enemy)
    return {Outcome::kNoEnemy};
  AttackNature nature;
  nature.setWeaponType(AttackNature::WEAPON_GUN);
  // Middles are compared: a character at 100 and an enemy at 300 give an angle of 0, while equal
  // middles give 180.
  const bool characterOnTheLeft = from.getMidX() < enemy->getBoundingBox().getMidX();
  enemy->underAttack(damage, character, nature, 0, 0,
                     characterOnTheLeft ? kToTheRight : kToTheLeft);
  // Death is asked for after the hit, so kKilled means the enemy is dead once its own rules have
  // run.
  return {enemy->isDead() ? Outcome::kKilled : Outcome::kStruck, enemy->getEnemyId()};
}
