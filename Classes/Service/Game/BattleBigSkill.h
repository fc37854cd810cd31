// The big skill's layer as the battle drives it: the battle shows it when the player starts the
// skill, ends it when a win is shown while it plays (so its touch guard does not stay over the
// win), and takes it off when the battle is torn down. The layer node the battle keeps has this
// face.
//
// Ownership: the battle holds the node. GL thread only.
#pragma once

class BattleBigSkill {
 public:
  virtual ~BattleBigSkill() = default;
  // Plays the skill over the view and holds every touch until it ends.
  virtual void show() = 0;
  // Ends a skill that still plays: its touch guard goes and the layer hides; nothing otherwise.
  virtual void endAtWin() = 0;
  // Lets go of the touch guard as the battle is torn down.
  virtual void destroy() = 0;
};
