// The knife of weapon 230: the flame blade (picture 30).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class FireKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 230;
  static constexpr int kImageNumber = 30;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static FireKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  FireKnife() = default;
};
