/*
 * Runs the four float to int conversions over one table of values. NaN must give 0, and values
 * beyond the int range must give the nearest limit, because a plain cast of either is undefined in
 * C++.
 */
#include "engine/render/PixelRounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

TEST(PixelRoundingTest, EveryFloatHasAnIntAnswer) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int truncated, floored, ceiled, rounded;
  };
  // Halves round away from zero, as the rows for 2.5 and -2.5 show. Just below 2^31 floats are 128
  // apart, so 2147483520 is the largest that fits.
  const Case cases[] = {
      {2.5f, 2, 2, 3, 3},
      {-2.5f, -2, -3, -2, -3},
      {0.0f, 0, 0, 0, 0},
      {nan, 0, 0, 0, 0},
      {inf, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-inf, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {1e30f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-1e30f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      // The first float at 2^31 is out of range; the one below it converts.
      {2147483648.0f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(engine::saturatingInt(c.value), c.truncated);
    EXPECT_EQ(engine::floorToInt(c.value), c.floored);
    EXPECT_EQ(engine::ceilToInt(c.value), c.ceiled);
    EXPECT_EQ(engine::roundToInt(c.value), c.rounded);
  }
}

}  // namespace
