// The host's look at the celebration popups and the get-stronger hub: "UpZhanLiDialog" (the
// power-up popup of a rise of power), "UpZhanLiDialogHealth" (its health variant, from the worn
// skin's health less 20), "VipUpDialog" (the VIP-up popup; it leaves at its timeline's end) and
// "EnhancementDialog". Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace popup_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the dialog of that name into `shown` (not yet on a scene); false when it could not be
// read (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace popup_screens
