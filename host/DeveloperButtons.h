// The host's developer presses of battle buttons the battle screen does not show yet: each name
// runs what its button would run on the battle's controller (`jump`: `GameService::userJump`).
// A press needs a running battle; a name without a button is refused. Main thread only.
#pragma once

#include <string>

class DeveloperButtons {
 public:
  enum class Press { kPressed, kNoBattle, kUnknown };

  // Presses the button of that name; nothing changes unless the answer is kPressed.
  [[nodiscard]] static Press press(const std::string& name);
  // The names of the buttons, separated by ", ".
  static std::string names();
};
