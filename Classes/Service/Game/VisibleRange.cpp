/*
 * Converts the map layer's offset and scale into a rectangle in map units and tests other
 * rectangles against it.
 */
#include "Service/Game/VisibleRange.h"

VisibleRange VisibleRange::ofView(float nowMapX, float nowMapY, float mapScale,
                                  float viewScaleRatio, bool wide) {
  const float s = mapScale;
  const float k = s * viewScaleRatio;
  // With scale and ratio 1, an offset of -400 shows x 400 to 1200, or -400 to 2000 when wide.
  const float x0 = -nowMapX / s;
  if (wide) {
    return VisibleRange(engine::Rect(
        x0 - 800.0f / k, static_cast<float>(-static_cast<double>(nowMapY) / s - 240.0 / k),
        2400.0f / s, static_cast<float>(960.0 / k)));
  }
  return VisibleRange(engine::Rect(x0, -nowMapY / k, 800.0f / s, 480.0f / k));
}

bool VisibleRange::meets(const engine::Rect& rect) const {
  return everything_ || (rect.getMaxX() >= area_.getMinX() && rect.getMinX() <= area_.getMaxX() &&
                         rect.getMaxY() >= area_.getMinY() && rect.getMinY() <= area_.getMaxY());
}
