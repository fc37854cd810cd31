// One collider body of a bone: a closed contour given in the bone's own space, and the same
// vertices placed in the armature's space by the bone's transform of the latest frame.
// Plain value owned by its `ColliderDetector`; GL thread only.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

class ColliderBody {
 public:
  explicit ColliderBody(std::vector<Vec2> contour);

  // The contour in the bone's space, as the armature file gives it.
  const std::vector<Vec2>& getContour() const { return contour_; }
  // The contour in the armature's space (before the armature node's own position, rotation
  // and scale), as of the latest pose.
  const std::vector<Vec2>& getCalculatedVertexList() const { return vertices_; }
  // The extremes of the calculated vertices (all 0 without vertices), kept with each pose so
  // that hit tests read them without walking the vertices.
  struct Extremes {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
  };
  const Extremes& getExtremes() const { return extremes_; }
  // The axis-aligned box around the calculated vertices.
  Rect getBoundingBox() const;

  // Places the vertices with the bone-to-armature transform; allocates nothing.
  void updateTransform(const AffineTransform& boneToArmature);

 private:
  void findExtremes();

  std::vector<Vec2> contour_;
  std::vector<Vec2> vertices_;
  Extremes extremes_;
};

}  // namespace engine
