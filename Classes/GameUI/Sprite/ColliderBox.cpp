#include "GameUI/Sprite/ColliderBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameUI/Sprite/SpriteBase.h"

engine::Rect colliderBoxOf(const engine::ColliderBody& body, const SpriteBase& sprite) {
  const std::vector<engine::Vec2>& vertices = body.getCalculatedVertexList();
  if (vertices.empty())
    return engine::Rect(sprite.getX(), sprite.getY(), 0, 0);
  float left = vertices.front().x;
  float right = left;
  float bottom = vertices.front().y;
  float top = bottom;
  for (const engine::Vec2& vertex : vertices) {
    left = std::min(left, vertex.x);
    right = std::max(right, vertex.x);
    bottom = std::min(bottom, vertex.y);
    top = std::max(top, vertex.y);
  }
  if (sprite.getScaleX() < 0) {
    const float width = sprite.getContentSize().width;
    const float mirroredLeft = width - right;
    right = std::trunc(width - left);
    left = mirroredLeft;
  }
  return engine::Rect(left + sprite.getX(), bottom + sprite.getY(), right - left, top - bottom);
}
