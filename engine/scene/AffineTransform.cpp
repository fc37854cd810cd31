/*
 * Does the matrix arithmetic behind node placement: mapping points and rectangles, chaining two
 * transforms and undoing one. The operations leave their operands unchanged and return new values.
 */
#include "engine/scene/AffineTransform.h"

#include <algorithm>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect AffineTransform::apply(const Rect& rect) const {
  // A turn can make any corner the extreme one, so all four are compared. A quarter turn (a 0, b
  // 1, c -1, d 0) takes the 2 x 1 rectangle at the origin to x -1..0, y 0..2.
  Vec2 corners[4] = {
      apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
      apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::after(const AffineTransform& first) const {
  AffineTransform result;
  result.a = a * first.a + c * first.b;
  result.b = b * first.a + d * first.b;
  result.c = a * first.c + c * first.d;
  result.d = b * first.c + d * first.d;
  // The first shift passes through this matrix, so order matters: scaling by 2 after moving by 5
  // gives tx 10, the other order 5.
  result.tx = a * first.tx + c * first.ty + tx;
  result.ty = b * first.tx + d * first.ty + ty;
  return result;
}

AffineTransform AffineTransform::inverted() const {
  float determinant = a * d - b * c;
  if (determinant == 0.0f)
    return IDENTITY;
  float inverse = 1.0f / determinant;
  AffineTransform result;
  result.a = d * inverse;
  result.b = -b * inverse;
  result.c = -c * inverse;
  result.d = a * inverse;
  // Undoes the shift in the inverted axes: for scale 2 and tx 6 the inverse has a 0.5 and tx -3,
  // so 26 goes back to 10.
  result.tx = (c * ty - d * tx) * inverse;
  result.ty = (b * tx - a * ty) * inverse;
  return result;
}

}  // namespace engine
