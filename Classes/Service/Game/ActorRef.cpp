/*
 * Picks the handle or the reference by a run-time cast; a null node leaves both empty, so `get`
 * answers null.
 */
#include "Service/Game/ActorRef.h"

#include "Service/Game/ActorLife.h"

ActorRef::ActorRef(engine::Node* node) {
  if (const auto* actor = dynamic_cast<const ActorLife*>(node))
    actor_ = actor->getActorHandle();
  else
    plain_ = node;
}

engine::Node* ActorRef::get() const {
  return plain_ ? plain_.get() : ActorHandles::getInstance().resolve(actor_);
}
