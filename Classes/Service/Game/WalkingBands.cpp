/*
 * Collects, per platform, the boxes that block walking on it, then answers each walk test by
 * comparing x ranges. `start` takes the lands and the height and raises the search number, which
 * makes the stored lists stale without touching them. `platform` refills a stale list when first
 * asked, and the returned Platform reads that list by reference.
 */
#include "Service/Game/WalkingBands.h"

#include <algorithm>
#include <cstdlib>

#include "Service/Game/CollisionShape.h"

namespace {

// Slack on top of twice the land count: with 10 lands the map is emptied once it holds more than
// 36 entries.
constexpr std::size_t kSpareEntries = 16;

}  // namespace

// x1 and x2 may come in either order; widening to long long keeps their difference from
// overflowing int.
engine::Rect WalkingBands::band(const CollisionShape& shape, int x1, int x2, float height) {
  return engine::Rect(shape.getX() + static_cast<float>(std::min(x1, x2)),
                      shape.getY() + shape.getHeight(),
                      static_cast<float>(std::llabs(static_cast<long long>(x2) - x1)), height);
}

void WalkingBands::start(const std::map<int, engine::RefPtr<Land>>& lands, float height) {
  shapes_.clear();
  for (const auto& [id, land] : lands) shapes_.push_back(land->getShape());
  height_ = height;
  // The first search gets number 1, so a fresh entry, numbered 0, counts as stale.
  ++search_;
  // Shapes of earlier battles leave entries behind; a map grown well past the lands starts anew.
  if (blockers_.size() > 2 * shapes_.size() + kSpareEntries)
    blockers_.clear();
}

WalkingBands::Platform WalkingBands::platform(const CollisionShape& shape) {
  return Platform(shape, blockersOf(shape));
}

bool WalkingBands::Platform::canPass(int x1, int x2) const {
  const engine::Rect walked = band(shape_, x1, x2, 0.0f);
  const float left = walked.getMinX();
  const float right = walked.getMaxX();
  // Every blocker reaches into the band's height: only the x ranges are left to compare.
  for (const engine::Rect& box : blockers_) {
    if (box.getMinX() <= right && box.getMaxX() >= left)
      return false;
  }
  return true;
}

const std::vector<engine::Rect>& WalkingBands::blockersOf(const CollisionShape& shape) {
  // Creates the entry if absent; an unordered_map keeps references to its elements valid when
  // others are inserted, so Platforms handed out earlier still read their own lists.
  Blockers& entry = blockers_[&shape];
  std::vector<engine::Rect>& blockers = entry.boxes;
  if (entry.search == search_)
    return blockers;
  entry.search = search_;
  blockers.clear();
  const float bottom = shape.getY() + shape.getHeight();
  const float top = bottom + height_;
  for (const CollisionShape* other : shapes_) {
    const engine::Rect box = other->getBoundingBox();
    if (other != &shape && box.getMinY() <= top && box.getMaxY() >= bottom)
      blockers.push_back(box);
  }
  return blockers;
}
