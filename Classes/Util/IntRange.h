// A computed number cut to an int the way C truncates it (toward zero), for results that may
// leave the int range: beyond it the nearest bound, and 0 for a result that is not a number
// (a division of zero by zero). Stateless; any thread.
#pragma once

#include <climits>
#include <cmath>

inline int truncateToInt(double value) {
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (value <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(value);
}
