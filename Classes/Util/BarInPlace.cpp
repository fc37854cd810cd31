/*
 * Swaps a sprite for a horizontal progress bar, copying its layout to the bar before taking it off
 * the parent and resetting it.
 */
#include "Util/BarInPlace.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite) {
  engine::Node* parent = sprite ? sprite->getParent() : nullptr;
  if (!parent) {
    LOG_WARNING("a bar cannot take the place of a picture that is not on a screen");
    return nullptr;
  }
  // Keeps the sprite alive when its parent lets go of it below.
  const engine::RefPtr<engine::Sprite> kept(sprite);
  engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
  if (!bar)
    return nullptr;  // logged by create
  bar->setType(engine::ProgressTimer::Type::BAR);
  bar->setMidpoint(engine::Vec2(0, 0));
  bar->setBarChangeRate(engine::Vec2(1, 0));
  bar->setPercentage(0.0f);
  bar->setAnchorPoint(sprite->getAnchorPoint());
  bar->setPosition(sprite->getPosition());
  bar->setScaleX(sprite->getScaleX());
  bar->setScaleY(sprite->getScaleY());
  const int zOrder = sprite->getLocalZOrder();
  sprite->removeFromParent();
  // The bar carries the position and scale from here on; both had to be copied before this reset.
  sprite->setPosition(engine::Vec2(0, 0));
  sprite->setScale(1.0f);
  parent->addChild(bar, zOrder);
  return bar;
}
