// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Nodes use it to map points
// between their own space, their parent's and the world. Plain value; any thread.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct AffineTransform {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  Vec2 apply(const Vec2& point) const;
  // The axis-aligned box holding the transformed corners of the rectangle.
  Rect apply(const Rect& rect) const;
  // This transform applied after `first`: result(p) = this(first(p)).
  AffineTransform after(const AffineTransform& first) const;
  // The inverse; the identity when the transform cannot be inverted (a node scaled to zero).
  AffineTransform inverted() const;

  static const AffineTransform IDENTITY;
};

}  // namespace engine
