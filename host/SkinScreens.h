// The host's way to the quality-up dialogs, which the sample game reaches only from an item at
// level 5, for the gallery's names:
//   SkinQualityUpDialog     the dialog of the worn skin, first taken to level 5 with the
//                           diamonds and souls of its step;
//   WingmanQualityUpDialog  the dialog of wingman 301, first owned at level 5, equipped, with
//                           the diamonds and debris of its step.
// Each is answered for the gallery to show and take away. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace skin_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the dialog of that name into `overlay`. False when it could not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay);

}  // namespace skin_screens
