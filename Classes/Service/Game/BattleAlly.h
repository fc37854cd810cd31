// The battle's allied character as the controller revives it: when the player's character
// revives, the allied character starts again too (`relive`), and may hand its place in the
// battle to another form of it while doing so. GL thread only.
#pragma once

class BattleAlly {
 public:
  virtual ~BattleAlly() = default;
  // Starts the character again where it stands, alive and with full health.
  virtual void relive() = 0;
};
