#include "Service/Game/BattleCollisions.h"

#include <cstddef>

#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleFrameSteps.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/TerrainContactHolder.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"

void BattleCollisions::step(float dt, float pieceExtra, const CollisionView& world,
                            const VisibleRange& screen) {
  collectTargets(world, screen);
  resolveTerrainContacts(world);
  world.bullets.forEach<BattleBullet>(
      [this, dt, pieceExtra, &world](engine::Node& node, BattleBullet& bullet) {
        BattleFrameSteps::forEachPiece(dt, bullet.getMoveSpeed(), node.getContentSize().width,
                                       pieceExtra, [this, &bullet, &node, &world](float piece) {
                                         bullet.move(piece);
                                         if (bullet.getType() != BattleBullet::kNoHitType)
                                           collideBullet(bullet, &node, world);
                                       });
      });
  pickUp(world);
}

void BattleCollisions::resolveContact(TerrainContactHolder* character, const Terrain* terrain) {
  if (!character || !terrain)
    return;
  TerrainContact contact = character->getTerrainContact();
  terrain->resolveContact(contact);
  character->setTerrainContact(contact);
}

void BattleCollisions::collectTargets(const CollisionView& world, const VisibleRange& screen) {
  visibleEnemies_.clear();
  for (std::ptrdiff_t i = 0; i < world.enemies.size(); ++i) {
    engine::Node* enemy = world.enemies.at(i);
    BattleActor* actor = world.enemies.face<BattleActor>(i);
    if (actor && enemy->isVisible() && screen.meets(enemy->getBoundingBox()))
      visibleEnemies_.push_back({enemy, actor, world.enemies.face<TerrainContactHolder>(i)});
  }
}

void BattleCollisions::resolveTerrainContacts(const CollisionView& world) const {
  resolveContact(world.role.face<TerrainContactHolder>(), world.terrain.get());
  for (const Target& target : visibleEnemies_) resolveContact(target.contact, world.terrain.get());
}

void BattleCollisions::collideBullet(BattleBullet& bullet, engine::Node* node,
                                     const CollisionView& world) const {
  if (bullet.isPlayerSide()) {
    hitEnemies(bullet);
    if (node->isVisible())
      hitObstacles(bullet, node->getBoundingBox(), world);
  } else {
    if (wingmanResist_ && wingmanResist_(bullet))
      bullet.reverseType();
    hitRole(bullet, *node, world);
  }
  if (world.terrain && world.terrain->overlapsAnyShape(node->getBoundingBox()))
    bullet.onCollision(nullptr, false);
}

void BattleCollisions::hitEnemies(BattleBullet& bullet) const {
  for (const Target& target : visibleEnemies_) {
    if (target.actor->collisionCheck(bullet))
      hitOrReflect(bullet, target.node, target.actor->getReflectChance());
  }
}

void BattleCollisions::hitRole(BattleBullet& bullet, const engine::Node& node,
                               const CollisionView& world) {
  BattleRole* role = world.role.face<BattleRole>();
  if (!role || !role->collisionCheck(node.getBoundingBox(), bullet.getR(), node.getAnchorPoint()))
    return;
  // A shield ends the bullet without a hit.
  if (role->getShielding())
    bullet.onCollision(nullptr, false);
  else
    hitOrReflect(bullet, world.role.get(), role->getReflectChance());
}

void BattleCollisions::hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance) {
  // A draw from 0 to 100 below the reflecting buff sends the bullet back.
  if (UtilMath::getRandNumber(101, 0) < reflectChance)
    bullet.reverseType();
  else
    bullet.onCollision(target, false);
}

void BattleCollisions::hitObstacles(BattleBullet& bullet, const engine::Rect& box,
                                    const CollisionView& world) {
  world.obstacles.forEach<BattleObstacle>([&bullet, &box](engine::Node&, BattleObstacle& obstacle) {
    if (!obstacle.collisionCheck(box) || bullet.checkAttOb(obstacle.getIndex()))
      return;
    obstacle.underAttack(bullet);
    bullet.onCollision(nullptr, false);
  });
}

void BattleCollisions::pickUp(const CollisionView& world) {
  const engine::Node* role = world.role.get();
  if (!role)
    return;
  const engine::Rect roleBox = role->getBoundingBox();
  const int64_t now = TimeUtil::currentTimeMillis();
  world.props.forEach<BattlePickup>([&roleBox, now](engine::Node& node, BattlePickup& pickup) {
    if (now - pickup.getDropTime() > BattlePickup::kPickUpAfterMillis &&
        node.getBoundingBox().intersectsRect(roleBox))
      pickup.geted();
  });
}
