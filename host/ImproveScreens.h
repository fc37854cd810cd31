// The host's look at the improvement dialogs: "UpgradeDialog" (the level-up dialog of the first
// gun, owned), "UpgradeDialogSkin" (of the skin in use), "StrengthenDialog" (the strengthen
// dialog of the first gun) and "StoneFuseDialog" (the stone fusion on the first kind). Main
// thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace improve_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the dialog of that name into `shown` (not yet on a scene); false when it could not be
// read (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace improve_screens
