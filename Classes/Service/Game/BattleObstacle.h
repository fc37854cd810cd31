// An obstacle of a running battle as the collision step lets the player's bullets hit it: its
// index in the battle, the test of a bullet's box against it, and the hit itself (the obstacle
// applies the attack of the bullet's owner for a gun). A node of the battle's obstacle list
// takes part when it has this face.
//
// Ownership: the battle's obstacle list holds the node. GL thread only.
#pragma once

#include "engine/base/Geometry.h"

class BattleBullet;

class BattleObstacle {
 public:
  virtual ~BattleObstacle() = default;
  // Unique among the battle's obstacles.
  virtual int getIndex() const = 0;
  // Whether the rectangle (a bullet's box) meets the obstacle. The obstacle lies within its
  // node's bounding box and is hit only while that box meets the visible range: the collision
  // step asks only then, and only about a rectangle that touches the box.
  [[nodiscard]] virtual bool collisionCheck(const engine::Rect& rect) = 0;
  // Takes the hit of the bullet.
  virtual void underAttack(BattleBullet& bullet) = 0;
  // A conveyor stands still while the battle pauses, even without a full stop.
  [[nodiscard]] virtual bool isConveyer() const { return false; }
};
