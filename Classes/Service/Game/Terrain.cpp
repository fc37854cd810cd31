/*
 * Keeps a section's shapes in step with the path finder and the minimap, and answers overlap and
 * contact questions about them. Shapes enter by `addShape` and go out through `leaveShape`,
 * whichever removal is used. The tests are static per shape; two templates run them over either
 * the terrain's own list or a caller's subset, so both give results by the same rules.
 */
#include "Service/Game/Terrain.h"

#include <algorithm>
#include <functional>

#include "Service/Game/PathFindService.h"
#include "Util/UtilMath.h"

namespace {

// The first of the shapes, in their order, that the rectangle overlaps, or null.
template <class Shapes>
[[nodiscard]] CollisionShape* firstOverlapping(const engine::Rect& rect, const Shapes& shapes) {
  // `&*shape` yields a plain pointer from a `RefPtr` and from a raw pointer alike, which lets one
  // template serve both kinds of list.
  for (const auto& shape : shapes) {
    if (Terrain::overlapsShape(rect, *shape))
      return &*shape;
  }
  return nullptr;
}

// Every shape is tested even after one is found to stand on, because a later box may still block a
// side and a later slope takes precedence over a box.
template <class Shapes>
void resolveOver(TerrainContact& contact, const Shapes& shapes) {
  contact.collidingTypeX = TerrainContact::kFree;
  CollisionShape* lastShape = nullptr;
  CollisionShape* lastSlope = nullptr;
  for (const auto& shape : shapes) {
    if (!Terrain::touchesShape(contact, *shape))
      continue;
    lastShape = &*shape;
    if (shape->isSlope())
      lastSlope = &*shape;
  }
  if (lastShape) {
    contact.nowOnShape = lastSlope ? lastSlope : lastShape;
    contact.collidingTypeY = TerrainContact::kStanding;
  } else if (contact.collidingTypeY != TerrainContact::kCeiling) {
    contact.collidingTypeY = TerrainContact::kInAir;
  }
}

}  // namespace

Terrain* Terrain::create() {
  auto* terrain = new Terrain();
  terrain->autorelease();
  return terrain;
}

Terrain::~Terrain() {
  // The shapes must leave the path finder and the minimap, which would otherwise keep entries of a
  // terrain that is gone.
  clear();
}

void Terrain::addShape(CollisionShape* shape) {
  if (!shape)
    return;
  shapes_.emplace_back(shape);
  PathFindService::getInstance()->addShape(shape);
  if (minimap_ && shape->getScaleMapNode())
    minimap_->addChild(shape->getScaleMapNode());
}

void Terrain::removeShape(CollisionShape* shape) {
  const auto found = std::find(shapes_.begin(), shapes_.end(), shape);
  if (found == shapes_.end())
    return;
  // Holds the shape across the erase, which drops the list's reference, so `leaveShape` still has
  // a live object.
  const engine::RefPtr<CollisionShape> leaving = *found;
  shapes_.erase(found);
  leaveShape(leaving.get());
}

void Terrain::removeAmong(const std::vector<const engine::Ref*>& removed) {
  if (removed.empty())
    return;
  const auto isRemoved = [&removed](const engine::RefPtr<CollisionShape>& shape) {
    const engine::Ref* object = shape.get();
    // Compares addresses only, as pointers to the base class and with the same order the list was
    // sorted by; a binary search under another order could miss entries.
    return std::binary_search(removed.begin(), removed.end(), object,
                              std::less<const engine::Ref*>());
  };
  // Compacts in place: from A, B, C, D with B removed, C and D move one slot down, `kept` ends at
  // 3 and the resize drops the last slot.
  std::size_t kept = 0;
  for (engine::RefPtr<CollisionShape>& shape : shapes_) {
    if (isRemoved(shape))
      leaving_.push_back(std::move(shape));
    else
      shapes_[kept++] = std::move(shape);
  }
  shapes_.resize(kept);
  for (const auto& shape : leaving_) leaveShape(shape.get());
  leaving_.clear();
}

void Terrain::clear() {
  std::vector<engine::RefPtr<CollisionShape>> leaving;
  // The list is emptied before the first shape leaves, and the local vector keeps the shapes alive
  // until all have left.
  leaving.swap(shapes_);
  for (const auto& shape : leaving) leaveShape(shape.get());
}

void Terrain::leaveShape(CollisionShape* shape) {
  PathFindService::getInstance()->deleteShape(shape);
  if (engine::DrawNode* marker = shape->getScaleMapNode())
    marker->removeFromParent();
}

void Terrain::setMinimap(engine::Node* minimap) {
  for (const auto& shape : shapes_) {
    engine::DrawNode* marker = shape->getScaleMapNode();
    if (!marker)
      continue;
    // A node can have one parent only, so the marker leaves the old minimap before it joins the
    // new one.
    if (marker->getParent())
      marker->removeFromParent();
    if (minimap)
      minimap->addChild(marker);
  }
  minimap_ = minimap;
}

void Terrain::move(float dt) {
  for (const auto& shape : shapes_) shape->move(dt);
}

bool Terrain::overlapsShape(const engine::Rect& rect, const CollisionShape& shape) {
  if (shape.getType() == CollisionShape::kBox)
    return rect.intersectsRect(shape.getBoundingBox());
  // A shape that is neither a box nor a slope overlaps nothing.
  return shape.isSlope() && shape.slopeHoldsAt(rect, rect.getMidX());
}

bool Terrain::overlapsAnyShape(const engine::Rect& rect) const {
  return firstShapeOverlapping(rect) != nullptr;
}

CollisionShape* Terrain::firstShapeOverlapping(const engine::Rect& rect) const {
  return firstOverlapping(rect, shapes_);
}

bool Terrain::overlapsAny(const engine::Rect& rect, const std::vector<CollisionShape*>& shapes) {
  return firstOverlapping(rect, shapes) != nullptr;
}

bool Terrain::segmentCrossesShape(const engine::Vec2& from, const engine::Vec2& to) const {
  for (const auto& shape : shapes_) {
    if (UtilMath::intersectWithRectOrRT(from, to, shape->getBoundingBox(), shape->getType()))
      return true;
  }
  return false;
}

bool Terrain::touchesShape(TerrainContact& contact, const CollisionShape& shape) {
  if (shape.getType() == CollisionShape::kBox)
    return touchesBox(contact, shape.getBoundingBox());
  if (!shape.isSlope())
    return false;
  // The uphill edge of the character's box is the one that meets the surface first.
  const engine::Rect& body = contact.box;
  return shape.slopeHoldsAt(
      body, shape.getType() == CollisionShape::kSlopeHighLeft ? body.getMinX() : body.getMaxX());
}

bool Terrain::touchesBox(TerrainContact& contact, const engine::Rect& box) {
  const engine::Rect& body = contact.box;
  if (!body.intersectsRect(box))
    return false;
  // Landing is tested before the sides. A falling body with its bottom at 95 over a box top at 100
  // has a band from 95 to 125, which spans the top, so it stands. With its bottom at 60 the band
  // ends at 90, and the box can only block it.
  const engine::Rect feet(body.origin, engine::Size(body.size.width, kFeetHeight));
  if (feet.intersectsRect(box) && feet.getMinY() <= box.getMaxY() &&
      feet.getMaxY() > box.getMaxY() && contact.directionY == TerrainContact::kFalling)
    return true;
  // Sides come before the ceiling, so a corner overlap counts as a blocked side: a body from x 10
  // to 50 against a box from 40 to 200 is blocked on the right. The ceiling is left for a body
  // that overhangs neither edge.
  if (body.getMaxX() > box.getMinX() && body.getMinX() < box.getMinX()) {
    contact.collidingTypeX = TerrainContact::kBlockedRight;
  } else if (body.getMinX() < box.getMaxX() && body.getMaxX() > box.getMaxX()) {
    contact.collidingTypeX = TerrainContact::kBlockedLeft;
  } else if (body.getMaxY() >= box.getMinY() && body.getMinY() < box.getMinY() &&
             contact.collidingTypeY == TerrainContact::kInAir) {
    contact.collidingTypeY = TerrainContact::kCeiling;
  }
  // Blocking is reported through the contact's states; the return value speaks of standing alone.
  return false;
}

void Terrain::resolveContact(TerrainContact& contact) const {
  resolveOver(contact, shapes_);
}

void Terrain::resolveContactAmong(TerrainContact& contact,
                                  const std::vector<CollisionShape*>& shapes) {
  resolveOver(contact, shapes);
}
