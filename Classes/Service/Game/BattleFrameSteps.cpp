/*
 * Turns the length of a bullet's piece into time, falling back to the whole step when no usable
 * positive time comes out.
 */
#include "Service/Game/BattleFrameSteps.h"

#include <cmath>

float BattleFrameSteps::pieceTime(float dt, float speed, float width, float extra) {
  const auto travel = static_cast<float>(static_cast<double>(dt) * 60.0 * speed);
  const float piece = std::min(width + extra, travel);
  if (!(travel > 0.0f) || !(piece > 0.0f))
    return dt;
  const float pieceDt = dt * piece / travel;
  return std::isfinite(pieceDt) && pieceDt > 0.0f ? pieceDt : dt;
}
