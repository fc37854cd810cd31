/*
 * Carries the moves and hits of one step against an index of boxes taken at its start. `step`
 * builds that index, settles the terrain contacts, then moves each bullet a piece at a time and
 * hands each moved piece to `collidePiece`, which picks the targets by the side that fired. One
 * `PieceBox` goes down that path, so the later passes see where an earlier one left the bullet.
 * The contact and fighter passes read the index, so it has to be built before them and released
 * after the last bullet.
 */
#include "Service/Game/BattleCollisions.h"

#include <algorithm>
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

// The box of a bullet for the piece in play: read once, and read again only after the bullet was
// handed to something (a fighter's test, a hit, a reflection, the wingman), which may have moved
// or turned it.
class BattleCollisions::PieceBox {
 public:
  explicit PieceBox(const engine::Node& node) : node_(node), box_(node.getBoundingBox()) {}
  // The reference is to the member, so a `get` after a hand-over changes what an earlier reference
  // shows. A caller that needs the old box copies it, as `hitFighters` does with `asked`.
  const engine::Rect& get() {
    if (handedOver_) {
      box_ = node_.getBoundingBox();
      handedOver_ = false;
    }
    return box_;
  }
  // Only marks the box as stale; the next `get` reads it, so several hand-overs in a row cost one
  // read.
  void handedOver() { handedOver_ = true; }

 private:
  const engine::Node& node_;
  engine::Rect box_;
  bool handedOver_ = false;
};

void BattleCollisions::step(float dt, float pieceExtra, const CollisionView& world,
                            const VisibleRange& screen) {
  broadPhase_.build(world, screen);
  resolveTerrainContacts(world);
  world.bullets.forEach<BattleBullet>([&](engine::Node& node, BattleBullet& bullet) {
    // Kept while its pieces run, should its list let go of it meanwhile.
    const engine::RefPtr<engine::Node> holding(&node);
    // At speed 10 and dt 1/60 the travel is 10 units; with width 4 and extra 2 a piece is 6 units,
    // so the bullet is tested after 6 units and again after the remaining 4.
    BattleFrameSteps::forEachPiece(dt, bullet.getMoveSpeed(), node.getContentSize().width,
                                   pieceExtra, [&](float piece) {
                                     bullet.move(piece);
                                     if (bullet.getType() != BattleBullet::kNoHitType)
                                       collidePiece(bullet, node, world);
                                   });
  });
  pickUp(world);
  broadPhase_.release();
}

void BattleCollisions::resolveContact(TerrainContactHolder* character, const Terrain* terrain) {
  if (!character || !terrain)
    return;
  // Worked on as a local copy; the character sees the result only through `setTerrainContact`.
  TerrainContact contact = character->getTerrainContact();
  terrain->resolveContact(contact);
  character->setTerrainContact(contact);
}

void BattleCollisions::resolveTerrainContacts(const CollisionView& world) {
  if (!world.terrain)
    return;
  resolveContactNear(world.role.face<TerrainContactHolder>());
  for (const BattleBroadPhase::Fighter& fighter : broadPhase_.fighters())
    resolveContactNear(fighter.contact);
}

void BattleCollisions::resolveContactNear(TerrainContactHolder* character) {
  if (!character)
    return;
  TerrainContact contact = character->getTerrainContact();
  // The shapes are gathered for the box as it stands before resolving, since the argument is
  // evaluated before the call.
  Terrain::resolveContactAmong(contact, broadPhase_.shapesNear(contact.box));
  character->setTerrainContact(contact);
}

void BattleCollisions::collidePiece(BattleBullet& bullet, engine::Node& node,
                                    const CollisionView& world) {
  PieceBox box(node);
  if (bullet.isPlayerSide()) {
    hitFighters(bullet, node, box);
    // Asked after the fighters, because their hits may have changed the bullet; a hidden bullet
    // skips the obstacles but still reaches the terrain test below.
    if (node.isVisible())
      hitObstacles(bullet, box);
  } else {
    if (wingmanResist_) {
      // Marked before the hook runs, since the hook gets the bullet itself and may turn it even
      // when it answers false. The one mark also covers `reverseType`, as nothing reads the box in
      // between.
      box.handedOver();
      if (wingmanResist_(bullet))
        bullet.reverseType();
    }
    hitRole(bullet, node, box, world);
  }
  if (world.terrain && Terrain::overlapsAny(box.get(), broadPhase_.shapesNear(box.get())))
    bullet.onCollision(nullptr, false);
}

void BattleCollisions::hitFighters(BattleBullet& bullet, const engine::Node& node, PieceBox& box) {
  const std::vector<BattleBroadPhase::Fighter>& fighters = broadPhase_.fighters();
  // The box the current candidates were found for; once the bullet's box differs from it, the list
  // no longer fits.
  engine::Rect asked = box.get();
  BroadPhaseGrid::Found near = broadPhase_.fightersNear(asked);
  std::size_t next = 0;
  while (next < near.size()) {
    const int number = near.first[next++];
    const BattleBroadPhase::Fighter& fighter = fighters[static_cast<std::size_t>(number)];
    if (!box.get().intersectsRect(fighter.box))
      continue;
    const bool met = fighter.actor->collisionCheck({bullet, node, box.get(), fighter.box});
    box.handedOver();
    if (met)
      hitOrReflect(bullet, fighter.node.get(), fighter.actor->getReflectChance());
    if (box.get() == asked)
      continue;
    // The bullet moved or turned: the fighters after this one are found around its new box.
    asked = box.get();
    near = broadPhase_.fightersNear(asked);
    // The numbers ascend, so the search resumes behind the fighter just tested and none is tested
    // twice. After fighter 4, new candidates 1, 4 and 7 give `next` 2, and only 7 is left.
    next =
        static_cast<std::size_t>(std::upper_bound(near.begin(), near.end(), number) - near.begin());
  }
}

void BattleCollisions::hitObstacles(BattleBullet& bullet, PieceBox& box) {
  // The whole pass tests the box the bullet has as it begins.
  const engine::Rect bulletBox = box.get();
  for (int number : broadPhase_.obstaclesNear(bulletBox)) {
    const BattleBroadPhase::Obstacle& near =
        broadPhase_.obstacles()[static_cast<std::size_t>(number)];
    BattleObstacle& obstacle = *near.obstacle;
    if (!bulletBox.intersectsRect(near.box) || !obstacle.collisionCheck(bulletBox) ||
        bullet.checkAttOb(obstacle.getIndex()))
      continue;
    obstacle.underAttack(bullet);
    bullet.onCollision(nullptr, false);
    box.handedOver();
  }
}

void BattleCollisions::hitRole(BattleBullet& bullet, const engine::Node& node, PieceBox& box,
                               const CollisionView& world) {
  BattleRole* role = world.role.face<BattleRole>();
  if (!role || !role->collisionCheck(box.get(), bullet.getR(), node.getAnchorPoint()))
    return;
  // The check above got values, not the bullet, so the box needs reading again only once the
  // character was met.
  box.handedOver();
  // A shield ends the bullet without a hit.
  if (role->getShielding())
    bullet.onCollision(nullptr, false);
  else
    hitOrReflect(bullet, world.role.get(), role->getReflectChance());
}

// A chance of 0 never reflects, as no draw lies below it; at 100 the draw of 100 still hits. A
// reflected bullet reports nothing to the target.
void BattleCollisions::hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance) {
  // A draw from 0 to 100 below the reflecting buff sends the bullet back.
  if (UtilMath::getRandNumber(101, 0) < reflectChance)
    bullet.reverseType();
  else
    bullet.onCollision(target, false);
}

void BattleCollisions::pickUp(const CollisionView& world) {
  const engine::Node* role = world.role.get();
  if (!role)
    return;
  const engine::Rect roleBox = role->getBoundingBox();
  // Read once, so that all props are measured against the same moment. A prop that has lain
  // exactly the waiting time is not taken yet.
  const int64_t now = TimeUtil::currentTimeMillis();
  world.props.forEach<BattlePickup>([&roleBox, now](engine::Node& node, BattlePickup& pickup) {
    if (now - pickup.getDropTime() > BattlePickup::kPickUpAfterMillis &&
        node.getBoundingBox().intersectsRect(roleBox))
      pickup.geted();
  });
}
