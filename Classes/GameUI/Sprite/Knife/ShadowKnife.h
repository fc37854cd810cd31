// The knife of weapon 240: the shadow blade (picture 40).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class ShadowKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 240;
  static constexpr int kImageNumber = 40;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static ShadowKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  ShadowKnife() = default;
};
