// Overlap of two rectangles that are each rotated by their own angle about their own anchor,
// by the separating-axis test.
//
// A box keeps its four corners (bottom-left, bottom-right, top-right, top-left before the
// rotation), its two axes along the bottom and the left edge, each divided by its squared
// length so that the box spans exactly 0 to 1 along it, and the box's own place on each axis
// (origin: corner 0 projected onto the axis). A side of zero length (a rectangle that is a
// segment or a point) gets the unit direction of that side as its axis instead and spans
// 0 to 0 along it, so such a box still overlaps what it touches and never divides by zero.
// A plain value; a new box has every field 0. Any thread.
#pragma once

#include "engine/base/Geometry.h"

class OrientedBoundingBox {
 public:
  // Sets the box up for the rectangle rotated by `angle` degrees (counter-clockwise for a
  // positive angle, x right and y up) about its anchor, given as fractions of its size
  // ((0.5, 0.5) is the centre).
  void initWithRect(const engine::Rect& rect, float angle, const engine::Vec2& anchor);
  // The one-way test: true when neither axis of this box separates the other box from it.
  [[nodiscard]] bool IsOverlapsTo(const OrientedBoundingBox& other) const;

  // Whether the two rotated rectangles overlap. With both angles 0 it is the plain rectangle
  // test (touching edges overlap).
  [[nodiscard]] static bool IsNodeOverlapsToNode(const engine::Rect& rect1, float angle1,
                                                 const engine::Vec2& anchor1,
                                                 const engine::Rect& rect2, float angle2,
                                                 const engine::Vec2& anchor2);

  const engine::Vec2& getCorner(int index) const { return corners_[index]; }

 private:
  engine::Vec2 corners_[4];
  engine::Vec2 axes_[2];
  float origins_[2] = {0.0f, 0.0f};
  // How far the box reaches along each axis from its origin: 1, or 0 for a side of length 0.
  float extents_[2] = {0.0f, 0.0f};
};
