// The knife of weapon 210: the plain steel blade (picture 10).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class SteelKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 210;
  static constexpr int kImageNumber = 10;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static SteelKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  SteelKnife() = default;
};
