// The base of every event the dispatcher delivers: its kind, the node whose listener is being
// called (null for fixed-priority listeners) and a stop flag that ends the delivery. Events
// are short-lived values, usually on the stack of whoever dispatches them. GL thread only.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
 public:
  enum class Type { TOUCH, KEYBOARD, CUSTOM };

  explicit Event(Type type) : type_(type) {}

  Type getType() const { return type_; }
  // No further listener receives this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* target) { currentTarget_ = target; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace engine
