// The knife of weapon 251: the dragon blade, drawn with the flame blade's picture (picture 30).
//
// Ownership and thread as for every knife (BaseKnifeSprite).
#pragma once

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

class DragonKnife : public BaseKnifeSprite {
 public:
  static constexpr int kWeaponId = 251;
  static constexpr int kImageNumber = 30;

  // Autoreleased; null when its set-up fails.
  [[nodiscard]] static DragonKnife* create(UserRole* holder);

  using BaseKnifeSprite::init;
  [[nodiscard]] virtual bool init(UserRole* holder);

 private:
  friend class BaseKnifeSprite;
  DragonKnife() = default;
};
