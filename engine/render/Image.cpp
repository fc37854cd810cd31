/*
 * Stores pixels with plain, not premultiplied, colour and blends new ones over them. Reads and
 * writes of single pixels check the bounds before computing an offset, since offsetOf does not.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Negative sides become 0, which gives an empty picture with no data.
Image::Image(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  // The parameter hides the method of the same name, hence the explicit this.
  this->fill(fill);
}

Color4B Image::getPixel(int x, int y) const {
  if (!contains(x, y))
    return Color4B();
  const std::uint8_t* p = &data_[offsetOf(x, y)];
  return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B pixel) {
  if (!contains(x, y))
    return;
  std::uint8_t* p = &data_[offsetOf(x, y)];
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

void Image::blendPixel(int x, int y, Color4B pixel, float coverage) {
  if (!contains(x, y))
    return;
  float sourceAlpha = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(pixel.a) / 255.0f;
  if (sourceAlpha <= 0.0f)
    return;
  std::uint8_t* p = &data_[offsetOf(x, y)];
  if (sourceAlpha >= 1.0f) {
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = 255;
    return;
  }
  float destinationAlpha = static_cast<float>(p[3]) / 255.0f;
  // Over a transparent pixel this equals sourceAlpha, so mix returns the source colour unchanged.
  // It is above zero here, which the division in mix needs. Half-opaque over opaque gives 0.5 + 1
  // * 0.5 = 1.
  float outAlpha = sourceAlpha + destinationAlpha * (1.0f - sourceAlpha);
  auto mix = [&](std::uint8_t source, std::uint8_t destination) {
    float value = (static_cast<float>(source) * sourceAlpha +
                   static_cast<float>(destination) * destinationAlpha * (1.0f - sourceAlpha)) /
                  outAlpha;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
  };
  p[0] = mix(pixel.r, p[0]);
  p[1] = mix(pixel.g, p[1]);
  p[2] = mix(pixel.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(outAlpha * 255.0f));
}

void Image::fill(Color4B pixel) {
  for (std::size_t i = 0; i + 3 < data_.size(); i += 4) {
    data_[i] = pixel.r;
    data_[i + 1] = pixel.g;
    data_[i + 2] = pixel.b;
    data_[i + 3] = pixel.a;
  }
}

}  // namespace engine
