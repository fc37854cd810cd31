/*
 * Makes splinters, scraps and body parts from their debris armature and throws them faster the
 * higher the death level.
 */
#include "GameUI/Sprite/Element/ElementBodySprite.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "Util/UtilMath.h"

ElementBodySprite* ElementBodySprite::create(const std::string& className) {
  return createPiece<ElementBodySprite>(className, CLAZZ);
}

bool ElementBodySprite::loadTex(const std::string& debrisName) {
  return ActorDisplay::loadArmature(kDebrisFolder, debrisName);
}

void ElementBodySprite::resetState(const DropElementVO& description) {
  ElementMoveSprite::resetState(description);
  // At death level 5, top is 152, the draw gives 92 to 151 and the speed is 9.2 to 15.1.
  const int top = 8 * (description.deathLevel + 14);
  const float speed = UtilMath::getRandNumber(top, top - 60) / 10.0f;
  const float push = static_cast<float>(description.flyBodyLevel);
  throwPiece(description, speed, push, -push);
}
