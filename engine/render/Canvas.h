// The drawing surface of the renderer: a picture plus a stack of clip masks. Drawables paint
// their node's content through it with a node-to-canvas transform, which maps the node's own
// space (y up) to canvas pixels (x right, y down, pixel centres at +0.5). A pixel is painted
// when its centre falls inside the shape; every paint is multiplied by the current clip.
//
// Ownership: the canvas paints into a picture it does not own, which must outlive it. GL
// thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Types.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRounding.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

// How a picture is laid on a rectangle: which part of it, turned or mirrored, and the tint
// and opacity it is drawn with.
struct ImagePaint {
  // The part of the source in its pixels, origin top left; empty means the whole picture.
  Rect sourceRect;
  // The part is stored turned a quarter clockwise (as sprite sheets pack some frames).
  bool rotated = false;
  bool flipX = false;
  bool flipY = false;
  Color3B tint = Color3B::WHITE;
  std::uint8_t opacity = 255;
  // Texels turned to grey before the tint (the grey-scale shader program).
  bool grayscale = false;
  // A 4 x 4 colour matrix (column-major) applied to the tinted texel as (r, g, b, a) from 0 to
  // 1 with its colour premultiplied by its alpha, the result held to 0 to 1 and blended as the
  // engine blends premultiplied colour (the colour-matrix shader program): it covers what lies
  // below by its alpha, and colour beyond its alpha adds light (an alpha of 0 only brightens).
  // None: no matrix.
  const float* colourMatrix = nullptr;
};

class Canvas {
 public:
  explicit Canvas(Image& target);

  Image& getTarget() { return target_; }
  int getWidth() const { return target_.getWidth(); }
  int getHeight() const { return target_.getHeight(); }

  void fillRect(const AffineTransform& nodeToCanvas, const Rect& rect, Color4B colour);
  void drawImage(const AffineTransform& nodeToCanvas, const Rect& rect, const Image& source,
                 const ImagePaint& paint);
  // A convex or concave polygon (even-odd rule) given in node space.
  void fillPolygon(const AffineTransform& nodeToCanvas, const std::vector<Vec2>& points,
                   Color4B colour);
  // A line with round ends, `radius` in node units.
  void drawSegment(const AffineTransform& nodeToCanvas, const Vec2& from, const Vec2& to,
                   float radius, Color4B colour);
  // The box shown for a picture that is missing: grey, framed, with its name written inside.
  void drawPlaceholder(const AffineTransform& nodeToCanvas, const Rect& rect,
                       const std::string& name, std::uint8_t opacity);

  // Clipping: pushes the intersection of the current clip with a rectangle or a polygon of
  // node space, or with a mask of one byte per canvas pixel (0 hides, 255 shows); `popClip`
  // restores the clip before.
  void pushClipRect(const AffineTransform& nodeToCanvas, const Rect& rect);
  void pushClipPolygon(const AffineTransform& nodeToCanvas, const std::vector<Vec2>& points);
  void pushClipMask(const std::vector<std::uint8_t>& mask);
  void popClip();

  // Lays a colour over one pixel, scaled by the clip there.
  void plot(int x, int y, Color4B colour, float coverage = 1.0f);

  // Lays a premultiplied colour (r, g, b, a from 0 to 1) over one pixel, scaled by the clip
  // there: it covers by its alpha, and what its colour has beyond its alpha adds light.
  void plotPremultiplied(int x, int y, const std::array<float, 4>& colour);

  // Calls `sampler(localPoint, &colour)` for every pixel whose centre lies inside the
  // rectangle of node space and plots the colour when the sampler answers true.
  template <typename Sampler>
  void paintRect(const AffineTransform& nodeToCanvas, const Rect& rect, Sampler sampler);
  // Calls `visit(x, y, localPoint)` for every canvas pixel whose centre lies inside the
  // rectangle of node space.
  template <typename Visit>
  void forEachPixelInRect(const AffineTransform& nodeToCanvas, const Rect& rect, Visit visit);

 private:
  std::uint8_t clipAt(int x, int y) const;
  // Calls `paint(x, y)` for every pixel whose centre lies inside the polygon (even-odd).
  template <typename Paint>
  void forEachPixelInPolygon(const AffineTransform& nodeToCanvas, const std::vector<Vec2>& points,
                             Paint paint) const;

  Image& target_;
  std::vector<std::vector<std::uint8_t>> clips_;
};

template <typename Sampler>
void Canvas::paintRect(const AffineTransform& nodeToCanvas, const Rect& rect, Sampler sampler) {
  forEachPixelInRect(nodeToCanvas, rect, [&](int x, int y, const Vec2& local) {
    Color4B colour;
    if (sampler(local, &colour))
      plot(x, y, colour);
  });
}

template <typename Visit>
void Canvas::forEachPixelInRect(const AffineTransform& nodeToCanvas, const Rect& rect,
                                Visit visit) {
  if (rect.size.width <= 0.0f || rect.size.height <= 0.0f)
    return;
  Rect box = nodeToCanvas.apply(rect);
  AffineTransform canvasToNode = nodeToCanvas.inverted();
  int left = std::max(0, floorToInt(box.getMinX()));
  int right = std::min(getWidth(), ceilToInt(box.getMaxX()));
  int top = std::max(0, floorToInt(box.getMinY()));
  int bottom = std::min(getHeight(), ceilToInt(box.getMaxY()));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Vec2 local =
          canvasToNode.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      // Written as the test for inside, so that a NaN point (a transform that cannot be
      // inverted) is outside.
      const bool inside = local.x >= rect.getMinX() && local.x < rect.getMaxX() &&
                          local.y >= rect.getMinY() && local.y < rect.getMaxY();
      if (inside)
        visit(x, y, local);
    }
  }
}

template <typename Paint>
void Canvas::forEachPixelInPolygon(const AffineTransform& nodeToCanvas,
                                   const std::vector<Vec2>& points, Paint paint) const {
  if (points.size() < 3)
    return;
  std::vector<Vec2> corners;
  for (const Vec2& point : points) {
    corners.push_back(nodeToCanvas.apply(point));
    // A corner beyond the float range has no place to cross at, and NaN crossings cannot be
    // sorted: such a shape covers nothing.
    if (!std::isfinite(corners.back().x) || !std::isfinite(corners.back().y))
      return;
  }
  float minY = corners[0].y;
  float maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  int top = std::max(0, floorToInt(minY));
  int bottom = std::min(getHeight(), ceilToInt(maxY));
  std::vector<float> crossings;
  for (int y = top; y < bottom; ++y) {
    float centreY = static_cast<float>(y) + 0.5f;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2& a = corners[i];
      const Vec2& b = corners[(i + 1) % corners.size()];
      if ((a.y <= centreY) == (b.y <= centreY))
        continue;
      crossings.push_back(a.x + (centreY - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      int left = std::max(0, ceilToInt(crossings[i] - 0.5f));
      int right = std::min(getWidth(), ceilToInt(crossings[i + 1] - 0.5f));
      for (int x = left; x < right; ++x) paint(x, y);
    }
  }
}

}  // namespace engine
