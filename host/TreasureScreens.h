// The host's look at the treasure hub while the lobby's treasure button is still locked in a
// new save: "TreasureLayer" opens the wingman draws and the boxes ("isWingmanOpen",
// "isBoxOpen"), puts a closed bronze box in slot 1 and a ready silver box in slot 2, gives 200
// diamonds and counts nine roulette draws this week (one short of the first chest), and makes
// the hub on its first tab; "TryPlayLayer" is the notice band, its first pass started (nothing in
// the game shows it yet). Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace treasure_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the screen into `shown` (not yet on a scene); false when it could not be read or the save
// refused the set-up (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace treasure_screens
