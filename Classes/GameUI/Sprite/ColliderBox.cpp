/*
 * Turns a collider body's extremes into a rectangle in the map, mirroring it first for a sprite
 * with a negative x scale.
 */
#include "GameUI/Sprite/ColliderBox.h"

#include <cmath>

#include "GameUI/Sprite/SpriteBase.h"

engine::Rect colliderBoxOf(const engine::ColliderBody& body, const SpriteBase& sprite) {
  if (body.getCalculatedVertexList().empty())
    return engine::Rect(sprite.getX(), sprite.getY(), 0, 0);
  const engine::ColliderBody::Extremes& extremes = body.getExtremes();
  float left = extremes.left;
  float right = extremes.right;
  const float bottom = extremes.bottom;
  const float top = extremes.top;
  if (sprite.getScaleX() < 0) {
    const float width = sprite.getContentSize().width;
    // Taken before right is overwritten. With width 100, left 10.5 and right 30, the box runs from
    // 70 to trunc(89.5) = 89.
    const float mirroredLeft = width - right;
    right = std::trunc(width - left);
    left = mirroredLeft;
  }
  return engine::Rect(left + sprite.getX(), bottom + sprite.getY(), right - left, top - bottom);
}
