// The shader programs a drawable node can be drawn with. The renderer is headless, so a
// program is the colour rule its pictures are painted by:
// - DEFAULT_TEXTURED: the picture's own colours, tinted by the node's colour;
// - GRAYSCALE: each texel turned to its luminance (0.299 r + 0.587 g + 0.114 b) before the
//   tint, alpha kept: the look of a locked or unavailable item.
// GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

enum class ShaderProgram { DEFAULT_TEXTURED, GRAYSCALE };

inline Color4B toGrayscale(const Color4B& texel) {
  const float luminance = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
  const auto grey = static_cast<std::uint8_t>(luminance + 0.5f);
  return Color4B(grey, grey, grey, texel.a);
}

}  // namespace engine
