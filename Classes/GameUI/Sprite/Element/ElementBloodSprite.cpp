/*
 * Makes blood pieces from their debris armature and throws them faster the higher the death level.
 */
#include "GameUI/Sprite/Element/ElementBloodSprite.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "Util/UtilMath.h"

ElementBloodSprite* ElementBloodSprite::create(const std::string& className) {
  return createPiece<ElementBloodSprite>(className, CLAZZ);
}

bool ElementBloodSprite::loadTex(const std::string& debrisName) {
  return ActorDisplay::loadArmature(kDebrisFolder, debrisName);
}

void ElementBloodSprite::resetState(const DropElementVO& description) {
  ElementMoveSprite::resetState(description);
  // At death level 2, low is 55, the draw gives 55 to 94 and the speed is 5.5 to 9.4.
  const int low = 15 * description.deathLevel + 25;
  const float speed = UtilMath::getRandNumber(low + 40, low) / 10.0f;
  const float push = 1.8f * description.flyBodyLevel;
  throwPiece(description, speed, push, -push / 2.0f);
}
