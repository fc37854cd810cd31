// The base of the event listeners. A listener is registered with the event dispatcher either
// for a node (scene-graph priority: the node's drawing order decides) or with a fixed
// priority; the dispatcher retains it while it is registered. A disabled or paused listener
// receives nothing; pausing belongs to the node (the node pauses its listeners when it leaves
// the scene and resumes them when it enters), enabling to the listener's owner. The node is
// not retained: the node removes its listeners when it dies. GL thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

  Type getType() const { return type_; }
  // The custom event name for custom listeners, empty otherwise.
  const std::string& getListenerID() const { return listenerID_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  bool isRegistered() const { return registered_; }
  // The node of a scene-graph listener; null for a fixed-priority one.
  Node* getSceneGraphNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  // True when the callbacks the listener needs are set.
  virtual bool checkAvailable() const = 0;

 protected:
  EventListener(Type type, const std::string& listenerID) : type_(type), listenerID_(listenerID) {}

 private:
  friend class EventDispatcher;

  Type type_;
  std::string listenerID_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  // Its place in the dispatcher's list while registered.
  std::size_t slot_ = 0;
};

}  // namespace engine
