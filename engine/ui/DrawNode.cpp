/*
 * Records shapes in the node's own space and paints them in the order they were added. The helpers
 * all come down to two kinds: a segment with a radius, or a filled polygon with its own copy of
 * the points.
 */
#include "engine/ui/DrawNode.h"

#include "engine/render/Canvas.h"

namespace engine {

// A dot is a segment whose two ends coincide, so the radius alone gives it its size.
void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  shapes_.push_back({Shape::Kind::SEGMENT, {position, position}, radius, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  shapes_.push_back({Shape::Kind::SEGMENT, {from, to}, radius, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                     Vec2(origin.x, destination.y)};
  // The modulo closes the outline: corners 0-1, 1-2, 2-3 and 3-0.
  for (int i = 0; i < 4; ++i) drawLine(corners[i], corners[(i + 1) % 4], color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                     Vec2(origin.x, destination.y)};
  drawSolidPoly(corners, 4, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
  // Two points are enough to pass here: drawSolidPoly wants three and adds no fill, but the border
  // is still drawn.
  if (!vertices || count < 2)
    return;
  drawSolidPoly(vertices, count, fillColor);
  if (borderWidth <= 0.0f)
    return;
  for (int i = 0; i < count; ++i) {
    drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
  }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
  if (!vertices || count < 3)
    return;
  shapes_.push_back(
      {Shape::Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), 0.0f, color});
}

void DrawNode::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  float opacity = static_cast<float>(getDisplayedOpacity()) / 255.0f;
  for (const Shape& shape : shapes_) {
    // Opacity is applied at draw time, so fading the node needs no new shapes. A colour alpha of
    // 0.8 at opacity 128 gives about 0.4.
    Color4F faded(shape.color.r, shape.color.g, shape.color.b, shape.color.a * opacity);
    Color4B colour(faded);
    if (shape.kind == Shape::Kind::POLYGON) {
      canvas.fillPolygon(nodeToCanvas, shape.points, colour);
    } else {
      canvas.drawSegment(nodeToCanvas, shape.points[0], shape.points[1], shape.radius, colour);
    }
  }
}

}  // namespace engine
