#include "Service/Game/SSLevelColor.h"

const std::array<engine::Color4F, 5> SSLevelColor = {{
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.39f, 1.0f, 0.0f, 1.0f},
    {0.0f, 0.59f, 1.0f, 1.0f},
    {0.78f, 0.0f, 1.0f, 1.0f},
    {1.0f, 0.9f, 0.0f, 1.0f},
}};

// Thresholds are tested from the top down, so the first match wins: 13 fails 16, passes 12 and
// gives 3.
int ssLevelColorIndex(int level) {
  if (level >= 16)
    return 4;
  if (level >= 12)
    return 3;
  if (level >= 8)
    return 2;
  if (level >= 4)
    return 1;
  return 0;
}
