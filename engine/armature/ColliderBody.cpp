/*
 * Holds a contour in bone space and recomputes its armature-space copy and extremes on each
 * update. Working from the untouched contour keeps rounding errors from building up over frames.
 */
#include "engine/armature/ColliderBody.h"

#include <algorithm>
#include <utility>

namespace engine {

// `vertices_` copies `contour_`, so it relies on that member being declared, and thus initialized,
// first.
ColliderBody::ColliderBody(std::vector<Vec2> contour)
    : contour_(std::move(contour)), vertices_(contour_) {
  findExtremes();
}

Rect ColliderBody::getBoundingBox() const {
  return Rect(extremes_.left, extremes_.bottom, extremes_.right - extremes_.left,
              extremes_.top - extremes_.bottom);
}

void ColliderBody::updateTransform(const AffineTransform& boneToArmature) {
  for (std::size_t i = 0; i < contour_.size(); ++i)
    vertices_[i] = boneToArmature.apply(contour_[i]);
  findExtremes();
}

void ColliderBody::findExtremes() {
  if (vertices_.empty()) {
    extremes_ = Extremes();
    return;
  }
  // Starting from the first vertex matters: from zeros, a contour spanning x 5 to 9 would get left
  // 0.
  extremes_ = {vertices_.front().x, vertices_.front().x, vertices_.front().y, vertices_.front().y};
  for (const Vec2& vertex : vertices_) {
    extremes_.left = std::min(extremes_.left, vertex.x);
    extremes_.right = std::max(extremes_.right, vertex.x);
    extremes_.bottom = std::min(extremes_.bottom, vertex.y);
    extremes_.top = std::max(extremes_.top, vertex.y);
  }
}

}  // namespace engine
