// Point, size and rectangle in design units. A rectangle is its origin (lower left) and size;
// two rectangles whose edges only touch count as overlapping, as do a point and a rectangle
// whose edge holds the point.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  Vec2() = default;
  Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(const Vec2& other) {
    x += other.x;
    y += other.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& other) {
    x -= other.x;
    y -= other.y;
    return *this;
  }
  bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
  bool operator!=(const Vec2& other) const { return !(*this == other); }

  float length() const { return std::sqrt(x * x + y * y); }
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& other) const { return (*this - other).length(); }
  float dot(const Vec2& other) const { return x * other.x + y * other.y; }
  float cross(const Vec2& other) const { return x * other.y - y * other.x; }
  // Angle of the vector in radians, from the positive x axis.
  float getAngle() const { return std::atan2(y, x); }
  Vec2 getNormalized() const;
  // The vector turned by an angle in radians around the origin.
  Vec2 rotated(float radians) const;

  static const Vec2 ZERO;
};

using Point = Vec2;

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& other) const {
    return width == other.width && height == other.height;
  }
  bool operator!=(const Size& other) const { return !(*this == other); }

  static const Size ZERO;
};

struct Rect {
  Vec2 origin;
  Size size;

  Rect() = default;
  Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
  Rect(const Vec2& originValue, const Size& sizeValue) : origin(originValue), size(sizeValue) {}
  bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2.0f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2.0f; }
  float getMaxY() const { return origin.y + size.height; }

  bool containsPoint(const Vec2& point) const;
  // Touching counts. Inline: the battle's collision step asks it thousands of times a frame.
  bool intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
             getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
  }
  // The smallest rectangle holding both.
  Rect unionWithRect(const Rect& other) const;

  static const Rect ZERO;
};

}  // namespace engine
