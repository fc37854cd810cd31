// `ActorLife`: the life of a battle actor in the registry of handles (`ActorHandles`), a base
// every battle sprite has (SpriteBase). A life starts when the actor is made, or when a pool
// hands it out again (`startLife` ends the life it had and starts a new one); it ends when the
// actor goes back to its pool (`endLife`) or is destroyed. Between lives (idle in a pool) the
// actor has the null handle, so nothing can take a handle of it there.
//
// A pooled sprite class calls `startLife` on the sprite its pool hands out and `endLife` on the
// one it puts back (GameUI/Sprite/SpritePool.h does both around an `ObjecPool`); a sprite that
// is not pooled lives from its making to its destruction.
//
// `handleOf` answers the typed handle of an actor's current life; the registry resolves it to
// the actor while that life lasts (`ActorHandles::resolve`).
//
// Ownership: the actor owns its life; copying an actor would not copy it. GL thread only.
#pragma once

#include <type_traits>

#include "Service/Game/ActorHandles.h"

class ActorLife {
 public:
  ActorLife(const ActorLife&) = delete;
  ActorLife& operator=(const ActorLife&) = delete;

  // The handle of the current life; the null handle between lives.
  ActorHandle getActorHandle() const { return handle_; }
  // Ends the current life, if any, and starts a new one of `self` (the actor's own node).
  void startLife(engine::Node& self);
  // Ends the current life: every handle of it stops resolving. Nothing between lives.
  void endLife();

 protected:
  ActorLife() = default;
  ~ActorLife() { endLife(); }

 private:
  ActorHandle handle_;
};

// The typed handle of the actor's current life; the null handle for null or an actor between
// lives.
template <class T>
engine::Handle<T> handleOf(const T* actor) {
  static_assert(std::is_base_of<ActorLife, T>::value, "only actors have lives");
  if (!actor)
    return {};
  const ActorHandle handle = actor->getActorHandle();
  return {handle.index, handle.generation};
}
