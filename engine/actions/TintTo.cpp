/*
 * Blends the target's colour channel by channel between the colour read at the start and a fixed
 * end colour.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress) {
  // Works in float, so a channel can fall as well as rise: 200 to 100 at 0.25 gives 175.
  float value =
      static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
  // Rounds to the nearest value instead of cutting off: 127.5 becomes 128. A progress within 0 to
  // 1 keeps the result within a byte.
  return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return makeAutoreleased<TintTo>(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float progress) {
  if (Node* target = getTarget()) {
    target->setColor(Color3B(between(start_.r, end_.r, progress),
                             between(start_.g, end_.g, progress),
                             between(start_.b, end_.b, progress)));
  }
}

}  // namespace engine
