// The colours of the strengthening-level effect that the weapon screens show around a
// strengthened weapon, and the choice of a colour by level (`UiService::showSSEffect` gives
// the particle system the chosen colour as its start and end colour).
//
// Constant data made while the library loads; read on any thread.
#pragma once

#include <array>

#include "engine/base/Types.h"

// White, green, blue, purple, gold.
extern const std::array<engine::Color4F, 5> SSLevelColor;

// The index into `SSLevelColor` for a strengthening level: 1 for levels 4 to 7, 2 for 8 to 11,
// 3 for 12 to 15, 4 for 16 and above, 0 for every level below 4.
int ssLevelColorIndex(int level);
