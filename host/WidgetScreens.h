// The host's look at the widget kit on its own, each as a screen would show it:
//   "PagedView"    a paged view of four coloured pages across the middle, resting on the first;
//                  the first finger (the script's touch 0) drags it page by page, and the log
//                  names each page it settles on ("paged view: page N") and each click;
//   "RewardCells"  a row of reward cells: a wingman as its moving figure, a gun, a knife and a
//                  special knife as their own pictures;
//   "RichText"     a styled text of coloured runs and a character-map number (the preparation
//                  screen's power digits);
//   "SSGlow"       the sample rifle at SS levels 4, 5, 12 and 13, each with its glow: the light
//                  sweeping across it in its band's colour, the sparks behind;
//   "ColourDetails" a reward cell held down whose details popup shows coloured runs, as a
//                  task chest's does.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace widget_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the screen of that name into `shown` (not yet on a scene); false when a part of it could
// not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);
// Once the screen is on the running scene: for "ColourDetails" opens its details popup next to
// the held cell and answers true (the popup is then the caller's to hide); false for the others.
[[nodiscard]] bool showDetails(const std::string& name, engine::Node* shown);

}  // namespace widget_screens
