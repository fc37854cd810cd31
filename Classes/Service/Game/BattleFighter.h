// A fighting character in the battle's enemy list (an enemy, or the other character of a duel)
// as the passes that choose among the fighters reach it: the character's
// aim, a homing bullet's search for its target. The face carries nothing of its own: the
// sprite layer's fighter class is its one implementer and turns it back into itself, so those
// passes need no type look-up per fighter per frame.
//
// Ownership: the battle holds the node. GL thread only.
#pragma once

class BattleFighter {
 public:
  virtual ~BattleFighter() = default;
};
