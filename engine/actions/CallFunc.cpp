/*
 * Runs the stored function whenever the action is applied, and does nothing if it holds none.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/MakeAutoreleased.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::update(float) {
  if (function_)
    function_();
}

}  // namespace engine
