/*
 * Reads, blends and writes the value of one animated property. The property decides which member
 * is in use: pair, number, color, flag or text. readFrom and applyTo must therefore agree on the
 * member for each property. Numeric members are blended by eased progress, while switching
 * properties jump from one value to the next.
 */
#include "engine/screenfile/TimelineValue.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

float lerp(float from, float to, float progress) {
  return from + (to - from) * progress;
}

// The blend runs in floats and rounds at the end, so halfway from 0 to 255 is 127.5 and gives 128.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float progress) {
  return static_cast<std::uint8_t>(std::lround(
      std::clamp(lerp(static_cast<float>(from), static_cast<float>(to), progress), 0.0f, 255.0f)));
}

}  // namespace

// These properties have no values in between; a new property held in flag or text belongs here, or
// between would keep the earlier value even at full progress.
bool isSwitchingProperty(AnimatedProperty property) {
  return property == AnimatedProperty::VISIBLE || property == AnimatedProperty::IMAGE ||
         property == AnimatedProperty::FRAME;
}

float easedProgress(TimelineEasing easing, float progress) {
  // Progress outside 0 to 1 is clamped first, so no curve runs past its ends.
  float t = std::clamp(progress, 0.0f, 1.0f);
  switch (easing) {
    case TimelineEasing::INSTANT:
      // The earlier value holds for the whole span and changes only at its end.
      return t >= 1.0f ? 1.0f : 0.0f;
    case TimelineEasing::CUBIC_IN:
      // Slow start: progress 0.5 gives 0.125. CUBIC_OUT mirrors it and gives 0.875.
      return t * t * t;
    case TimelineEasing::CUBIC_OUT:
      return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case TimelineEasing::CUBIC_IN_OUT:
      // Both halves meet at 0.5, so there is no jump in the middle. Progress 0.25 gives 0.0625 and
      // 0.75 gives 0.9375.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case TimelineEasing::LINEAR:
      break;
  }
  return t;
}

TimelineValue TimelineValue::readFrom(const Node* node, AnimatedProperty property) {
  TimelineValue value;
  switch (property) {
    case AnimatedProperty::POSITION:
      value.pair = node->getPosition();
      break;
    case AnimatedProperty::SCALE:
      value.pair = Vec2(node->getScaleX(), node->getScaleY());
      break;
    case AnimatedProperty::ROTATION:
      value.number = node->getRotation();
      break;
    case AnimatedProperty::OPACITY:
      // Opacity is kept as a float so that it can be blended; applyTo rounds it back to a byte.
      value.number = static_cast<float>(node->getOpacity());
      break;
    case AnimatedProperty::COLOR:
      value.color = node->getColor();
      break;
    case AnimatedProperty::VISIBLE:
      value.flag = node->isVisible();
      break;
    case AnimatedProperty::IMAGE:
    case AnimatedProperty::FRAME:
      // For a node that is not a sprite the text stays empty, which applyTo ignores.
      if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        value.text = sprite->getResourceName();
      }
      break;
  }
  return value;
}

void TimelineValue::applyTo(Node* node, AnimatedProperty property) const {
  switch (property) {
    case AnimatedProperty::POSITION:
      node->setPosition(pair);
      break;
    case AnimatedProperty::SCALE:
      node->setScale(pair.x, pair.y);
      break;
    case AnimatedProperty::ROTATION:
      node->setRotation(number);
      break;
    case AnimatedProperty::OPACITY:
      // The clamp keeps the cast from wrapping when the number lies outside the byte range.
      node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(number, 0.0f, 255.0f))));
      break;
    case AnimatedProperty::COLOR:
      node->setColor(color);
      break;
    case AnimatedProperty::VISIBLE:
      node->setVisible(flag);
      break;
    case AnimatedProperty::IMAGE:
      if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // An empty name leaves the picture alone, and an unchanged name is skipped so that
        // repeated calls during a timeline don't set the same texture again.
        if (!text.empty() && sprite->getResourceName() != text)
          sprite->setTexture(text);
      }
      break;
    case AnimatedProperty::FRAME:
      if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (!text.empty() && sprite->getResourceName() != text)
          sprite->setSpriteFrame(text);
      }
      break;
  }
}

TimelineValue TimelineValue::between(const TimelineValue& from, const TimelineValue& to,
                                     float progress, AnimatedProperty property) {
  if (isSwitchingProperty(property))
    return progress >= 1.0f ? to : from;
  // Starting from a copy carries flag and text over unchanged. The three numeric members are then
  // blended whatever the property is, as applyTo reads only the one it needs.
  TimelineValue value = from;
  value.pair = Vec2(lerp(from.pair.x, to.pair.x, progress), lerp(from.pair.y, to.pair.y, progress));
  value.number = lerp(from.number, to.number, progress);
  value.color = Color3B(lerpByte(from.color.r, to.color.r, progress),
                        lerpByte(from.color.g, to.color.g, progress),
                        lerpByte(from.color.b, to.color.b, progress));
  return value;
}

}  // namespace engine
