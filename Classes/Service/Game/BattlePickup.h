// A pick-up of a running battle (a dropped prop) as the collision step hands it to the player's
// character: when it was dropped and what taking it does. A node of the battle's prop list takes
// part when it has this face; its box is the node's bounding box.
//
// Ownership: the battle's prop list holds the node. GL thread only.
#pragma once

#include <cstdint>

class BattlePickup {
 public:
  // A pick-up lies this long (ms) before the character can take it.
  static constexpr int64_t kPickUpAfterMillis = 500;

  virtual ~BattlePickup() = default;
  // The game clock's milliseconds when it was dropped.
  virtual int64_t getDropTime() const = 0;
  // The character takes it.
  virtual void geted() = 0;
};
