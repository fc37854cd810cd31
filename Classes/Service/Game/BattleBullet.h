// A bullet as the battle's collision step moves and tests it: its travel per step, whether it
// hits at all, which side fired it, its flight angle, and the end of its flight. A bullet node
// of the battle's bullet list takes part in the collision step when it has this face; its box
// is the node's bounding box, its width the node's content width, and the point it turns about
// the node's anchor point.
//
// Ownership: the battle's bullet list holds the node. GL thread only.
#pragma once

namespace engine {
class Node;
}

class BattleBullet {
 public:
  // The kind of a bullet that flies without hitting anything.
  static constexpr int kNoHitType = 2;

  virtual ~BattleBullet() = default;
  // Moves the bullet along its flight by `dt` seconds.
  virtual void move(float dt) = 0;
  // Map units per 1/60 s.
  virtual float getMoveSpeed() const = 0;
  virtual int getType() const = 0;
  // The sprite that fired it, resolved from the bullet's handle of the owner's life: null once
  // that life ended (an enemy back in its pool is nobody's owner, even when the pool handed it
  // to a new spawn), or without an owner.
  [[nodiscard]] virtual engine::Node* getOwner() const { return nullptr; }
  // Whether the player's side fired it (its owner fights on side 1).
  [[nodiscard]] virtual bool isPlayerSide() const = 0;
  // The flight angle in degrees, counter-clockwise from the positive x axis; a character's
  // body is tested against the bullet's box turned by it (0: flying to the right).
  virtual float getR() const { return 0.0f; }
  // Hands a hit to the bullet's own hit handling: a target, or null when it ends on terrain or
  // against a shield. `once` makes a later hit on the same target count for nothing.
  virtual void onCollision(engine::Node* target, bool once) = 0;
  // Sends the bullet back the way it came, on the other side.
  virtual void reverseType() = 0;
  // Whether this bullet already hit the obstacle of that index (an obstacle takes one hit of a
  // bullet).
  [[nodiscard]] virtual bool checkAttOb(int obstacleIndex) const = 0;
};
