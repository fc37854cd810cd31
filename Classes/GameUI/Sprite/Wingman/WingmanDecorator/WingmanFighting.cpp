/*
 * Sets a fighter's attacker figures and computes growth in float, cut toward zero: base 10, growth
 * 1.5, level 3 gives 14.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"

namespace wingman_fighting {

void becomeFighter(OwnerSpriteBase& fighter) {
  fighter.setDtype(kPlayerSide);
  fighter.setAttRep(kKnockBack);
  fighter.setRigidity(kRigidity);
}

int grown(int base, float growth, int level) {
  return static_cast<int>(static_cast<float>(base) + static_cast<float>(level) * growth);
}

}  // namespace wingman_fighting
