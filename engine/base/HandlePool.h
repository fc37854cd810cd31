// `HandlePool<T>`: a fixed number of T objects, handed out and taken back through generation
// handles (`Handle<T>`), so that a handle of a released object is detected instead of reaching
// the object that now lives in its slot.
//
// - T is default-constructible and has `void reset()` that sets every member: `acquire` calls
//   it on the object it hands out, so nothing of the slot's earlier life survives.
// - Every object is made when the pool is made; `acquire` and `release` never allocate and
//   never move an object, so a `T*` from `resolve` stays valid until that object is released.
// - When the pool is full, `acquire` answers the null handle and nothing else changes: the pool
//   never grows, its capacity is the cap on live objects and the caller drops what it wanted to
//   make. One warning is logged for the first refusal after the pool was last not full.
// - `resolve` answers null for the null handle, a handle of a released object (stale), and a
//   handle that names no slot. `release` of such a handle changes nothing and answers false
//   (with a warning, but for the null handle): a double release never frees a slot twice.
// - A slot's generation is 32 bits and skips 0: a stale handle could only resolve again after
//   its slot has been released 2^32 - 1 times.
//
// Owns its objects. Not thread-safe: GL thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {

template <typename T>
class HandlePool {
 public:
  explicit HandlePool(std::size_t capacity) : slots_(capacity) {
    free_.reserve(capacity);
    for (std::size_t i = capacity; i > 0; --i) free_.push_back(static_cast<std::uint32_t>(i - 1));
  }
  HandlePool(const HandlePool&) = delete;
  HandlePool& operator=(const HandlePool&) = delete;

  // A reset object and its handle; the null handle when the pool is full.
  Handle<T> acquire() {
    if (free_.empty()) {
      if (!fullReported_)
        LOG_WARNING("the pool of %zu objects is full: nothing acquired", slots_.size());
      fullReported_ = true;
      return {};
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& slot = slots_[index];
    slot.live = true;
    slot.object.reset();
    return {index, slot.generation};
  }

  // Takes the object back; true when the handle named a live object.
  bool release(Handle<T> handle) {
    Slot* slot = liveSlot(handle);
    if (!slot) {
      if (!handle.isNull())
        LOG_WARNING("release of a handle with no live object (slot %u, generation %u)",
                    handle.index, handle.generation);
      return false;
    }
    slot->live = false;
    slot->generation = slot->generation == UINT32_MAX ? 1 : slot->generation + 1;
    free_.push_back(handle.index);
    fullReported_ = false;
    return true;
  }

  // The live object of the handle, or null.
  T* resolve(Handle<T> handle) {
    Slot* slot = liveSlot(handle);
    return slot ? &slot->object : nullptr;
  }

  std::size_t size() const { return slots_.size() - free_.size(); }
  std::size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    T object;
    std::uint32_t generation = 1;
    bool live = false;
  };

  Slot* liveSlot(Handle<T> handle) {
    if (handle.isNull() || handle.index >= slots_.size())
      return nullptr;
    Slot& slot = slots_[handle.index];
    return slot.live && slot.generation == handle.generation ? &slot : nullptr;
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;  // indices of free slots, the next one handed out last
  bool fullReported_ = false;
};

}  // namespace engine
