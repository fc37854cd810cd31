// An RGBA picture of 8 bits per channel, stored row by row from the top row down. It is the
// pixel store of loaded textures and of everything the renderer draws. A plain value: copies
// are deep. Pixels outside the picture read as transparent black and ignore writes. Any thread,
// one writer at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Image {
 public:
  Image() = default;
  // A picture of the given size filled with one pixel (transparent black by default).
  Image(int width, int height, Color4B fill = Color4B());

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // x from the left, y from the top row.
  Color4B getPixel(int x, int y) const;
  void setPixel(int x, int y, Color4B pixel);
  // Lays the pixel over the one below with source-over blending; `coverage` (0..1) scales the
  // pixel's alpha.
  void blendPixel(int x, int y, Color4B pixel, float coverage = 1.0f);
  void fill(Color4B pixel);

  // Rows of RGBA bytes, top row first.
  const std::vector<std::uint8_t>& getData() const { return data_; }
  std::vector<std::uint8_t>& getData() { return data_; }

 private:
  std::size_t offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           4;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> data_;
};

}  // namespace engine
