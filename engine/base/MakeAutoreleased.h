// `makeAutoreleased<T>(args...)`: constructs a T without throwing and hands it to the
// autorelease pool, the common body of the engine's `create` functions whose object needs no
// separate initialisation step. Answers null when the allocation fails. GL thread only.
#pragma once

#include <new>
#include <utility>

namespace engine {

template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
  T* object = new (std::nothrow) T(std::forward<Args>(args)...);
  if (object)
    object->autorelease();
  return object;
}

}  // namespace engine
