/*
 * Keeps registered listeners in one list by slot, with a second index by node, and hands events to
 * them. Touch, key and named-event entry points build an event on the stack and pass it to
 * `dispatchEvent`, which counts the nesting depth and picks the delivery by event type. A delivery
 * has `listenersInOrder` filter and sort the listeners, retains them through a `Snapshot`, and
 * tests `isEligible` again just before each call, because an earlier callback may have changed
 * things. Touches that no one-by-one listener swallows go on to the all-at-once listeners. Removal
 * repairs both lists before it releases anything.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Events raised by listeners of events raised by listeners...: deeper nesting is dropped.
constexpr int kMaxDispatchDepth = 16;

// A node without a parent is its own root, so listeners on detached trees can be ordered too. The
// node must not be null.
const Node* rootOf(const Node* node) {
  while (node->getParent()) node = node->getParent();
  return node;
}

// Compares the node only, so a search may pair its node with any number. `std::less` gives a total
// order even for pointers to unrelated objects, which plain `<` does not promise.
bool byNode(const std::pair<const Node*, int>& left, const std::pair<const Node*, int>& right) {
  return std::less<const Node*>()(left.first, right.first);
}

// Numbers the nodes of the tree in drawing order: children below z-order 0, the node itself,
// then the other children.
void numberInDrawingOrder(const Node* node, std::vector<std::pair<const Node*, int>>& order) {
  // Relies on the children being sorted by ascending z-order, since the first loop stops at the
  // first child that is not negative. With childless children at z -1, 0 and 2, the first gets 0,
  // the node itself 1, and the others 2 and 3.
  const std::vector<Node*>& children = node->getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    numberInDrawingOrder(children[i], order);
  }
  // The size before the insertion is the number, so numbers run on without gaps over several trees
  // sharing one list. The list must therefore not be sorted until the last tree is in.
  order.emplace_back(node, static_cast<int>(order.size()));
  for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order);
}

}  // namespace

// Retains the listeners of the list while the delivery lasts, then empties the list for the
// next delivery at the same depth.
class EventDispatcher::Snapshot {
 public:
  // Keeps a reference to the list, not a copy. Nested deliveries run at a greater depth and use
  // other lists, so this one stays unchanged while it is walked.
  explicit Snapshot(std::vector<EventListener*>& listeners) : listeners_(listeners) {
    for (EventListener* listener : listeners_) listener->retain();
  }
  ~Snapshot() {
    // A release may destroy a listener that was removed during the delivery. `depth_` still counts
    // this delivery here, so an event raised by that destruction does not touch this list.
    for (EventListener* listener : listeners_) listener->release();
    listeners_.clear();
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  const std::vector<EventListener*>& listeners() const { return listeners_; }

 private:
  std::vector<EventListener*>& listeners_;
};

// `depth_` is raised before a list set is chosen, so the sets used are 1 to 16 and set 0 stays
// idle; hence the extra one.
EventDispatcher::EventDispatcher() : deliveryLists_(kMaxDispatchDepth + 1) {}

EventDispatcher::~EventDispatcher() {
  // Runs while the members still exist, so code started by a dying listener finds consistent
  // lists.
  removeAllEventListeners();
}

// ---- registration ----

bool EventDispatcher::canRegister(const EventListener* listener) const {
  if (!listener) {
    LOG_NOTE("EventDispatcher: no listener to add");
    return false;
  }
  // The flag lives in the listener, so one registered with another dispatcher is refused as well.
  if (listener->registered_) {
    LOG_NOTE("EventDispatcher: the listener is already registered");
    return false;
  }
  if (!listener->checkAvailable()) {
    LOG_NOTE("EventDispatcher: the listener lacks its callbacks");
    return false;
  }
  return true;
}

// Expects a listener that passed `canRegister` and whose `node_` is already set, because that
// field decides whether it is also filed by node. The reference taken here is given back in
// `unregister`.
void EventDispatcher::registerListener(EventListener* listener) {
  listener->retain();
  listener->registered_ = true;
  listener->slot_ = listeners_.size();
  listeners_.push_back(listener);
  if (listener->node_)
    byNode_[listener->node_].push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!canRegister(listener))
    return;
  if (!node) {
    LOG_NOTE("EventDispatcher: a scene-graph listener needs a node");
    return;
  }
  // Only the address is stored, with no reference taken, so the listener has to be removed before
  // the node dies.
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  if (!canRegister(listener))
    return;
  listener->node_ = nullptr;
  listener->fixedPriority_ = fixedPriority;
  registerListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, EventListenerCustom::CustomCallback callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
  // Checked here as well as in the call below, so that a refused listener yields null instead of a
  // pointer that was never registered.
  if (!canRegister(listener))
    return nullptr;
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

// The last step of a removal, after `takeOut`. Clearing the flag first makes deliveries in
// progress skip the listener; the release comes last because it may destroy it.
void EventDispatcher::unregister(EventListener* listener) {
  listener->registered_ = false;
  if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
    // Claims are bare touch addresses. Left in place, they could match an unrelated later touch if
    // the listener were registered again.
    touchListener->claimedTouches_.clear();
  }
  listener->release();
}

// The flag alone could come from another dispatcher, so the slot must also point back to the
// listener. The range test covers a slot number gone stale: a listener taken out but not yet
// released keeps its old slot while compaction may have shortened the list.
bool EventDispatcher::holds(const EventListener* listener) const {
  return listener->registered_ && listener->slot_ < listeners_.size() &&
         listeners_[listener->slot_] == listener;
}

// The listener must be held by this dispatcher; the lookups below are not checked. Nulling the
// slot instead of erasing it keeps the slot numbers of the others valid.
void EventDispatcher::takeOut(EventListener* listener) {
  listeners_[listener->slot_] = nullptr;
  ++emptySlots_;
  if (!listener->node_)
    return;
  auto found = byNode_.find(listener->node_);
  std::vector<EventListener*>& ofNode = found->second;
  ofNode.erase(std::find(ofNode.begin(), ofNode.end(), listener));
  // No empty entry may remain, as `hasEventListenersForTarget` tests only whether the key exists.
  if (ofNode.empty())
    byNode_.erase(found);
}

void EventDispatcher::compactIfMostlyEmpty() {
  // With 10 slots, 5 empty ones are kept (5 <= 5), while a sixth triggers compaction (6 > 4).
  if (emptySlots_ <= listeners_.size() - emptySlots_)
    return;
  // `std::remove` keeps the survivors in their relative order, so slots still express the order of
  // registration after renumbering.
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
  for (std::size_t slot = 0; slot < listeners_.size(); ++slot) listeners_[slot]->slot_ = slot;
  emptySlots_ = 0;
}

// The lists are made consistent before any listener is released: a listener's death may run
// code that registers or removes listeners.
void EventDispatcher::remove(const std::vector<EventListener*>& listeners) {
  for (EventListener* listener : listeners) takeOut(listener);
  compactIfMostlyEmpty();
  for (EventListener* listener : listeners) unregister(listener);
}

template <typename Predicate>
void EventDispatcher::removeListenersIf(Predicate predicate) {
  // Collected first and removed afterwards, because `remove` nulls slots and may compact the very
  // list being walked.
  std::vector<EventListener*> removed;
  for (EventListener* listener : listeners_) {
    if (listener && predicate(listener))
      removed.push_back(listener);
  }
  remove(removed);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  // A null listener, or one this dispatcher does not hold, is ignored, so removing twice does no
  // harm to the reference count.
  if (listener && holds(listener))
    remove({listener});
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  if (!target)
    return;
  auto found = byNode_.find(target);
  if (found != byNode_.end()) {
    // A copy is needed: `takeOut` erases from the node's own list and drops the map entry with its
    // last listener.
    std::vector<EventListener*> removed = found->second;
    remove(removed);
  }
  if (!recursive)
    return;
  for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  removeListenersIf([type](const EventListener* l) { return l->type_ == type; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  removeListenersIf([&eventName](const EventListener* l) {
    // The type is tested too, so that a listener of another type is never removed on account of
    // its ID.
    return l->type_ == EventListener::Type::CUSTOM && l->listenerID_ == eventName;
  });
}

void EventDispatcher::removeAllEventListeners() {
  removeListenersIf([](const EventListener*) { return true; });
}

// Sets the flag on listeners registered at this moment; one added to the node later is not
// affected by the earlier call.
void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused) {
  if (!target)
    return;
  auto found = byNode_.find(target);
  if (found != byNode_.end()) {
    for (EventListener* listener : found->second) listener->paused_ = paused;
  }
  if (!recursive)
    return;
  for (Node* child : target->getChildren()) setPausedForTarget(child, true, paused);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  setPausedForTarget(target, recursive, false);
}

bool EventDispatcher::hasEventListenersForTarget(const Node* target) const {
  return byNode_.count(target) != 0;
}

// ---- ordering ----

bool EventDispatcher::isEligible(const EventListener* listener, bool touchBegins) const {
  // `registered_` matters during a delivery, whose snapshot may still contain a listener that a
  // callback has removed.
  if (!listener->registered_ || !listener->enabled_ || listener->paused_)
    return false;
  const Node* node = listener->node_;
  if (!node)
    return true;
  // Visibility counts only when a touch begins, so later phases still reach a node hidden in the
  // meantime.
  return node->isRunning() && (!touchBegins || node->isVisibleInTree());
}

void EventDispatcher::listenersInOrder(EventListener::Type type, const std::string& listenerID,
                                       bool touchBegins, std::vector<EventListener*>& out) {
  out.clear();
  bool anySceneGraph = false;
  for (EventListener* listener : listeners_) {
    if (!listener || listener->type_ != type || listener->listenerID_ != listenerID)
      continue;
    if (!isEligible(listener, touchBegins))
      continue;
    out.push_back(listener);
    anySceneGraph = anySceneGraph || listener->node_;
  }
  if (anySceneGraph)
    numberTreesInDrawingOrder(out);
  // Sorting by group, rank and slot yields the delivery order. Fixed priority -5 becomes {0, -5},
  // nodes numbered 7 and 3 become {1, -7} and {1, -3}, and fixed priority 0 becomes {2, 0}. The
  // negated number puts the node drawn last in front.
  ranked_.clear();
  for (EventListener* listener : out) {
    if (listener->node_) {
      ranked_.push_back({1, -drawingOrderOf(listener->node_), listener->slot_, listener});
    } else {
      int group = listener->fixedPriority_ < 0 ? 0 : 2;
      ranked_.push_back({group, listener->fixedPriority_, listener->slot_, listener});
    }
  }
  // Ties go by slot, the order of registration.
  std::sort(ranked_.begin(), ranked_.end(),
            [](const RankedListener& left, const RankedListener& right) {
              return std::tie(left.group, left.rank, left.slot) <
                     std::tie(right.group, right.rank, right.slot);
            });
  for (std::size_t i = 0; i < ranked_.size(); ++i) out[i] = ranked_[i].listener;
}

void EventDispatcher::numberTreesInDrawingOrder(const std::vector<EventListener*>& listeners) {
  drawingOrder_.clear();
  numberedRoots_.clear();
  for (const EventListener* listener : listeners) {
    if (!listener->node_)
      continue;
    // Each tree is walked once however many listeners it holds. Trees met later get higher numbers
    // and so count as lying in front of earlier ones.
    const Node* root = rootOf(listener->node_);
    auto position = std::lower_bound(numberedRoots_.begin(), numberedRoots_.end(), root,
                                     std::less<const Node*>());
    if (position != numberedRoots_.end() && *position == root)
      continue;
    numberedRoots_.insert(position, root);
    numberInDrawingOrder(root, drawingOrder_);
  }
  // Sorted by address only now that numbering is done, for the binary search in `drawingOrderOf`.
  std::sort(drawingOrder_.begin(), drawingOrder_.end(), byNode);
}

// The node must lie in a tree numbered during the current `listenersInOrder` call; the result is
// read without checking for a miss.
int EventDispatcher::drawingOrderOf(const Node* node) const {
  auto position =
      std::lower_bound(drawingOrder_.begin(), drawingOrder_.end(), std::make_pair(node, 0), byNode);
  return position->second;
}

// ---- delivery ----

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event)
    return;
  // Sixteen levels are delivered; an event raised inside the sixteenth is dropped. This also keeps
  // `depth_` a valid index into `deliveryLists_`.
  if (depth_ >= kMaxDispatchDepth) {
    LOG_NOTE("EventDispatcher: events nested %d deep; this one is dropped", depth_);
    return;
  }
  ++depth_;
  switch (event->getType()) {
    case Event::Type::TOUCH:
      dispatchTouchEvent(static_cast<EventTouch*>(event));
      break;
    case Event::Type::KEYBOARD:
      dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
      break;
    case Event::Type::CUSTOM:
      dispatchCustom(static_cast<EventCustom*>(event));
      break;
  }
  --depth_;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  // The event lives on the stack, so a listener must not keep its address beyond the callback.
  EventCustom event(eventName);
  event.setUserData(userData);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  bool begins = event->getEventCode() == EventTouch::EventCode::BEGAN;
  DeliveryLists& lists = deliveryLists_[static_cast<std::size_t>(depth_)];
  listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE, "", begins, lists.listeners);
  Snapshot oneByOne(lists.listeners);
  std::vector<Touch*>& notSwallowed = lists.notSwallowed;
  notSwallowed.clear();
  for (Touch* touch : event->getTouches()) {
    if (!deliverOneByOne(event, touch, oneByOne.listeners()))
      notSwallowed.push_back(touch);
    // Stopping covers the whole event: its remaining touches and the all-at-once listeners are
    // skipped as well.
    if (event->isStopped())
      return;
  }
  if (!notSwallowed.empty())
    deliverAllAtOnce(event, notSwallowed);
}

// Answers true when a listener swallowed the touch.
bool EventDispatcher::deliverOneByOne(EventTouch* event, Touch* touch,
                                      const std::vector<EventListener*>& order) {
  EventTouch::EventCode code = event->getEventCode();
  for (EventListener* base : order) {
    // The cast holds because `listenersInOrder` selected by listener type.
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    if (!isEligible(listener, false))
      continue;
    std::vector<Touch*>& claims = listener->claimedTouches_;
    bool claimed = std::find(claims.begin(), claims.end(), touch) != claims.end();
    event->setCurrentTarget(listener->node_);
    if (code == EventTouch::EventCode::BEGAN) {
      claimed = listener->onTouchBegan(touch, event);
      // A listener may remove itself inside `onTouchBegan`. `unregister` has then cleared its
      // claims already, and adding one now would leave it behind.
      if (claimed && listener->registered_)
        claims.push_back(touch);
    } else if (claimed) {
      if (code == EventTouch::EventCode::MOVED && listener->onTouchMoved) {
        listener->onTouchMoved(touch, event);
      } else if (code == EventTouch::EventCode::ENDED && listener->onTouchEnded) {
        listener->onTouchEnded(touch, event);
      } else if (code == EventTouch::EventCode::CANCELLED && listener->onTouchCancelled) {
        listener->onTouchCancelled(touch, event);
      }
    }
    if (event->isStopped())
      return true;
    // Applies in later phases too, and even when the listener has no callback for the phase: its
    // claim still withholds the touch.
    if (claimed && listener->swallowTouches_)
      return true;
  }
  return false;
}

void EventDispatcher::deliverAllAtOnce(EventTouch* event, const std::vector<Touch*>& touches) {
  std::vector<EventListener*>& listeners =
      deliveryLists_[static_cast<std::size_t>(depth_)].allAtOnce;
  listenersInOrder(EventListener::Type::TOUCH_ALL_AT_ONCE, "", false, listeners);
  Snapshot allAtOnce(listeners);
  for (EventListener* base : allAtOnce.listeners()) {
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
    bool begins = event->getEventCode() == EventTouch::EventCode::BEGAN;
    // The list was built without the visibility test, so a beginning touch is filtered here, just
    // before the call.
    if (!isEligible(listener, begins))
      continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    const EventListenerTouchAllAtOnce::TouchesCallback* callback = nullptr;
    switch (event->getEventCode()) {
      case EventTouch::EventCode::BEGAN:
        callback = &listener->onTouchesBegan;
        break;
      case EventTouch::EventCode::MOVED:
        callback = &listener->onTouchesMoved;
        break;
      case EventTouch::EventCode::ENDED:
        callback = &listener->onTouchesEnded;
        break;
      case EventTouch::EventCode::CANCELLED:
        callback = &listener->onTouchesCancelled;
        break;
    }
    if (*callback)
      (*callback)(touches, event);
    if (event->isStopped())
      return;
  }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
  std::vector<EventListener*>& listeners =
      deliveryLists_[static_cast<std::size_t>(depth_)].listeners;
  listenersInOrder(EventListener::Type::KEYBOARD, "", false, listeners);
  Snapshot keyboard(listeners);
  for (EventListener* base : keyboard.listeners()) {
    auto* listener = static_cast<EventListenerKeyboard*>(base);
    if (!isEligible(listener, false))
      continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    // Bound by reference without copying; the snapshot keeps the listener, and with it the
    // callback, alive during the call.
    const EventListenerKeyboard::KeyCallback& callback =
        event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
    if (callback)
      callback(event->getKeyCode(), event);
    if (event->isStopped())
      return;
  }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
  std::vector<EventListener*>& listeners =
      deliveryLists_[static_cast<std::size_t>(depth_)].listeners;
  listenersInOrder(EventListener::Type::CUSTOM, event->getEventName(), false, listeners);
  Snapshot custom(listeners);
  for (EventListener* base : custom.listeners()) {
    auto* listener = static_cast<EventListenerCustom*>(base);
    if (!isEligible(listener, false))
      continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    listener->invoke(event);
    if (event->isStopped())
      return;
  }
}

// ---- input ----

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
  if (touchesDown_.count(id)) {
    LOG_NOTE("EventDispatcher: touch %d began again while down; the old one is cancelled", id);
    // The old touch is finished at its last known location, so its claimants see it cancelled
    // before a new one starts under the same id.
    finishTouch(id, touchesDown_[id]->getLocation(), true);
  }
  RefPtr<Touch> touch = makeRef<Touch>(id, location);
  if (!touch)
    return;
  // Stored before delivery, so a listener may already move or end the touch from inside its began
  // callback. The local reference keeps the touch alive if that happens.
  touchesDown_[id] = touch;
  dispatchOneTouch(EventTouch::EventCode::BEGAN, touch.get());
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
  auto found = touchesDown_.find(id);
  if (found == touchesDown_.end()) {
    LOG_NOTE("EventDispatcher: touch %d moved but is not down", id);
    return;
  }
  RefPtr<Touch> touch = found->second;  // held while the delivery may end the touch
  touch->moveTo(location);
  dispatchOneTouch(EventTouch::EventCode::MOVED, touch.get());
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
  finishTouch(id, location, false);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
  finishTouch(id, location, true);
}

void EventDispatcher::finishTouch(int id, const Vec2& location, bool cancelled) {
  auto found = touchesDown_.find(id);
  if (found == touchesDown_.end()) {
    LOG_NOTE("EventDispatcher: touch %d ended but is not down", id);
    return;
  }
  RefPtr<Touch> touch = std::move(found->second);
  // Erased before delivery, so a nested end or cancel of the same id finds nothing and the touch
  // finishes once. The local reference carries it through to `releaseClaims`.
  touchesDown_.erase(found);
  touch->moveTo(location);
  dispatchOneTouch(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED,
                   touch.get());
  // Must follow the delivery, which uses the claims to find the receivers. It also runs when the
  // event was stopped or dropped, so no claim outlives the touch and matches a new one at the same
  // address.
  releaseClaims(touch.get());
}

void EventDispatcher::dispatchOneTouch(EventTouch::EventCode code, Touch* touch) {
  // Counts nested touch events only, so it can be lower than `depth_` when key or custom events
  // lie in between.
  if (touchListDepth_ == touchLists_.size())
    touchLists_.emplace_back();
  std::vector<Touch*>& touches = touchLists_[touchListDepth_++];
  touches.assign(1, touch);
  EventTouch event(code, touches);
  dispatchEvent(&event);
  --touchListDepth_;
}

void EventDispatcher::releaseClaims(const Touch* touch) {
  for (EventListener* listener : listeners_) {
    if (!listener || listener->type_ != EventListener::Type::TOUCH_ONE_BY_ONE)
      continue;
    auto& claims = static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_;
    claims.erase(std::remove(claims.begin(), claims.end(), touch), claims.end());
  }
}

void EventDispatcher::dispatchKeyPressed(KeyCode keyCode) {
  EventKeyboard event(keyCode, true);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchKeyReleased(KeyCode keyCode) {
  EventKeyboard event(keyCode, false);
  dispatchEvent(&event);
}

}  // namespace engine
