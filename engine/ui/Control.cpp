/*
 * Keeps the state flags of a touchable widget and a list of handlers, each with a bit mask of the
 * events it wants. Changing a flag calls needsLayout, where a subclass updates its look. The touch
 * methods here claim nothing, so a subclass has to override them and send the events itself.
 */
#include "engine/ui/Control.h"

#include "engine/events/MemberTouchListener.h"
#include "engine/events/Touch.h"

namespace engine {

Control::Control() = default;
Control::~Control() = default;

bool Control::init() {
  if (!Layer::init())
    return false;
  // Makes the position refer to the control's middle.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  touchListener_ = addMemberTouchListener(this);
  return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
  if (!handler)
    return;
  registrations_.push_back({target, std::move(handler), static_cast<int>(events)});
}

// Clears only the given bits: a handler added for TOUCH_DOWN | TOUCH_CANCEL (1 + 128) keeps 128
// when TOUCH_DOWN is removed. Entries left at 0 are dropped and the rest keep their order.
void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
  for (Registration& registration : registrations_) {
    if (registration.target == target)
      registration.events &= ~static_cast<int>(events);
  }
  std::vector<Registration> kept;
  for (Registration& registration : registrations_) {
    if (registration.events != 0)
      kept.push_back(std::move(registration));
  }
  registrations_.swap(kept);
}

void Control::sendActionsForControlEvents(EventType events) {
  // A handler may take the control away; it lives until the last handler returns.
  RefPtr<Control> keepAlive(this);
  // Handlers may add or remove registrations, which would break a loop over the member itself.
  // With the copy, such changes count from the next send on.
  std::vector<Registration> registrations(registrations_);
  // Combined events go out one by one, lowest bit first, so a handler sees a single event.
  // VALUE_CHANGED must stay the highest bit for this bound to hold.
  for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
    if ((static_cast<int>(events) & bit) == 0)
      continue;
    for (const Registration& registration : registrations) {
      if (registration.events & bit)
        registration.handler(this, static_cast<EventType>(bit));
    }
  }
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  needsLayout();
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  needsLayout();
}

Control::State Control::getState() const {
  if (!enabled_)
    return State::DISABLED;
  if (highlighted_)
    return State::HIGH_LIGHTED;
  if (selected_)
    return State::SELECTED;
  return State::NORMAL;
}

bool Control::isTouchInside(const Touch* touch) const {
  if (!touch)
    return false;
  Vec2 local = convertToNodeSpace(touch->getLocation());
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(local);
}

void Control::setSwallowTouches(bool swallow) {
  if (touchListener_)
    touchListener_->setSwallowTouches(swallow);
}

bool Control::isSwallowTouches() const {
  return touchListener_ && touchListener_->isSwallowTouches();
}

bool Control::onTouchBegan(Touch*, Event*) {
  return false;
}

void Control::onTouchMoved(Touch*, Event*) {}

void Control::onTouchEnded(Touch*, Event*) {}

void Control::onTouchCancelled(Touch*, Event*) {}

}  // namespace engine
