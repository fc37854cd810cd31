/*
 * Checks whether turned rectangles overlap, using pairs of boxes whose answer can be worked out by
 * hand. Most tests are tables of pairs passed to one helper, which asks in both orders so that the
 * answer cannot depend on which box comes first. Two tests build boxes directly, to check the
 * turned corners and the one-way comparison that uses a single box's axes. Angles are in degrees,
 * counter-clockwise with y pointing up, and a box turns about its anchor.
 */
#include "Util/OrientedBoundingBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Rect;
using engine::Vec2;

// Anchors are fractions of the rectangle's size, so (0.5, 0.5) turns a box about its middle and
// (0, 0) about its bottom-left corner.
const Vec2 kCentre(0.5f, 0.5f);
const Vec2 kBottomLeft(0.0f, 0.0f);

struct Side {
  Rect rect;
  float angle;
  Vec2 anchor;
};

struct Case {
  const char* name;
  Side first;
  Side second;
  bool overlap;
};

void expectOverlaps(const Case& c) {
  EXPECT_EQ(
      OrientedBoundingBox::IsNodeOverlapsToNode(c.first.rect, c.first.angle, c.first.anchor,
                                                c.second.rect, c.second.angle, c.second.anchor),
      c.overlap)
      << c.name;
  // A separating axis may belong to just one of the boxes, so a test that skipped the second box's
  // axes could pass in one order and fail in the other.
  EXPECT_EQ(
      OrientedBoundingBox::IsNodeOverlapsToNode(c.second.rect, c.second.angle, c.second.anchor,
                                                c.first.rect, c.first.angle, c.first.anchor),
      c.overlap)
      << c.name << " (swapped)";
}

TEST(OrientedBoundingBoxTest, UnrotatedRectanglesOverlapWhenTheyTouch) {
  // Touching counts as overlap, even at the single point (10, 10). The gap of 0.01 limits how much
  // tolerance the comparison may have.
  const Case cases[] = {
      {"shared edge", {{0, 0, 10, 10}, 0, kCentre}, {{10, 0, 10, 10}, 0, kCentre}, true},
      {"shared corner", {{0, 0, 10, 10}, 0, kCentre}, {{10, 10, 5, 5}, 0, kBottomLeft}, true},
      {"small gap", {{0, 0, 10, 10}, 0, kCentre}, {{10.01f, 0, 10, 10}, 0, kCentre}, false},
      {"one inside the other", {{0, 0, 10, 10}, 0, kCentre}, {{2, 2, 1, 1}, 0, kCentre}, true},
      {"apart vertically", {{0, 0, 10, 10}, 0, kCentre}, {{0, 11, 10, 10}, 0, kCentre}, false},
  };
  for (const Case& c : cases) expectOverlaps(c);
}

TEST(OrientedBoundingBoxTest, RotatedRectanglesAtTheirEdges) {
  // A square of side 10 turned by 45 degrees reaches 7.07 from its centre. Moved to x = 12.1 its
  // centre is at 17.1 and its left corner at 10.03, just past the edge at 10.
  const Case cases[] = {
      // The rotated square's left corner reaches x = 17 - 7.07 = 9.93.
      {"diamond reaching in", {{0, 0, 10, 10}, 0, kCentre}, {{12, 0, 10, 10}, 45, kCentre}, true},
      {"diamond short of it", {{0, 0, 10, 10}, 0, kCentre}, {{15, 0, 10, 10}, 45, kCentre}, false},
      {"diamond just short",
       {{0, 0, 10, 10}, 0, kCentre},
       {{12.1f, 0, 10, 10}, 45, kCentre},
       false},
      // Near the corner both boxes' projections overlap on the square's axes; only the
      // diamond's own axes separate them.
      {"diamond off the corner",
       {{0, 0, 10, 10}, 0, kCentre},
       {{12, 12, 10, 10}, 45, kCentre},
       false},
      {"diamond on the corner", {{0, 0, 10, 10}, 0, kCentre}, {{7, 7, 10, 10}, 45, kCentre}, true},
      {"both turned, overlapping",
       {{0, 0, 10, 4}, 30, kCentre},
       {{6, 3, 10, 4}, -30, kCentre},
       true},
      {"both turned, apart", {{0, 0, 10, 4}, 30, kCentre}, {{0, 8, 10, 4}, 30, kCentre}, false},
      {"full turn is no turn",
       {{0, 0, 10, 10}, 360, kCentre},
       {{10.5f, 0, 10, 10}, 0, kCentre},
       false},
  };
  for (const Case& c : cases) expectOverlaps(c);
}

// The corners run bottom-left, bottom-right, top-right, top-left as named before the turn. The
// bottom-left (0, 0) lies at (-10, -5) from the centre, turns to (5, -10) and ends at (15, -5).
TEST(OrientedBoundingBoxTest, QuarterTurnSwapsWidthAndHeightAboutTheAnchor) {
  OrientedBoundingBox box;
  box.initWithRect(Rect(0, 0, 20, 10), 90, kCentre);
  // The centre stays at (10, 5); the box now spans x 5..15 and y -5..15.
  const Vec2 expected[4] = {{15, -5}, {15, 15}, {5, 15}, {5, -5}};
  for (int i = 0; i < 4; ++i) {
    // The sine and cosine of a quarter turn aren't exact in floating point, hence the tolerance.
    EXPECT_NEAR(box.getCorner(i).x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(box.getCorner(i).y, expected[i].y, 1e-4) << i;
  }
  // About the bottom-left corner the same box spans x -10..0 and y 0..20, so (-6, 15) falls inside
  // it and (5, 5) to its right.
  const Case cases[] = {
      {"inside the turned box only",
       {{0, 0, 20, 10}, 90, kCentre},
       {{9, 12, 1, 1}, 0, kCentre},
       true},
      {"inside the unturned box only",
       {{0, 0, 20, 10}, 90, kCentre},
       {{1, 1, 2, 2}, 0, kCentre},
       false},
      {"about the bottom-left corner",
       {{0, 0, 20, 10}, 90, kBottomLeft},
       {{-6, 15, 1, 1}, 0, kCentre},
       true},
      {"right of it after the turn",
       {{0, 0, 20, 10}, 90, kBottomLeft},
       {{5, 5, 1, 1}, 0, kCentre},
       false},
  };
  for (const Case& c : cases) expectOverlaps(c);
}

TEST(OrientedBoundingBoxTest, OneWayTestSeesOnlyItsOwnAxes) {
  OrientedBoundingBox square;
  OrientedBoundingBox diamond;
  square.initWithRect(Rect(0, 0, 10, 10), 0.0f, kCentre);
  diamond.initWithRect(Rect(12, 12, 10, 10), 45.0f, kCentre);
  // On the square's axes the diamond spans 9.93 to 24.07, which meets 0 to 10, so the square finds
  // no gap.
  EXPECT_TRUE(square.IsOverlapsTo(diamond));
  // On the diamond's diagonal axis the square ends at 14.14 and the diamond begins at 19.04. A
  // full answer therefore needs both directions.
  EXPECT_FALSE(diamond.IsOverlapsTo(square));
}

TEST(OrientedBoundingBoxTest, FlatBoxesCompareAsSegmentsAndPoints) {
  // A side of length 0 has no direction of its own, yet such boxes must still compare correctly.
  // The turned square's top corner is at y = 5 + 7.07 = 12.07, so the bar and the point at y = 13
  // miss it.
  const Case cases[] = {
      {"turned segment across a square",
       {{5, -5, 0, 20}, 45, kCentre},
       {{0, 0, 10, 10}, 0, kCentre},
       true},
      {"turned segment beside a square",
       {{25, -5, 0, 20}, 45, kCentre},
       {{0, 0, 10, 10}, 0, kCentre},
       false},
      {"flat bar across a turned square",
       {{-5, 5, 20, 0}, 0, kCentre},
       {{0, 0, 10, 10}, 45, kCentre},
       true},
      {"flat bar above a turned square",
       {{-5, 13, 20, 0}, 0, kCentre},
       {{0, 0, 10, 10}, 45, kCentre},
       false},
      {"point inside a turned square",
       {{5, 5, 0, 0}, 30, kCentre},
       {{0, 0, 10, 10}, 45, kCentre},
       true},
      {"point outside a turned square",
       {{5, 13, 0, 0}, 30, kCentre},
       {{0, 0, 10, 10}, 45, kCentre},
       false},
  };
  for (const Case& c : cases) expectOverlaps(c);
}

}  // namespace
