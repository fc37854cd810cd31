// A sprite made to be shown by a bone of an armature (a bone display): a weapon or a piece of
// clothing that a character wears and changes at run time. It is a plain sprite otherwise: the
// bone's slot places it each frame, and it keeps its own position, rotation and scale inside
// the slot.
//
// `initWithSpriteFrameName` shows a frame of the sprite-frame cache. An unknown name leaves the
// skin empty (it draws nothing) and is noted, so a character whose sheet is missing keeps its
// weapon's rules and only loses the picture.
//
// Ownership: reference counted like every node; the bone that shows it retains it. GL thread
// only.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class Skin : public Sprite {
 public:
  // An empty skin, autoreleased.
  static Skin* create();
  // A skin of that frame (empty when the cache has none), autoreleased.
  static Skin* createWithSpriteFrameName(const std::string& frameName);

  using Sprite::init;
  // Shows the frame; false when the cache has no frame of that name (the skin stays empty).
  bool initWithSpriteFrameName(const std::string& frameName);

 protected:
  Skin() = default;
};

}  // namespace engine
