// The host's way to the battle preparation screens that no built screen opens yet, for the
// gallery's names "ReadyLayer1" to "ReadyLayer6" (by the screen's kind) and "ReadyLayer5Spent"
// (a PVP preparation after the day's fights are used up). Kinds 1 to 5 come the game's own way
// after a gift pack (`UiService::showAfterLayer`, which prices the VIP bosses' challenge); kind
// 1 gets stage 11 chosen first and kind 5 an opponent bundle. Kind 6, whose
// world-boss screen is not built, is pushed directly. Each is pushed as a scene over the
// running one; its back button pops it. Main thread only.
#pragma once

#include <string>

namespace preparation_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Opens the screen of that name; false when it could not be made (logged).
[[nodiscard]] bool open(const std::string& name);

}  // namespace preparation_screens
