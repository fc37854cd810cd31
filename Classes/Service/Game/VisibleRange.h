// The part of the level map the battle's view shows, in map coordinates: what a rectangle must
// meet to count as on screen. The view is the map layer's offsets on the 800 x 480 screen and
// the map's scale, its vertical scale divided by the window's horizontal over vertical scale.
// Touching counts as meeting. A value; allocates nothing.
#pragma once

#include "engine/base/Geometry.h"

class VisibleRange {
 public:
  // Every rectangle meets it (PVP shows everything).
  static VisibleRange everything() { return VisibleRange(); }
  // The area the view shows; `wide` adds a screen width of margin on each side and half a
  // screen's height above and below.
  static VisibleRange ofView(float nowMapX, float nowMapY, float mapScale, float viewScaleRatio,
                             bool wide);

  [[nodiscard]] bool meets(const engine::Rect& rect) const;
  // Whether every rectangle meets it; else the area a rectangle must meet.
  [[nodiscard]] bool isEverything() const { return everything_; }
  const engine::Rect& getArea() const { return area_; }

 private:
  VisibleRange() = default;
  explicit VisibleRange(const engine::Rect& area) : everything_(false), area_(area) {}

  bool everything_ = true;
  engine::Rect area_;
};
