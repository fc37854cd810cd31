// Colour values shared by nodes, labels and the renderer: Color3B (opaque bytes), Color4B
// (bytes with alpha) and Color4F (floats from 0 to 1). Plain values; any thread.
#pragma once

#include <cstdint>

namespace engine {

struct Color4B;
struct Color4F;

struct Color3B {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  Color3B() = default;
  Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
  // The colour without its alpha.
  explicit Color3B(const Color4B& color);
  bool operator==(const Color3B& other) const {
    return r == other.r && g == other.g && b == other.b;
  }
  bool operator!=(const Color3B& other) const { return !(*this == other); }

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B RED;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B YELLOW;
  static const Color3B ORANGE;
  static const Color3B MAGENTA;
  static const Color3B GRAY;
};

struct Color4B {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  Color4B() = default;
  Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  Color4B(const Color3B& color, std::uint8_t alpha)
      : r(color.r), g(color.g), b(color.b), a(alpha) {}
  // Each channel scaled from 0..1 to 0..255, rounded and clamped.
  explicit Color4B(const Color4F& color);
  bool operator==(const Color4B& other) const {
    return r == other.r && g == other.g && b == other.b && a == other.a;
  }
  bool operator!=(const Color4B& other) const { return !(*this == other); }

  static const Color4B WHITE;
  static const Color4B BLACK;
};

struct Color4F {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  Color4F() = default;
  Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Each channel divided by 255; an opaque alpha for Color3B.
  explicit Color4F(const Color3B& color, float alpha = 1.0f);
  explicit Color4F(const Color4B& color);
  bool operator==(const Color4F& other) const {
    return r == other.r && g == other.g && b == other.b && a == other.a;
  }
  bool operator!=(const Color4F& other) const { return !(*this == other); }

  static const Color4F WHITE;
  static const Color4F BLACK;
};

}  // namespace engine
