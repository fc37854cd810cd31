// Float-to-int conversions that are defined for every float, for turning canvas coordinates
// into pixel indices: NaN answers 0, and a value beyond the range of int answers the nearer
// end of that range. A node transform that has grown huge or NaN (a scale of 0, an extreme
// position) then draws nothing instead of reaching an undefined conversion. Any thread.
#pragma once

#include <cmath>

#include "engine/base/NumberText.h"

namespace engine {

// Rounds toward zero.
inline int saturatingInt(float value) {
  return clampToInt(static_cast<double>(value));
}

inline int floorToInt(float value) {
  return saturatingInt(std::floor(value));
}

inline int ceilToInt(float value) {
  return saturatingInt(std::ceil(value));
}

// Rounds half away from zero.
inline int roundToInt(float value) {
  return saturatingInt(std::round(value));
}

}  // namespace engine
