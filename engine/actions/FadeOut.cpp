/*
 * Creates a fade ending at opacity 0; FadeTo does the stepping.
 */
#include "engine/actions/FadeOut.h"

#include "engine/base/MakeAutoreleased.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  return makeAutoreleased<FadeOut>(duration);
}

}  // namespace engine
