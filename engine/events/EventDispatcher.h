// Delivers touch, key and custom events to the registered listeners, in this order: fixed
// priorities below 0 (lower first), then scene-graph listeners (the front-most node in drawing
// order first; several listeners of one node in the order they were added), then fixed
// priorities of 0 and above (lower first). Equal fixed priorities go in the order added.
//
// Who receives what: a listener receives nothing while disabled or paused; a scene-graph
// listener only while its node is running (lies in the running scene), and a touch begins
// only on listeners whose node and ancestors are all visible. A one-by-one touch listener
// that claims a touch gets its later phases even if its node is hidden meanwhile; a claim
// with swallowing on keeps the touch from every later listener (the all-at-once listeners
// included). Key and custom events go to every eligible listener. Any listener may stop an
// event, which ends its delivery.
//
// Safety: a delivery works on the list of listeners taken when it starts, each kept alive
// for its length; a listener removed or disabled meanwhile is not called again, and one added
// meanwhile waits for the next event. Events raised from inside a delivery nest up to a fixed
// depth; deeper ones are logged and dropped.
//
// Input entry points take touch locations in design units (origin lower left) and keep the
// touches that are down by id.
//
// Ownership: the director owns the dispatcher the game uses (a dying node removes its
// listeners from that one); it retains registered listeners and the touches that are down.
// GL thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventTouch.h"

namespace engine {

class Event;
class EventCustom;
class EventKeyboard;
class Node;
class Touch;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registration; a listener that is already registered or lacks its callbacks is refused
  // (logged).
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // A custom listener with fixed priority 1; answers it (owned by the dispatcher).
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              EventListenerCustom::CustomCallback callback);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeEventListenersForType(EventListener::Type type);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);
  bool hasEventListenersForTarget(const Node* target) const;

  // Delivery.
  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  // Input: a touch by id at a point in design units; keys.
  void dispatchTouchBegan(int id, const Vec2& location);
  void dispatchTouchMoved(int id, const Vec2& location);
  void dispatchTouchEnded(int id, const Vec2& location);
  void dispatchTouchCancelled(int id, const Vec2& location);
  void dispatchKeyPressed(KeyCode keyCode);
  void dispatchKeyReleased(KeyCode keyCode);

 private:
  // Listeners of one delivery, retained while it lasts.
  class Snapshot;
  // The lists one delivery works on; one set per nesting depth, kept from event to event so
  // that a delivery allocates nothing once they have grown.
  struct DeliveryLists {
    std::vector<EventListener*> listeners;
    std::vector<EventListener*> allAtOnce;
    std::vector<Touch*> notSwallowed;
  };
  // A listener with its place in the delivery order.
  struct RankedListener {
    int group;  // fixed priorities below 0, the scene graph, the other fixed priorities
    int rank;   // the fixed priority, or the node's place from the front
    std::size_t slot;
    EventListener* listener;
  };

  bool canRegister(const EventListener* listener) const;
  void registerListener(EventListener* listener);
  // True when the listener is registered with this dispatcher.
  bool holds(const EventListener* listener) const;
  // Takes the listener out of the lists; `unregister` then releases it.
  void takeOut(EventListener* listener);
  void unregister(EventListener* listener);
  void remove(const std::vector<EventListener*>& listeners);
  void compactIfMostlyEmpty();
  template <typename Predicate>
  void removeListenersIf(Predicate predicate);
  void setPausedForTarget(Node* target, bool recursive, bool paused);
  // The eligible listeners of the type in delivery order.
  void listenersInOrder(EventListener::Type type, const std::string& listenerID, bool touchBegins,
                        std::vector<EventListener*>& out);
  // Numbers the trees of the scene-graph listeners in drawing order.
  void numberTreesInDrawingOrder(const std::vector<EventListener*>& listeners);
  int drawingOrderOf(const Node* node) const;
  bool isEligible(const EventListener* listener, bool touchBegins) const;
  void dispatchTouchEvent(EventTouch* event);
  bool deliverOneByOne(EventTouch* event, Touch* touch, const std::vector<EventListener*>& order);
  void deliverAllAtOnce(EventTouch* event, const std::vector<Touch*>& touches);
  void dispatchKeyboardEvent(EventKeyboard* event);
  void dispatchCustom(EventCustom* event);
  void finishTouch(int id, const Vec2& location, bool cancelled);
  // Delivers a touch event of one touch, its list taken from `touchLists_`.
  void dispatchOneTouch(EventTouch::EventCode code, Touch* touch);
  void releaseClaims(const Touch* touch);

  // In the order registered, with a null slot for each listener removed since the last
  // compaction (done once the slots outnumber the listeners, so that a removal costs the same
  // at any size).
  std::vector<EventListener*> listeners_;
  std::size_t emptySlots_ = 0;
  // The scene-graph listeners of each node, in the order registered.
  std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
  std::map<int, RefPtr<Touch>> touchesDown_;
  // The touch lists of the touch events being delivered, by nesting depth (a deque, so that a
  // nested event's new list leaves the outer ones in place); kept from event to event.
  std::deque<std::vector<Touch*>> touchLists_;
  std::size_t touchListDepth_ = 0;
  int depth_ = 0;
  std::vector<DeliveryLists> deliveryLists_;  // by depth
  // Scratch of `listenersInOrder`, which calls no listener.
  std::vector<RankedListener> ranked_;
  std::vector<std::pair<const Node*, int>> drawingOrder_;  // sorted by node
  std::vector<const Node*> numberedRoots_;                 // sorted
};

}  // namespace engine
