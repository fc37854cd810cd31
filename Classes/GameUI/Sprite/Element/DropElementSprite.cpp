/*
 * Lends drop elements out of one pool keyed by class name and takes them back. A piece is handed
 * out only after its own kind's resetState has run on the description, so the caller gets it
 * placed and ready to use.
 */
#include "GameUI/Sprite/Element/DropElementSprite.h"

#include "GameUI/Sprite/Element/DropElementCreator.h"
#include "GameUI/Sprite/SpritePool.h"
#include "Service/Game/GameService.h"

ObjecPool<DropElementSprite>* const DropElementSprite::_objecPool =
    new ObjecPool<DropElementSprite>(&createDropElement);

DropElementSprite* DropElementSprite::getDropForPool(const DropElementVO& description) {
  DropElementSprite* element = takeSpriteFromPool(*_objecPool, description.name);
  if (element)
    element->resetState(description);
  return element;
}

void DropElementSprite::putDropToPool(DropElementSprite* element) {
  putSpriteToPool(*_objecPool, element);
}

void DropElementSprite::initPool(const std::map<std::string, int>& counts) {
  // The counts go in before the fill, which works towards them; the room is made after it, when
  // the object count covers what was made.
  _objecPool->setWantedCounts(counts);
  _objecPool->initPool();
  // Every element of the pool may fly at once.
  GameService::getInstance()->makeRoomForDebris(_objecPool->getObjectCount());
}

void DropElementSprite::initPool() {
  initPool({{kShellClassName, kShellsWanted}});
}

void DropElementSprite::releasePool() {
  _objecPool->releasePool();
}

void DropElementSprite::resetState(const DropElementVO& description) {
  setX(description.x);
  setY(description.y);
  setPosition(description.x, description.y);
}
