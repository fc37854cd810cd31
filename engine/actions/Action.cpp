/*
 * Holds an action's target from start to stop; update does nothing.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void Action::update(float) {}

}  // namespace engine
