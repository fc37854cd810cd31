// `Handle<T>`: how an object of a `HandlePool<T>` is reached across frames. It names the pool
// slot and the generation the slot had when the object was acquired; the pool changes a slot's
// generation when it releases the object, so a handle kept past its object's release no longer
// resolves, also after the slot has been given to a new object. Never keep a `T*` across
// frames: keep the handle and resolve it when it is needed.
//
// A plain value, copied freely. The default handle is the null handle (generation 0, which no
// live object has) and resolves to nothing in every pool. A handle means something only to the
// pool that made it.
#pragma once

#include <cstdint>

namespace engine {

template <typename T>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool isNull() const { return generation == 0; }

  friend bool operator==(const Handle& a, const Handle& b) {
    return a.index == b.index && a.generation == b.generation;
  }
  friend bool operator!=(const Handle& a, const Handle& b) { return !(a == b); }
};

}  // namespace engine
