// A drag-and-drop receiver: receiving rectangles by integer key (in the coordinates of the
// dragged node's parent, since the node's position is tested), fed with the dragged node on
// every move and at the end of the drag.
//
// On a move with no receiver current, the first receiver in ascending key order that holds the
// node becomes current and hears "enter". On the next move the current receiver hears "leave"
// when the node has left it, and is cleared either way, so the move after tests all receivers
// again: while the node stays inside, "enter" comes on every second move. At the end every
// receiver hears "drop inside" or "drop outside". GL thread only.
#pragma once

#include <functional>
#include <map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class DragListener : public engine::Ref {
 public:
  using Callback = std::function<void(int key, engine::Node* node)>;
  static constexpr int kNone = -1;

  [[nodiscard]] static DragListener* create();

  void setEnterCallback(Callback callback) { onEnter_ = std::move(callback); }
  void setLeaveCallback(Callback callback) { onLeave_ = std::move(callback); }
  void setDropInsideCallback(Callback callback) { onDropInside_ = std::move(callback); }
  void setDropOutsideCallback(Callback callback) { onDropOutside_ = std::move(callback); }

  void addRecvDragRect(int key, const engine::Rect& rect) { receivers_[key] = rect; }
  void itemMove(engine::Node* node);
  void itemMoveEnd(engine::Node* node);
  int getCurrentReceiver() const { return current_; }

 private:
  DragListener() = default;
  static void call(const Callback& callback, int key, engine::Node* node);

  Callback onEnter_, onLeave_, onDropInside_, onDropOutside_;
  std::map<int, engine::Rect> receivers_;
  int current_ = kNone;
};
