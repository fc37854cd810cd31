/*
 * Hands its set-up to `coverWindow` and always reports success.
 */
#include "engine/scene/Layer.h"

namespace engine {

bool Layer::init() {
  coverWindow();
  return true;
}

}  // namespace engine
