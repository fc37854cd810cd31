// The base of every action: a change applied to a node over time by the action manager.
//
// Life of an action: `Node::runAction` hands it to the ActionManager, which retains it and
// its target, calls `startWithTarget` once and then `step(dt)` every frame while the target
// runs and is not paused, until `isDone`; then `stop` and both are released. An action runs on
// one target at a time. Subclasses compute their effect in `update(progress)` with progress
// from 0 to 1; composite actions (Sequence, Spawn) drive their parts through `update` as
// well. GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class ActionTable;
class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual void startWithTarget(Node* target);
  // Ends the action; the target is forgotten.
  virtual void stop();
  // Advances the action by dt seconds.
  virtual void step(float dt) = 0;
  // Applies the state at `progress` (0 = start, 1 = end).
  virtual void update(float progress);
  virtual bool isDone() const { return true; }

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;

 private:
  friend class ActionTable;

  Node* target_ = nullptr;
  int tag_ = INVALID_TAG;
  // The slot of the action's entry in the action manager's table while it runs, else none.
  std::uint32_t tableSlot_ = UINT32_MAX;
};

}  // namespace engine
