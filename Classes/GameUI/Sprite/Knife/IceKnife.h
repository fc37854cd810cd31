// The knife of weapon 220: the frost blade (picture 20).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class IceKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 220;
  static constexpr int kImageNumber = 20;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static IceKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  IceKnife() = default;
};
