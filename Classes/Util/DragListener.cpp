/*
 * Tracks which rectangle a dragged node is over and reports changes through optional callbacks.
 * itemMove handles enter and leave using the current key; itemMoveEnd tests all rectangles afresh
 * and clears that key.
 */
#include "Util/DragListener.h"

#include <new>

#include "engine/scene/Node.h"

DragListener* DragListener::create() {
  auto* listener = new (std::nothrow) DragListener();
  if (listener)
    listener->autorelease();
  return listener;
}

void DragListener::call(const Callback& callback, int key, engine::Node* node) {
  if (callback)
    callback(key, node);
}

void DragListener::itemMove(engine::Node* node) {
  const engine::Vec2& position = node->getPosition();
  if (current_ == kNone) {
    for (const auto& [key, rect] : receivers_) {
      if (!rect.containsPoint(position))
        continue;
      // Set before the callback, so getCurrentReceiver already answers the new key inside it.
      current_ = key;
      call(onEnter_, key, node);
      return;
    }
    return;
  }
  const auto found = receivers_.find(current_);
  if (found != receivers_.end() && !found->second.containsPoint(position))
    call(onLeave_, current_, node);
  current_ = kNone;
}

void DragListener::itemMoveEnd(engine::Node* node) {
  const engine::Vec2& position = node->getPosition();
  // Overlapping rectangles can each report a drop inside, whichever one was current.
  for (const auto& [key, rect] : receivers_)
    call(rect.containsPoint(position) ? onDropInside_ : onDropOutside_, key, node);
  current_ = kNone;
}
