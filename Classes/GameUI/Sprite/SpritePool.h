// How a pooled battle sprite class moves its sprites in and out of its `ObjecPool` with their
// lives (`ActorLife`): a sprite taken out starts a new life, so nothing that kept a handle of
// an earlier life of that sprite reaches it; a sprite put back ends the life it had, so every
// handle of it stops resolving while it lies idle. Enemies and the drop elements (debris and
// props) go through here; bullets are to do the same. The owning class still resets what it
// takes out and takes off the scene what it puts back.
//
// T is a battle sprite (SpriteBase) that its ObjecPool can hold. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Util/ObjecPool.h"

// A sprite of the name from the pool, in a new life; null (the pool logs it) when the name
// cannot be made.
template <class T>
[[nodiscard]] T* takeSpriteFromPool(ObjecPool<T>& pool, const std::string& className) {
  T* sprite = pool.getObjecForPool(className);
  if (sprite)
    sprite->renewLife();
  return sprite;
}

// Ends the sprite's life and makes it idle in the pool; null is ignored.
template <class T>
void putSpriteToPool(ObjecPool<T>& pool, T* sprite) {
  if (!sprite)
    return;
  sprite->endLife();
  pool.putObjecToPool(sprite);
}
