#include "engine/armature/ColliderBody.h"

#include <algorithm>
#include <utility>

namespace engine {

ColliderBody::ColliderBody(std::vector<Vec2> contour)
    : contour_(std::move(contour)), vertices_(contour_) {}

Rect ColliderBody::getBoundingBox() const {
  if (vertices_.empty())
    return Rect();
  float left = vertices_.front().x;
  float right = left;
  float bottom = vertices_.front().y;
  float top = bottom;
  for (const Vec2& vertex : vertices_) {
    left = std::min(left, vertex.x);
    right = std::max(right, vertex.x);
    bottom = std::min(bottom, vertex.y);
    top = std::max(top, vertex.y);
  }
  return Rect(left, bottom, right - left, top - bottom);
}

void ColliderBody::updateTransform(const AffineTransform& boneToArmature) {
  for (std::size_t i = 0; i < contour_.size(); ++i)
    vertices_[i] = boneToArmature.apply(contour_[i]);
}

}  // namespace engine
