/*
 * Holds the shared zero constants and the vector and rectangle operations that are not inline.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

Vec2 Vec2::getNormalized() const {
  float len = length();
  // A zero vector has no direction and comes back unchanged, which avoids dividing by zero.
  if (len == 0.0f)
    return *this;
  return {x / len, y / len};
}

Vec2 Vec2::rotated(float radians) const {
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {x * c - y * s, x * s + y * c};
}

bool Rect::containsPoint(const Vec2& point) const {
  return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
         point.y <= getMaxY();
}

Rect Rect::unionWithRect(const Rect& other) const {
  float minX = std::min(getMinX(), other.getMinX());
  float minY = std::min(getMinY(), other.getMinY());
  float maxX = std::max(getMaxX(), other.getMaxX());
  float maxY = std::max(getMaxY(), other.getMaxY());
  // Covers gaps too: (0,0,2,2) with (3,1,1,4) gives (0,0,4,5).
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
