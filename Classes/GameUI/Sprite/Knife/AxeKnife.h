// The knife of weapon 252: the axe, drawn with the flame blade's picture (picture 30).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class AxeKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 252;
  static constexpr int kImageNumber = 30;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static AxeKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  AxeKnife() = default;
};
