#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <algorithm>
#include <limits>

int RoleBaseSprite::getAtt(AttackNature::WeaponType /*type*/) {
  const BuffHelper* buffs = getBuffHelper();
  const int buff = buffs ? buffs->getBuffValue(kAttackBuff) : 0;
  const double raised = getAtt() * (1.0 + buff / 100.0);
  // Kept inside the integer range: a huge buff saturates instead of overflowing.
  return static_cast<int>(std::clamp(raised, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}
