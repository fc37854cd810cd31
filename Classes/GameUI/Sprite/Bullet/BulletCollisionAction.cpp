/*
 * Decides from the row's flags whether a hit hurts, explodes, ends or spares the bullet. Damage
 * comes first, then either the explosion or the ending with its spark.
 */
#include "GameUI/Sprite/Bullet/BulletCollisionAction.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/DataBase/Finders/BulletCollisionInfoFinder.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(BulletCollisionAction)

bool BulletCollisionAction::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  BulletCollisionInfo* info = BulletCollisionInfoFinder::byId(actionId).record();
  if (!info) {
    LOG_WARNING("BulletCollisionAction: no BulletCollisionInfo row %d", actionId);
    return false;
  }
  setBulletCollisionInfo(info);
  return true;
}

void BulletCollisionAction::onCollision(RoleBaseSprite* role, bool forced) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet)
    return;
  const BulletCollisionInfo& info = *bulletCollisionInfo_;
  if (info.getHurt() != 0 && role)
    bullet->attRole(role, true);
  if (info.getBomb() != 0) {
    // Passing needs all three conditions: a `through` bullet flies on past a role, but explodes at
    // a wall, where role is null, or on a forced hit. `pierceShape` is not consulted for bombs.
    if (!(info.getThrough() != 0 && role && !forced))
      bullet->onBomb();
    return;
  }
  if (!passes(role, forced))
    bullet->onReach();
  if (info.getThrough() != 0)
    return;
  if (role || info.getPierceShape() == 0)
    bullet->showSpark(role);
}

bool BulletCollisionAction::passes(const RoleBaseSprite* role, bool forced) const {
  if (forced)
    return false;
  const BulletCollisionInfo& info = *bulletCollisionInfo_;
  // Each flag covers its own kind of hit: `through` alone does not carry a bullet past terrain.
  return role ? info.getThrough() != 0 : info.getPierceShape() != 0;
}
