// The host's developer step `stick follow` or `stick fixed`: turns the running battle's
// joystick into the floating stick (hidden at rest, it comes to where a touch goes down in
// its square) or back to the fixed one. The game itself always makes the fixed one. Main
// thread only.
#pragma once

#include <string>

class StickStep {
 public:
  static constexpr const char* kFollow = "follow";
  static constexpr const char* kFixed = "fixed";

  // Why the word names no mode, or "" when it names one.
  static std::string argumentProblem(const std::string& word);
  // False (nothing changes) while no battle with a joystick runs.
  [[nodiscard]] static bool play(const std::string& word);
};
