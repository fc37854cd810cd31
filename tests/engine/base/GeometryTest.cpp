/*
 * Checks that the border of a rectangle belongs to it, both for overlap with another rectangle and
 * for containing a point.
 */
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct OverlapCase {
  const char* name;
  Rect other;
  bool overlaps;
};

TEST(GeometryTest, RectanglesOverlapWhenTheirEdgesTouch) {
  const Rect box(0, 0, 10, 10);
  // The box spans 0 to 10 on both axes. A rectangle starting at x = 10 shares the edge and
  // overlaps, while one at 10.01 leaves a gap.
  const OverlapCase cases[] = {
      {"inside", Rect(2, 2, 2, 2), true},
      {"touching right edge", Rect(10, 0, 5, 5), true},
      {"touching top edge", Rect(0, 10, 5, 5), true},
      {"touching corner", Rect(10, 10, 1, 1), true},
      {"just right", Rect(10.01f, 0, 5, 5), false},
      {"just below", Rect(0, -5.01f, 5, 5), false},
  };
  for (const OverlapCase& c : cases) {
    // Asked both ways, since the answer must not depend on the order.
    EXPECT_EQ(box.intersectsRect(c.other), c.overlaps) << c.name;
    EXPECT_EQ(c.other.intersectsRect(box), c.overlaps) << c.name;
  }
}

TEST(GeometryTest, PointOnTheEdgeIsContained) {
  const Rect box(0, 0, 10, 10);
  EXPECT_TRUE(box.containsPoint(Vec2(10, 10)));
  EXPECT_TRUE(box.containsPoint(Vec2(0, 5)));
  EXPECT_FALSE(box.containsPoint(Vec2(10.5f, 5)));
}

}  // namespace
