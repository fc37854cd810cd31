/*
 * Builds one body per contour, in the order given, and passes the bone's transform on to each of
 * them every time it moves.
 */
#include "engine/armature/ColliderDetector.h"

namespace engine {

ColliderDetector::ColliderDetector(const std::vector<std::vector<Vec2>>& contours) {
  bodies_.reserve(contours.size());
  for (const std::vector<Vec2>& contour : contours) bodies_.emplace_back(contour);
}

void ColliderDetector::updateTransform(const AffineTransform& boneToArmature) {
  for (ColliderBody& body : bodies_) body.updateTransform(boneToArmature);
}

}  // namespace engine
