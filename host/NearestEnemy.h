// The living enemy on screen whose box centre lies nearest to a box: the one the host's
// developer steps act on. Main thread only.
#pragma once

#include "engine/base/Geometry.h"

class Enemy;

// Null when no living enemy of the battle is visible.
[[nodiscard]] Enemy* nearestVisibleEnemy(const engine::Rect& from);
