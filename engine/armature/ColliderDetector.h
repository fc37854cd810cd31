// The collider bodies of one bone, moved with the bone every frame. A bone has a detector only
// when its data gives it at least one contour. Owned by its bone; GL thread only.
#pragma once

#include <vector>

#include "engine/armature/ColliderBody.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

class ColliderDetector {
 public:
  explicit ColliderDetector(const std::vector<std::vector<Vec2>>& contours);

  const std::vector<ColliderBody>& getColliderBodyList() const { return bodies_; }
  void updateTransform(const AffineTransform& boneToArmature);

 private:
  std::vector<ColliderBody> bodies_;
};

}  // namespace engine
