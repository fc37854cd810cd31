// The host's developer presses of battle buttons the battle screen does not show yet: each name
// runs what its button would run on the battle's controller (`jump`: `GameService::userJump`;
// `gun`, the weapon button: `GameService::changeGun` without a sender; `knife`:
// `GameService::userMelee`; `skill`: `GameService::showBigSkill`). The fire button (`fire`)
// is held from its press to its release, as the battle screen's fire button is
// (`GameService::holdFire` with `GameService::userAtt`, then `GameService::releaseFire`). The
// grenade button (`grenade`) is held too: its press takes up a grenade
// (`GameService::throwGrenade`) and its release throws it
// (`GameService::throwGrenadeOut`). A press or release needs a running battle; a name without such
// a button is refused. Main thread only.
#pragma once

#include <string>

class DeveloperButtons {
 public:
  enum class Press { kPressed, kNoBattle, kUnknown };

  // Presses the button of that name; nothing changes unless the answer is kPressed.
  [[nodiscard]] static Press press(const std::string& name);
  // Lets go of the held button of that name (`fire` or `grenade`); as `press`.
  [[nodiscard]] static Press release(const std::string& name);
  // The names of the buttons, and of those held, separated by ", ".
  static std::string names();
  static std::string heldNames();
};
