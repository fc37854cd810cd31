/*
 * Passes the action's current target to the stored function, and does nothing if it holds none.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/MakeAutoreleased.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  return makeAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::update(float) {
  if (function_)
    function_(getTarget());
}

}  // namespace engine
