// The knife of weapon 250: the soul blade (picture 50).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class SoulKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 250;
  static constexpr int kImageNumber = 50;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static SoulKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  SoulKnife() = default;
};
