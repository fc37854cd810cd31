// A wingman shown on a screen (a reward cell, the reveal): the wingman itself, made without a
// character, playing an idle. The caller keeps the answer (the outermost of the chain) for as
// long as the figure (`getWingman`) is shown. GL thread only.
#pragma once

#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"

namespace wingman_figure {

// The figure's idle on screens that show a wingman as a prize.
constexpr const char* kPrizeIdle = "wait_3";

// The wingman of that id at level 0 playing `idle`; null when it cannot be made, with a warning
// naming `screen` and saying that its goods picture stands for it.
[[nodiscard]] engine::RefPtr<WingmanBase> make(int wingmanId, const char* idle, const char* screen);

}  // namespace wingman_figure
