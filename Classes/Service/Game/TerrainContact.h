// What the terrain's contact resolution reads of a character (the player's, an enemy, the
// friendly one) and tells it back: its collision box and vertical direction in, its blocking
// states and the shape it stands on out. The character copies its own values in before
// `Terrain::resolveContact` and takes the results over after. A plain value; any thread.
#pragma once

#include "engine/base/Geometry.h"

class CollisionShape;

struct TerrainContact {
  // directionY of a character that is falling.
  static constexpr int kFalling = -1;
  // Horizontal states.
  static constexpr int kFree = 0;
  static constexpr int kBlockedLeft = 1;
  static constexpr int kBlockedRight = 2;
  // Vertical states.
  static constexpr int kInAir = 0;
  static constexpr int kCeiling = 1;
  static constexpr int kStanding = 2;

  // The character's collision box in map coordinates.
  engine::Rect box;
  // -1 while falling; any other value while rising or still.
  int directionY = 0;
  int collidingTypeX = kFree;
  int collidingTypeY = kInAir;
  // The shape stood on; changed only when the character stands on one. Not held.
  CollisionShape* nowOnShape = nullptr;
};
