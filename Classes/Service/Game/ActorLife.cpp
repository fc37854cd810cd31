#include "Service/Game/ActorLife.h"

void ActorLife::startLife(engine::Node& self) {
  endLife();
  handle_ = ActorHandles::getInstance().acquire(self);
}

void ActorLife::endLife() {
  if (handle_.isNull())
    return;
  // False only for a handle whose life ended already; it is cleared either way.
  static_cast<void>(ActorHandles::getInstance().release(handle_));
  handle_ = {};
}
