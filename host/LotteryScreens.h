// The host's look at the wingman lottery before the treasure hub holds it: "WingmanGetLayer"
// (the lottery page as the save has it), "WingmanGetLayerCoupon" (the page once the player holds
// one coupon of each ten-draw: free badges, no prices) and the draw result without a price, as a
// gold ten-draw ("WingmanGetShowLayer") or a diamond single draw ("WingmanGetShowLayerOne"), whose
// reveal runs on the host's frames. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace lottery_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the screen of that name into `shown` (not yet on a scene); false when it could not be
// read (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace lottery_screens
