// Float-to-int conversions that are defined for every float, for turning canvas coordinates
// into pixel indices: NaN answers 0, and a value beyond the range of int answers the nearer
// end of that range. A node transform that has grown huge or NaN (a scale of 0, an extreme
// position) then draws nothing instead of reaching an undefined conversion. Any thread.
#pragma once

#include <climits>
#include <cmath>

namespace engine {

// Rounds toward zero.
inline int saturatingInt(float value) {
  // 2^31 is exact as a float; every float below it and above -2^31 converts.
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(value))
    return 0;
  if (value >= kLimit)
    return INT_MAX;
  if (value <= -kLimit)
    return INT_MIN;
  return static_cast<int>(value);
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
