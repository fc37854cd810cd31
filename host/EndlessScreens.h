// The host's way to the endless mode's screens and the results that the sample game reaches no
// other way yet, for the gallery's names:
//   EndlessLayerNew        the endless hub, pushed as a scene as the lobby's endless button
//                          pushes it once the mode is open (a new save keeps it locked);
//   EndlessRewardDialog1   the PVP record dialog over five fights written first through the
//                          game's own record rule (a won and a lost attack, a defence that cost
//                          places with its revenge open, a held defence, an avenged defence);
//   WorldBossResultDialog  the world-boss result over the running scene;
//   SpecialResultDialog    the hidden section's result of a sample section (12
//                          kills; gold, diamonds and grenades).
// The dialogs are answered for the gallery to take away. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace endless_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Opens the screen of that name: pushes the hub, or leaves the dialog in `overlay`. False when
// it could not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay);

}  // namespace endless_screens
