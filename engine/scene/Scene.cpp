/*
 * Makes a new scene cover the window; it always reports success.
 */
#include "engine/scene/Scene.h"

namespace engine {

bool Scene::init() {
  coverWindow();
  return true;
}

}  // namespace engine
