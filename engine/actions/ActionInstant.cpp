/*
 * Applies the whole effect in a single step, whatever time that step brings; starting again clears
 * the done flag for another run.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  update(1.0f);
  done_ = true;
}

}  // namespace engine
