// Walking along a platform needs the band of the walker's height above the platform's top free
// of every other platform's shape (touching counts as blocked). For one search this keeps, per
// platform shape, the other shapes that reach into that band at all, worked out the first time
// the search asks about the platform, so each walk test looks at those few shapes only.
//
// Valid for one search: shapes must not move or change between `start` and the last test.
// Each search works its blockers out anew (platforms move between searches), in the lists the
// earlier searches left, so that a steady round of searches allocates nothing.
// GL thread only.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "Service/Game/Land.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class CollisionShape;

class WalkingBands {
 public:
  // Starts a search of a walker that needs `height` above a platform, over these lands.
  void start(const std::map<int, engine::RefPtr<Land>>& lands, float height);
  // One platform's band during the search.
  class Platform {
   public:
    // Whether the band between x1 and x2 (from the platform's left side) is free.
    [[nodiscard]] bool canPass(int x1, int x2) const;

   private:
    friend class WalkingBands;
    Platform(const CollisionShape& shape, const std::vector<engine::Rect>& blockers)
        : shape_(shape), blockers_(blockers) {}

    const CollisionShape& shape_;
    // The boxes of the other lands' shapes that reach into the band's height.
    const std::vector<engine::Rect>& blockers_;
  };

  // The band above the shape; valid until the next `start`.
  Platform platform(const CollisionShape& shape);
  // Whether the band above the shape between x1 and x2 is free of the other lands' shapes.
  [[nodiscard]] bool canPass(const CollisionShape& shape, int x1, int x2) {
    return platform(shape).canPass(x1, x2);
  }

 private:
  // The band above the shape's top between x1 and x2 (from its left side), height high.
  static engine::Rect band(const CollisionShape& shape, int x1, int x2, float height);
  const std::vector<engine::Rect>& blockersOf(const CollisionShape& shape);

  // The lands' shapes of the search, in order of land id.
  std::vector<const CollisionShape*> shapes_;
  float height_ = 0.0f;
  // A platform's blockers and the search they were worked out for.
  struct Blockers {
    unsigned search = 0;
    std::vector<engine::Rect> boxes;
  };
  std::unordered_map<const CollisionShape*, Blockers> blockers_;
  // The running search's number; an entry of another search is worked out again.
  unsigned search_ = 0;
};
