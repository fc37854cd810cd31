/*
 * Animates a number in a label. startWithTarget reads the starting number once, since update then
 * overwrites the label's text on each step; both look the label up by a cast and do without it
 * when the target is another kind of node.
 */
#include "Util/DigitalBeatingAction.h"

#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/Label.h"

DigitalBeatingAction* DigitalBeatingAction::create(float duration, int finalNumber) {
  return engine::makeAutoreleased<DigitalBeatingAction>(duration, finalNumber);
}

DigitalBeatingAction::DigitalBeatingAction(float duration, int finalNumber)
    : ActionInterval(duration), final_(finalNumber) {}

void DigitalBeatingAction::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  auto* label = dynamic_cast<engine::Label*>(target);
  if (!label)
    LOG_NOTE("a number count runs on a node that is not a label");
  start_ = label ? leadingNumber(label->getString()) : 0;
}

void DigitalBeatingAction::update(float progress) {
  auto* label = dynamic_cast<engine::Label*>(getTarget());
  if (!label)
    return;
  // Working in double keeps the difference from overflowing int. From 100 to 50 at progress 0.25
  // gives 87.5, shown as 87.
  const double current = start_ + (static_cast<double>(final_) - start_) * progress;
  label->setString(std::to_string(static_cast<long long>(current)));
}

int DigitalBeatingAction::leadingNumber(const std::string& text) {
  // strtoll stops at its own limits on longer digit strings, so the int clamp below holds for them
  // too.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}
