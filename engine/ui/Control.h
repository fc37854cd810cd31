// The base of touchable widgets (push buttons, edit boxes): the enabled, selected and
// highlighted states, and the handlers registered per control event.
//
// Touches: at initialisation the control registers a one-by-one touch listener for itself
// with scene-graph priority (so the front-most control gets a touch first); the listener
// swallows claimed touches unless `setSwallowTouches(false)` (then the views beneath, such as
// a scroll view, see the touch as well). The dispatcher delivers touches only while the
// control runs; subclasses decide in `onTouchBegan` which touches they claim.
//
// Handlers: `addTargetWithActionForControlEvents` keeps a handler for one or more events (the
// target only identifies it for removal and is not retained). Sending an event calls its
// handlers in the order they were added; a handler may remove the control or others, the
// control staying alive until the last handler returns. GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Control : public Layer {
 public:
  enum class EventType : int {
    TOUCH_DOWN = 1 << 0,
    DRAG_INSIDE = 1 << 1,
    DRAG_OUTSIDE = 1 << 2,
    DRAG_ENTER = 1 << 3,
    DRAG_EXIT = 1 << 4,
    TOUCH_UP_INSIDE = 1 << 5,
    TOUCH_UP_OUTSIDE = 1 << 6,
    TOUCH_CANCEL = 1 << 7,
    VALUE_CHANGED = 1 << 8,
  };
  enum class State : int { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
  using Handler = std::function<void(Ref* sender, EventType event)>;

  ~Control() override;
  bool init() override;

  // `events` may combine several events with `|`.
  void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
  void removeTargetWithActionForControlEvents(Ref* target, EventType events);
  void sendActionsForControlEvents(EventType events);

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // Disabled, else highlighted, else selected, else normal.
  State getState() const;

  // Whether the touch lies inside the control's content rectangle.
  bool isTouchInside(const Touch* touch) const;
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  Control();
  // Called when a state changes, for subclasses that show their state.
  virtual void needsLayout() {}

 private:
  struct Registration {
    Ref* target;
    Handler handler;
    int events;
  };

  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  std::vector<Registration> registrations_;
  RefPtr<EventListenerTouchOneByOne> touchListener_;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
  return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool hasControlEvent(Control::EventType events, Control::EventType event) {
  return (static_cast<int>(events) & static_cast<int>(event)) != 0;
}

}  // namespace engine
