/*
 * Creates a fade ending at opacity 255; FadeTo does the stepping.
 */
#include "engine/actions/FadeIn.h"

#include "engine/base/MakeAutoreleased.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  return makeAutoreleased<FadeIn>(duration);
}

}  // namespace engine
