// `ActorHandles`: the registry that reaches the battle's actors across frames. A pool hands the
// same sprite to the next spawn, so a pointer kept past the frame (a bullet's owner, an event's
// target, a script's named object, a goal tip's target) would silently reach a stranger. Each
// life of an actor (from its making or its taking from a pool, to its return to the pool or its
// destruction) gets a slot here and a handle naming the slot and the slot's generation; ending
// the life changes the generation, so every handle of that life stops resolving, also after the
// slot or the sprite itself serves a new life. Keep the handle, resolve it where it is used.
//
// - Actors are engine nodes owned by their pools and the battle's lists: a slot only points at
//   its node and holds no reference. A life ends before its node is destroyed (`ActorLife`
//   ends it in its destructor), so a handle that resolves names a node that is alive.
// - `resolve` answers null for the null handle, a handle of an ended life and a handle naming
//   no slot. `release` of such a handle changes nothing and answers false.
// - Handles of different lives never compare equal: a slot whose generation would wrap around
//   is retired, never handed out again, so no handle of an ended life ever resolves again.
// - Poisoning: in debug and sanitizer builds (`kPoisonsReleasedSlots`) a released slot's
//   pointer is overwritten with a poison value, and a resolve or release that would hand that
//   pointer out (a handle that names a free slot at its current generation, which no life was
//   given: a forged or corrupted handle) logs the error and aborts. Other builds answer null
//   there. The poison lives in the registry, never in the sprite, so a pool keeps using its
//   idle sprites as before.
// - The slots grow to the peak number of lives at once and are reused; a steady battle frame
//   allocates nothing here.
//
// Typed handles: `engine::Handle<T>` of an actor class T (see `handleOf` in ActorLife.h) resolves
// to a T; a handle of one T is only made from a T, so the node of its life is one.
//
// Ownership: `getInstance` is the process-wide registry of the battle sprites, made on first use
// and never destroyed (nodes may end their lives late at exit). Tests may make their own. Not
// thread-safe: GL thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {
class Node;
}

using ActorHandle = engine::Handle<engine::Node>;

class ActorHandles {
 public:
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPoisonsReleasedSlots = true;
#else
  static constexpr bool kPoisonsReleasedSlots = false;
#endif

  static ActorHandles& getInstance();

  ActorHandles() = default;
  ActorHandles(const ActorHandles&) = delete;
  ActorHandles& operator=(const ActorHandles&) = delete;

  // A new life of the node and its handle.
  ActorHandle acquire(engine::Node& node);
  // Ends the life of the handle; true when it named a live one.
  [[nodiscard]] bool release(ActorHandle handle);
  // The node of a live handle, or null.
  [[nodiscard]] engine::Node* resolve(ActorHandle handle) const;
  // The actor of a live typed handle, or null.
  template <class T>
  [[nodiscard]] T* resolve(engine::Handle<T> handle) const {
    static_assert(std::is_base_of<engine::Node, T>::value, "actors are engine nodes");
    return static_cast<T*>(resolve(ActorHandle{handle.index, handle.generation}));
  }

  // The number of lives in progress.
  std::size_t liveCount() const {
    return slots_.size() - free_.size() - retired_;
  }
  // The nodes of the lives in progress, in slot order.
  std::vector<const engine::Node*> liveNodes() const;

 private:
  struct Slot {
    engine::Node* node = nullptr;
    std::uint32_t generation = 1;
  };

  // The slot of a live handle, or null; aborts on a poisoned slot (see the top of the file).
  [[nodiscard]] const Slot* liveSlot(ActorHandle handle) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;  // the free slots, the next one handed out last
  std::size_t retired_ = 0;          // slots whose generations ran out
};
