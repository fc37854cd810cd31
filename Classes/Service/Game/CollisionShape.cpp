/*
 * Builds a terrain piece together with its minimap marker and answers whether a rectangle touches
 * its slope. The marker is drawn once, from the size, type and fill given at creation; later
 * setters change only the fields, and `move` carries a new position over to the marker.
 */
#include "Service/Game/CollisionShape.h"

#include <vector>

#include "engine/base/Types.h"

namespace {

const engine::Color4F kMarkerColour(0.49f, 0.5f, 0.57f, 1.0f);
// The thickness, in minimap units, of the band that marks an unfilled slope.
constexpr double kBandThickness = 3.0;

// The marker's corners in its own space, w and h the scaled size; none for a type that is not
// drawn.
std::vector<engine::Vec2> markerOutline(int type, bool fill, float w, double h) {
  const auto hf = static_cast<float>(h);
  const auto bandTop = static_cast<float>(h - kBandThickness);
  const auto band = static_cast<float>(-kBandThickness);
  switch (type) {
    case CollisionShape::kBox:
      return {{0, 0}, {w, 0}, {w, hf}, {0, hf}};
    case CollisionShape::kSlopeHighLeft:
      if (fill)
        return {{0, 0}, {w, 0}, {0, hf}};
      // The band's lower edge is the surface shifted down by kBandThickness, so at the low end it
      // reaches 3 units below the marker's own bottom.
      return {{0, bandTop}, {w, band}, {w, 0}, {0, hf}};
    case CollisionShape::kSlopeHighRight:
      if (fill)
        return {{0, 0}, {w, 0}, {w, hf}};
      return {{0, 0}, {0, band}, {w, bandTop}, {w, hf}};
    default:
      return {};
  }
}

}  // namespace

CollisionShape* CollisionShape::create(int id, float x, float y, float width, float height,
                                       int type, int fill) {
  auto* shape = new CollisionShape(id, x, y, width, height, type, fill);
  shape->autorelease();
  return shape;
}

CollisionShape::CollisionShape(int id, float x, float y, float width, float height, int type,
                               int fill)
    : id_(id), x_(x), y_(y), width_(width), height_(height), type_(type), fill_(fill) {
  // Stays in the body, after the initializer list, because `makeMarker` reads the fields set
  // there.
  scaleMapNode_ = makeMarker();
}

CollisionShape::~CollisionShape() {
  if (scaleMapNode_)
    scaleMapNode_->removeFromParent();
}

bool CollisionShape::slopeHoldsAt(const engine::Rect& rect, float column) const {
  if (column < x_ || column > x_ + width_)
    return false;
  // The horizontal distance from the slope's low end. With x 10, y 0, width 40, height 20 and
  // column 20, a slope high on the left has rise 30 and surface 15; one high on the right has rise
  // 10 and surface 5.
  const float rise = type_ == kSlopeHighLeft ? x_ + width_ - column : column - x_;
  const float surface = rise * height_ / width_ + y_;
  // Only the two edges are tested: a rectangle that starts below y_ and ends above the surface is
  // not held.
  return (y_ <= rect.getMinY() && rect.getMinY() <= surface) ||
         (y_ <= rect.getMaxY() && rect.getMaxY() <= surface);
}

void CollisionShape::move(float /*dt*/) {
  if (scaleMapNode_)
    scaleMapNode_->setPosition(x_ * kMinimapScaleX, y_ * kMinimapScaleY);
}

engine::RefPtr<engine::DrawNode> CollisionShape::makeMarker() const {
  engine::RefPtr<engine::DrawNode> marker = engine::DrawNode::create();
  const float w = width_ * kMinimapScaleX;
  const double h = static_cast<double>(height_) * static_cast<double>(kMinimapScaleY);
  marker->setContentSize(engine::Size(w, static_cast<float>(h)));
  marker->setPosition(x_ * kMinimapScaleX, y_ * kMinimapScaleY);
  const std::vector<engine::Vec2> outline = markerOutline(type_, fill_ != 0, w, h);
  if (!outline.empty())
    marker->drawPolygon(outline.data(), static_cast<int>(outline.size()), kMarkerColour, 0.0f,
                        kMarkerColour);
  return marker;
}
