#include "Service/Game/ActorLife.h"

void ActorLife::startLife(engine::Node& self) {
  endLife();
  handle_ = ActorHandles::getInstance().acquire(self);
}

void ActorLife::endLife() {
  if (handle_.isNull())
    return;
  ActorHandles::getInstance().release(handle_);
  handle_ = {};
}
