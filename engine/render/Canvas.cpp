/*
 * Turns shapes, pictures and clip masks into blended pixels of the target image. Rectangles are
 * scanned by mapping pixel centres back into node space, while polygons and segments are mapped
 * forward and tested in canvas space. Colours then reach the image through plot or
 * plotPremultiplied, which weigh them by the top mask of the clip stack. That mask already holds
 * its intersection with those below, so one lookup per pixel is enough, and each push needs a
 * matching popClip to bring back the former clip.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/render/BitmapFont.h"
#include "engine/render/PixelRounding.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

// The largest side of the local picture a placeholder is drawn through.
constexpr int kMaxPlaceholderSide = 2048;

// The product is computed as int, so it cannot overflow, and the division truncates: 200 scaled by
// 128 gives 100, while a factor of 255 leaves the value unchanged.
std::uint8_t scaleChannel(std::uint8_t value, std::uint8_t factor) {
  return static_cast<std::uint8_t>(value * factor / 255);
}

// The texel with its colour channels premultiplied by its alpha, channels from 0 to 1 (the form
// the engine's textures take on the GPU).
std::array<float, 4> premultiplied(const Color4B& colour) {
  const float alpha = colour.a / 255.0f;
  return {colour.r / 255.0f * alpha, colour.g / 255.0f * alpha, colour.b / 255.0f * alpha, alpha};
}

// The colour times the column-major 4 x 4 matrix, each result held to 0 to 1.
std::array<float, 4> applyColourMatrix(const float* matrix, const std::array<float, 4>& in) {
  std::array<float, 4> out{};
  for (int row = 0; row < 4; ++row) {
    float sum = 0.0f;
    for (int column = 0; column < 4; ++column) sum += matrix[column * 4 + row] * in[column];
    out[row] = std::clamp(sum, 0.0f, 1.0f);
  }
  return out;
}

std::uint8_t toChannel(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float distanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
  Vec2 along = to - from;
  float lengthSquared = along.lengthSquared();
  // A segment of zero length has no direction to project on, so t stays 0 and the distance is
  // measured to its start point.
  float t = lengthSquared > 0.0f ? (point - from).dot(along) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return point.distance(from + along * t);
}

// How far a node unit reaches on the canvas (the geometric mean of the two scales).
float canvasScaleOf(const AffineTransform& t) {
  // The determinant is negative when the transform flips y, hence the absolute value: scales of 2
  // and -8 give the root of 16, which is 4.
  return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

}  // namespace

Canvas::Canvas(Image& target) : target_(target) {}

void Canvas::fillRect(const AffineTransform& nodeToCanvas, const Rect& rect, Color4B colour) {
  paintRect(nodeToCanvas, rect, [colour](const Vec2&, Color4B* out) {
    *out = colour;
    return true;
  });
}

void Canvas::drawImage(const AffineTransform& nodeToCanvas, const Rect& rect, const Image& source,
                       const ImagePaint& paint) {
  if (source.isEmpty())
    return;
  Rect part = paint.sourceRect.size.width > 0.0f && paint.sourceRect.size.height > 0.0f
                  ? paint.sourceRect
                  : Rect(0, 0, static_cast<float>(source.getWidth()),
                         static_cast<float>(source.getHeight()));
  auto tintedTexel = [&](const Vec2& local) {
    float u = (local.x - rect.getMinX()) / rect.size.width;
    // Node space has y up but picture rows run down, so the vertical fraction is turned over here.
    float down = 1.0f - (local.y - rect.getMinY()) / rect.size.height;
    if (paint.flipX)
      u = 1.0f - u;
    if (paint.flipY)
      down = 1.0f - down;
    // For a part stored turned, the upright picture's left-to-right runs down the stored part and
    // its top edge lies on the stored right side. With a part 10 wide and 20 high at (0, 0), the
    // upright top left corner maps to x = 10, y = 0.
    float sx = paint.rotated ? part.origin.x + (1.0f - down) * part.size.width
                             : part.origin.x + u * part.size.width;
    float sy = paint.rotated ? part.origin.y + u * part.size.height
                             : part.origin.y + down * part.size.height;
    // Keeps the sample within the part, so that neighbouring frames of a sheet do not bleed in: a
    // part from x = 10 to 15 reads columns 10 to 14, even when sx comes out as 15.
    int px =
        std::clamp(saturatingInt(sx), saturatingInt(part.getMinX()), ceilToInt(part.getMaxX()) - 1);
    int py =
        std::clamp(saturatingInt(sy), saturatingInt(part.getMinY()), ceilToInt(part.getMaxY()) - 1);
    Color4B texel = source.getPixel(px, py);
    if (paint.grayscale)
      texel = toGrayscale(texel);
    return Color4B(scaleChannel(texel.r, paint.tint.r), scaleChannel(texel.g, paint.tint.g),
                   scaleChannel(texel.b, paint.tint.b), scaleChannel(texel.a, paint.opacity));
  };
  // This path bypasses the alpha test below, because a texel of alpha 0 can still come out of the
  // matrix with colour that adds light.
  if (paint.colourMatrix) {
    forEachPixelInRect(nodeToCanvas, rect, [&](int x, int y, const Vec2& local) {
      plotPremultiplied(x, y,
                        applyColourMatrix(paint.colourMatrix, premultiplied(tintedTexel(local))));
    });
    return;
  }
  paintRect(nodeToCanvas, rect, [&](const Vec2& local, Color4B* out) {
    *out = tintedTexel(local);
    return out->a > 0;
  });
}

void Canvas::fillPolygon(const AffineTransform& nodeToCanvas, const std::vector<Vec2>& points,
                         Color4B colour) {
  forEachPixelInPolygon(nodeToCanvas, points, [&](int x, int y) { plot(x, y, colour); });
}

void Canvas::drawSegment(const AffineTransform& nodeToCanvas, const Vec2& from, const Vec2& to,
                         float radius, Color4B colour) {
  Vec2 a = nodeToCanvas.apply(from);
  Vec2 b = nodeToCanvas.apply(to);
  // The half-pixel minimum keeps hairlines from slipping between pixel centres: radius 0.1 at
  // scale 1 still reaches 0.5.
  float reach = std::max(radius * canvasScaleOf(nodeToCanvas), 0.5f);
  int left = std::max(0, floorToInt(std::min(a.x, b.x) - reach));
  int right = std::min(getWidth(), ceilToInt(std::max(a.x, b.x) + reach));
  int top = std::max(0, floorToInt(std::min(a.y, b.y) - reach));
  int bottom = std::min(getHeight(), ceilToInt(std::max(a.y, b.y) + reach));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      if (distanceToSegment(centre, a, b) <= reach)
        plot(x, y, colour);
    }
  }
}

void Canvas::drawPlaceholder(const AffineTransform& nodeToCanvas, const Rect& rect,
                             const std::string& name, std::uint8_t opacity) {
  // The box has about one texel per node unit, and drawImage stretches it over the rectangle; a
  // side of 5000 units is drawn through 2048 texels.
  int width = std::clamp(ceilToInt(rect.size.width), 1, kMaxPlaceholderSide);
  int height = std::clamp(ceilToInt(rect.size.height), 1, kMaxPlaceholderSide);
  Image box(width, height, Color4B(96, 96, 104, 255));
  for (int x = 0; x < width; ++x) {
    box.setPixel(x, 0, Color4B(200, 200, 210, 255));
    box.setPixel(x, height - 1, Color4B(200, 200, 210, 255));
  }
  for (int y = 0; y < height; ++y) {
    box.setPixel(0, y, Color4B(200, 200, 210, 255));
    box.setPixel(width - 1, y, Color4B(200, 200, 210, 255));
  }
  std::size_t slash = name.find_last_of('/');
  std::string label = slash == std::string::npos ? name : name.substr(slash + 1);
  // Low boxes get smaller text, and below size 4 none: a height of 6 gives size 4, a height of 5
  // leaves the label out.
  float fontSize = std::min(8.0f, static_cast<float>(height) - 2.0f);
  if (fontSize >= 4.0f) {
    BitmapFont::drawLine(box, BitmapFont::decodeUtf8(label), 2.0f, 2.0f, fontSize,
                         Color4B(255, 255, 255, 255));
  }
  ImagePaint paint;
  paint.opacity = opacity;
  drawImage(nodeToCanvas, rect, box, paint);
}

void Canvas::pushClipRect(const AffineTransform& nodeToCanvas, const Rect& rect) {
  // Passed as four corners rather than a bounding box, so a turned rectangle clips along its
  // turned edges.
  pushClipPolygon(nodeToCanvas,
                  {Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMaxX(), rect.getMinY()),
                   Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())});
}

void Canvas::pushClipPolygon(const AffineTransform& nodeToCanvas, const std::vector<Vec2>& points) {
  std::size_t width = static_cast<std::size_t>(getWidth());
  std::vector<std::uint8_t> mask(width * static_cast<std::size_t>(getHeight()), 0);
  forEachPixelInPolygon(nodeToCanvas, points, [&](int x, int y) {
    mask[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = 255;
  });
  pushClipMask(mask);
}

void Canvas::pushClipMask(const std::vector<std::uint8_t>& mask) {
  std::size_t count = static_cast<std::size_t>(getWidth()) * static_cast<std::size_t>(getHeight());
  std::vector<std::uint8_t> clip(count, 0);
  // Pixels that a short mask does not reach keep 0 and are hidden; bytes past the canvas size are
  // ignored. The minimum means a push can only narrow the clip: 200 over 128 gives 128.
  for (std::size_t i = 0; i < count && i < mask.size(); ++i) {
    clip[i] = clips_.empty() ? mask[i] : std::min(mask[i], clips_.back()[i]);
  }
  clips_.push_back(std::move(clip));
}

void Canvas::popClip() {
  if (!clips_.empty())
    clips_.pop_back();
}

// The index is not checked here, so callers must first make sure that the pixel lies in the
// target.
std::uint8_t Canvas::clipAt(int x, int y) const {
  if (clips_.empty())
    return 255;
  return clips_.back()[static_cast<std::size_t>(y) * static_cast<std::size_t>(getWidth()) +
                       static_cast<std::size_t>(x)];
}

void Canvas::plot(int x, int y, Color4B colour, float coverage) {
  if (!target_.contains(x, y))
    return;
  std::uint8_t clip = clipAt(x, y);
  if (clip == 0)
    return;
  target_.blendPixel(x, y, colour, coverage * static_cast<float>(clip) / 255.0f);
}

void Canvas::plotPremultiplied(int x, int y, const std::array<float, 4>& colour) {
  const float alpha = colour[3];
  // The part the colour covers with its alpha, as a plain colour laid over the pixel.
  std::array<float, 3> covered{};
  // Splits the colour at its alpha: (0.8, 0.2, 0) with alpha 0.5 covers with (0.5, 0.2, 0) and
  // leaves an excess of (0.3, 0, 0). The covered part is then divided by alpha, as plot takes
  // plain colour, here (1, 0.4, 0).
  std::array<float, 3> excess{};
  for (int c = 0; c < 3; ++c) {
    covered[c] = std::min(colour[c], alpha);
    excess[c] = colour[c] - covered[c];
  }
  if (alpha > 0.0f) {
    plot(x, y,
         Color4B(toChannel(covered[0] / alpha), toChannel(covered[1] / alpha),
                 toChannel(covered[2] / alpha), toChannel(alpha)));
  }
  if (excess[0] <= 0.0f && excess[1] <= 0.0f && excess[2] <= 0.0f)
    return;
  if (!target_.contains(x, y) || clipAt(x, y) == 0)
    return;
  // The light beyond the alpha adds to what lies below (kept as a plain colour: the added
  // premultiplied light divided by the pixel's alpha).
  const Color4B below = target_.getPixel(x, y);
  // A fully transparent pixel has no alpha to carry the added light, and the division below would
  // be by zero. The pixel is read after the covering plot, so the light lands on the blended
  // result.
  if (below.a == 0)
    return;
  const float share = static_cast<float>(clipAt(x, y)) / 255.0f / (below.a / 255.0f);
  target_.setPixel(x, y,
                   Color4B(toChannel(below.r / 255.0f + excess[0] * share),
                           toChannel(below.g / 255.0f + excess[1] * share),
                           toChannel(below.b / 255.0f + excess[2] * share), below.a));
}

}  // namespace engine
