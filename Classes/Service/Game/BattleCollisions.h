// The battle's collision step, the one place of its collision rules. A step, in this order:
// the terrain contact of the character, then of every enemy on screen; then every bullet, piece
// by piece (no piece longer than the bullet's width plus the configured extra, see
// BattleFrameSteps): the player's side against the enemies on screen and, while the bullet is
// visible, the obstacles; the enemies' side against the character (a shielding wingman may send
// it back first; a shielded character ends it unhurt); every bullet against the terrain; last
// the pick-ups the character touches once they have lain long enough. A fighter met sends the
// bullet back by the chance of its reflecting buff (a draw of `UtilMath::getRandNumber(101, 0)`
// below it), else the bullet's own hit handling takes the hit.
//
// Only the enemies on screen are tested, so the work per bullet does not grow with the enemies
// of the whole map; a character outside the visible range is never hit. The step reads the
// world through its `CollisionView`, reaching each actor by the face its list keeps, and changes
// it only through the actors' own hit handling.
// It keeps the enemies on screen between steps (not retained; refilled each step, its room
// kept) and the shielding wingman's hook. GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "Service/Game/BattleWorld.h"
#include "Service/Game/VisibleRange.h"

class BattleActor;
class BattleBullet;
class TerrainContactHolder;

class BattleCollisions {
 public:
  // One step of dt seconds; `pieceExtra` is the longest extra piece of a bullet's travel.
  void step(float dt, float pieceExtra, const CollisionView& world, const VisibleRange& screen);
  // Installed by a shielding wingman: true sends an enemy bullet back before it may hit.
  void setWingmanResist(std::function<bool(BattleBullet&)> resist) {
    wingmanResist_ = std::move(resist);
  }
  // A new battle screen's section starts without the wingman's hook.
  void startSection() { wingmanResist_ = nullptr; }
  // Forgets the enemies of the last step (the battle's lists are let go).
  void clear() { visibleEnemies_.clear(); }

  // A character's terrain contact for this step (`Terrain::resolveContact`); nothing for a null
  // character or terrain.
  static void resolveContact(TerrainContactHolder* character, const Terrain* terrain);

 private:
  struct Target {
    engine::Node* node;
    BattleActor* actor;
    TerrainContactHolder* contact;
  };

  void collectTargets(const CollisionView& world, const VisibleRange& screen);
  void resolveTerrainContacts(const CollisionView& world) const;
  void collideBullet(BattleBullet& bullet, engine::Node* node, const CollisionView& world) const;
  void hitEnemies(BattleBullet& bullet) const;
  // An enemy's bullet against the character.
  static void hitRole(BattleBullet& bullet, const engine::Node& node, const CollisionView& world);
  // The bullet is sent back by the chance, else the target takes the hit.
  static void hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance);
  static void hitObstacles(BattleBullet& bullet, const engine::Rect& box,
                           const CollisionView& world);
  // The props the character touches that lie long enough are taken.
  static void pickUp(const CollisionView& world);

  std::vector<Target> visibleEnemies_;
  std::function<bool(BattleBullet&)> wingmanResist_;
};
