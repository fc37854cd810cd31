/*
 * Creates a wait in which only the inherited elapsed time advances.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/MakeAutoreleased.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  return makeAutoreleased<DelayTime>(duration);
}

}  // namespace engine
