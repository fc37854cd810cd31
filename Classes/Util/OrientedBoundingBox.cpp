/*
 * Turns each rectangle into corners and scaled axes, then looks for an axis along which the two
 * boxes lie apart. initWithRect must run before a box is tested, since the test reads only what it
 * stored.
 */
#include "Util/OrientedBoundingBox.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kPi = 3.14159265358979323846f;

// The offset turned counter-clockwise by the angle whose cosine and sine are given.
Vec2 turned(const Vec2& offset, float cosine, float sine) {
  return Vec2(offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine);
}

}  // namespace

void OrientedBoundingBox::initWithRect(const Rect& rect, float angle, const Vec2& anchor) {
  float width = rect.size.width;
  float height = rect.size.height;
  Vec2 pivot(rect.origin.x + anchor.x * width, rect.origin.y + anchor.y * height);
  const Vec2 offsets[4] = {
      Vec2(-anchor.x * width, -anchor.y * height),
      Vec2((1.0f - anchor.x) * width, -anchor.y * height),
      Vec2((1.0f - anchor.x) * width, (1.0f - anchor.y) * height),
      Vec2(-anchor.x * width, (1.0f - anchor.y) * height),
  };
  float radians = angle * kPi / 180.0f;
  float cosine = std::cos(radians);
  float sine = std::sin(radians);
  for (int i = 0; i < 4; ++i) corners_[i] = pivot + turned(offsets[i], cosine, sine);

  const Vec2 sides[2] = {corners_[1] - corners_[0], corners_[3] - corners_[0]};
  // The directions of the bottom and the left edge after the turn. They come from the angle, so
  // they exist even when the edge itself has no length.
  const Vec2 unitDirections[2] = {Vec2(cosine, sine), Vec2(-sine, cosine)};
  for (int k = 0; k < 2; ++k) {
    float squaredLength = sides[k].lengthSquared();
    bool flat = squaredLength == 0.0f;
    axes_[k] = flat ? unitDirections[k] : sides[k] / squaredLength;
    extents_[k] = flat ? 0.0f : 1.0f;
    // For an unrotated box from x 8 to 12 the first axis is (0.25, 0) and the origin 2, so the box
    // covers 2 to 3 on it.
    origins_[k] = corners_[0].dot(axes_[k]);
  }
}

bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
  for (int k = 0; k < 2; ++k) {
    float projection = other.corners_[0].dot(axes_[k]);
    float lowest = projection;
    float highest = projection;
    for (int i = 1; i < 4; ++i) {
      projection = other.corners_[i].dot(axes_[k]);
      lowest = std::min(lowest, projection);
      highest = std::max(highest, projection);
    }
    // One axis with a gap is enough to prove the boxes apart. On the axis covering 2 to 3, a box
    // from x 13 on starts at 3.25 and is separate; one starting at 11 projects to 2.75 and is not.
    if (lowest > extents_[k] + origins_[k] || highest < origins_[k])
      return false;
  }
  return true;
}

bool OrientedBoundingBox::IsNodeOverlapsToNode(const Rect& rect1, float angle1, const Vec2& anchor1,
                                               const Rect& rect2, float angle2,
                                               const Vec2& anchor2) {
  // Without a rotation the anchor has no effect on where the corners lie, so it can be ignored
  // here.
  if (angle1 == 0.0f && angle2 == 0.0f)
    return rect1.intersectsRect(rect2);
  OrientedBoundingBox box1;
  OrientedBoundingBox box2;
  box1.initWithRect(rect1, angle1, anchor1);
  box2.initWithRect(rect2, angle2, anchor2);
  // Both directions are needed: a gap may show only along the axes of the other box.
  return box1.IsOverlapsTo(box2) && box2.IsOverlapsTo(box1);
}
