// The battle's collision step, the one place of its collision rules. A step, in this order:
// the terrain contact of the character, then of every enemy on screen; then every bullet, piece
// by piece (no piece longer than the bullet's width plus the configured extra, see
// BattleFrameSteps): the player's side against the enemies on screen and, while the bullet is
// visible, the obstacles on screen; the enemies' side against the character (a shielding
// wingman may send it back first; a shielded character ends it unhurt); every bullet against
// the terrain; last the pick-ups the character touches once they have lain long enough. A
// fighter met sends the bullet back by the chance of its reflecting buff (a draw of
// `UtilMath::getRandNumber(101, 0)` below it), else the bullet's own hit handling takes the hit.
//
// Only what is on screen is hit (an enemy that is visible and whose box meets the visible
// range; an obstacle whose box meets it), so the work does not grow with the actors of the whole
// map; a character outside the visible range is never hit. Within the screen a piece is tested
// only against what lies near it: the step indexes the fighters, the obstacles and the shapes
// once at its start (`BattleBroadPhase`), each with its box read then, and a piece's box asks
// the index for its neighbours. The hits are exactly those of testing every piece against every
// fighter, obstacle and shape in list order, the draws and reflections included, because what
// each of them can meet lies in its box; the bullet's box is read again after anything was
// handed the bullet, and the fighters a turned bullet may meet are found again. The boxes of
// the fighters, obstacles and shapes stand for the whole step: they move in the movement phase,
// and one moved by a hit during the step is met at its new place from the next step on.
//
// The step reads the world through its `CollisionView` and changes it only through the actors'
// own hit handling. It holds what it indexed (retained) until the step ends and keeps the
// shielding wingman's hook. Once it has met as many actors before, a step allocates nothing.
// GL thread only.
#pragma once

#include <functional>

#include "Service/Game/BattleBroadPhase.h"
#include "Service/Game/BattleWorld.h"
#include "Service/Game/VisibleRange.h"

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
  // Lets go of what the last step indexed (the battle's lists are let go).
  void clear() { broadPhase_.release(); }

  // A character's terrain contact for this step (`Terrain::resolveContact`); nothing for a null
  // character or terrain.
  static void resolveContact(TerrainContactHolder* character, const Terrain* terrain);

 private:
  class PieceBox;

  void resolveTerrainContacts(const CollisionView& world);
  void resolveContactNear(TerrainContactHolder* character);
  void collidePiece(BattleBullet& bullet, engine::Node& node, const CollisionView& world);
  void hitFighters(BattleBullet& bullet, const engine::Node& node, PieceBox& box);
  void hitObstacles(BattleBullet& bullet, PieceBox& box);
  // An enemy's bullet against the character.
  static void hitRole(BattleBullet& bullet, const engine::Node& node, PieceBox& box,
                      const CollisionView& world);
  // The bullet is sent back by the chance, else the target takes the hit.
  static void hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance);
  // The props the character touches that lie long enough are taken.
  static void pickUp(const CollisionView& world);

  BattleBroadPhase broadPhase_;
  std::function<bool(BattleBullet&)> wingmanResist_;
};
