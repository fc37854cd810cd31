// A node that draws shapes given in its own space: dots, segments, rectangles and polygons,
// each with a colour (alpha included) multiplied by the node's displayed opacity. Shapes add
// up until `clear`. GL thread only.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node, public Drawable {
 public:
  CREATE_FUNC(DrawNode)

  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  // The outline of the rectangle between two corners.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
  void clear() { shapes_.clear(); }
  std::size_t getShapeCount() const { return shapes_.size(); }

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  DrawNode() = default;

 private:
  struct Shape {
    enum class Kind { POLYGON, SEGMENT } kind;
    std::vector<Vec2> points;
    float radius;
    Color4F color;
  };

  std::vector<Shape> shapes_;
};

}  // namespace engine
