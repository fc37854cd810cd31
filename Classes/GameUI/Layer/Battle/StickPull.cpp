/*
 * Limits the pull of a stick to a radius and turns it into a heading in degrees.
 */
#include "GameUI/Layer/Battle/StickPull.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

engine::Vec2 StickPull::clampedPull(const engine::Vec2& centre, const engine::Vec2& point,
                                    float radius) {
  const engine::Vec2 offset = point - centre;
  return offset.length() > radius ? centre + offset.getNormalized() * radius : point;
}

float StickPull::direction(const engine::Vec2& centre, const engine::Vec2& pulled, float atRest) {
  const engine::Vec2 toCentre = (centre - pulled).getNormalized();
  if (toCentre == engine::Vec2::ZERO)
    return atRest;
  const float degrees = std::atan2(-toCentre.x, toCentre.y) / kPi * 180.0f;
  const int whole = static_cast<int>(degrees);
  // The remainder needs whole degrees, so the fraction is added back afterwards. A pull straight
  // right gives 90, then 360 % 360 = 0; straight up ends at 90.
  return static_cast<float>((whole + 270) % 360) + (degrees - static_cast<float>(whole));
}
