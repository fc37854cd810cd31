// The rules a soak run checks after every frame; the first one broken ends the run:
// - one scene runs;
// - no balance (gold, diamonds, money) and no battle item count is below 0;
// - no dialog is open twice on the running scene (a goods dialog per grant may stack);
// - once a battle's scene is left, no enemy, bullet or pick-up of it is still listed;
// - after each battle and at the end of the run, SQLite's integrity check of the three
//   databases answers "ok".
// Main thread only.
#pragma once

#include <string>

class SoakInvariants {
 public:
  // The rule the state after this frame breaks, or "" when every rule holds.
  [[nodiscard]] std::string afterFrame();
  // The rule the databases break at the end of the run, or "".
  [[nodiscard]] static std::string atEnd();

 private:
  // Whether a battle's scene runs (the battle, or its loading screen).
  [[nodiscard]] static bool battleShown();
  [[nodiscard]] static std::string balances();
  [[nodiscard]] static std::string dialogs();
  [[nodiscard]] static std::string battleLeftovers();
  [[nodiscard]] static std::string databases();

  bool inBattle_ = false;
};
