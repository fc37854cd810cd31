// `ActorRef`: how a rule keeps a battle node it was handed (an event's target, a script's named
// object) for longer than the call. A battle actor (a node with an `ActorLife`) is kept by the
// handle of its current life, so `get` answers null once that life ends, also after its pool
// handed the same node to a new spawn; an actor handed over between lives is kept as null. Any
// other node is kept by a reference: no pool reuses it, so holding it reaches no stranger.
//
// A value, copied freely. The default is the empty reference. GL thread only.
#pragma once

#include "Service/Game/ActorHandles.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class ActorRef {
 public:
  ActorRef() = default;
  explicit ActorRef(engine::Node* node);

  // The node while it may be reached, else null.
  [[nodiscard]] engine::Node* get() const;
  void reset() { *this = ActorRef(); }

 private:
  ActorHandle actor_;
  engine::RefPtr<engine::Node> plain_;
};
