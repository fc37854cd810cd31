/*
 * Supplies the named colour constants and the conversions between byte and float colours. Widening
 * to floats divides by 255, and narrowing to bytes goes through one rounding helper, so a byte
 * channel comes back unchanged from a trip through Color4F.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping comes before scaling so that the cast only sees 0 to 255: 1.2 gives 255, not a wrapped
// byte. Rounding, not truncation, turns 0.5 (127.5 once scaled) into 128.
std::uint8_t toByte(float channel) {
  float scaled = std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
  return static_cast<std::uint8_t>(scaled);
}

}  // namespace

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::MAGENTA{255, 0, 255};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};

const Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}

Color4B::Color4B(const Color4F& color)
    : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}

Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

}  // namespace engine
