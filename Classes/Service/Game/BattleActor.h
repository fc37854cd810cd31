// An actor of a running battle as the frame loop drives it: once a frame its behaviour (`AI`,
// with the whole frame time), every step its movement (`move`), and for a fighter the test of a
// bullet against its body. Enemies, obstacles, floating texts, debris and pick-ups in the
// battle's lists take part when they have this face; a node without it is held in the list and
// left alone by the frame loop.
//
// Ownership: the battle's lists hold the nodes. GL thread only.
#pragma once

#include "engine/base/Geometry.h"

class BattleBullet;

namespace engine {
class Node;
}

// A bullet as the collision step hands it to a fighter's test: its face and node, and the boxes
// the step read (the bullet's for the piece in play, the fighter's own as the step began), so
// the test need not read them again.
struct BulletContact {
  BattleBullet& bullet;
  const engine::Node& bulletNode;
  const engine::Rect& bulletBox;
  const engine::Rect& fighterBox;
};

class BattleActor {
 public:
  virtual ~BattleActor() = default;
  // The actor's behaviour for a frame.
  virtual void AI(float dt) = 0;
  // The actor's movement for one step.
  virtual void move(float dt) = 0;
  // Whether the bullet meets the actor's body; a fighter without a body is never hit. The body
  // lies within the fighter's box: the collision step asks only while the two boxes touch, and
  // a test that answers false leaves the bullet as it was, unless the bullet met the body (a
  // blocking part that sends it back).
  [[nodiscard]] virtual bool collisionCheck(const BulletContact& /*contact*/) { return false; }
  // The chance in percent (its reflecting buff) that a bullet meeting the actor is sent back
  // instead of hitting; 0 for an actor without the buff.
  virtual int getReflectChance() const { return 0; }
  // What the actor does when the battle pauses without a full stop (the world keeps moving,
  // nothing decides); nothing for an actor that keeps on as it is.
  virtual void onSoftPause() {}
  // The actor's health; 0 for an actor without any (a floating text, debris).
  virtual int getHp() const { return 0; }
  // The actor dies at once, as every live enemy does when the battle is won; nothing for an
  // actor that cannot die.
  virtual void onDead() {}
};
