// The host's way to the alternative story map screens, which no game screen opens, for the
// gallery's names:
//   MapLayerNew    the simpler story map, pushed as a scene over the running one (its back
//                  button pops it);
//   MapBackground  chapter 1's page with the stages the player has opened, the first one
//                  selected, fitted to the window;
//   StageIcon      an ordinary (1-1) and a boss (1-2) stage icon side by side, each looping
//                  its timeline.
// The page and the icons are answered for the gallery to place and take away. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace map_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Opens the screen of that name: pushes the map screen, or leaves the page or the icons in
// `overlay`. False when it could not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay);

}  // namespace map_screens
