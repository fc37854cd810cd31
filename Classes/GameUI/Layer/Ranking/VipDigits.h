// The VIP level digits of the ranking rows and the profile: a character-map label from the
// picture of the resource key "VIP_NUM_FILE" (cells 35 x 44 from "0"), anchored at its middle
// left and placed at the middle left of its parent. The variants of "code_type" 3 and 6 show no
// VIP level: there is no label then.
//
// GL thread only.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LabelAtlas.h"

namespace vip_digits {

constexpr int kDigitWidth = 35;
constexpr int kDigitHeight = 44;

// Whether this variant shows VIP levels ("code_type" neither 3 nor 6).
[[nodiscard]] bool shown();
// A new label added to the parent, or null for a variant without VIP levels, without a parent
// or when the picture cannot be read (logged by the engine).
[[nodiscard]] engine::LabelAtlas* addTo(engine::Node* parent, float scale);

}  // namespace vip_digits
