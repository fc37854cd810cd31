/*
 * Counts by interpolation: update() turns the progress into a value between the two ends and
 * textOf turns that value into the label's text. Each step is worked out from the progress alone,
 * so skipped frames leave no error behind.
 */
#include "Util/NumberAction.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/Label.h"

NumberAction* NumberAction::create(float from, float to, float duration, bool timeMode) {
  return engine::makeAutoreleased<NumberAction>(from, to, duration, timeMode);
}

NumberAction::NumberAction(float from, float to, float duration, bool timeMode)
    : ActionInterval(duration), from_(from), to_(to), timeMode_(timeMode) {}

void NumberAction::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  if (!dynamic_cast<engine::Label*>(target))
    LOG_NOTE("a number count runs on a node that is not a label");
}

void NumberAction::update(float progress) {
  if (auto* label = dynamic_cast<engine::Label*>(getTarget()))
    label->setString(textOf(from_ + (to_ - from_) * progress, timeMode_));
}

std::string NumberAction::textOf(float value, bool timeMode) {
  char text[64];
  if (timeMode) {
    // Whole seconds, within the range an int holds (no number counts as 0).
    const float held = std::isnan(value) ? 0.0f : std::fmax(std::fmin(value, 2.0e9f), -2.0e9f);
    const double seconds = std::trunc(held);
    const int whole = static_cast<int>(seconds);
    // Minutes do not carry over into hours: 3725 seconds show as "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  } else {
    // The limit is compared before rounding, so 1.0 shows as "1.0" while 1.2 shows as "1".
    std::snprintf(text, sizeof text, value > 1.0f ? "%.0f" : "%.1f", static_cast<double>(value));
  }
  return text;
}
