/*
 * Stacks a fill bar over a background picture and exposes its length as a percentage.
 * `updatePercentage` uses `bar_` unchecked, which holds for sprites from `create`, since it
 * returns null when `init` fails.
 */
#include "GameUI/Sprite/Effect/ProgressSprite.h"

#include "Dao/DictionaryDao.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

ProgressSprite* ProgressSprite::create() {
  auto* progress = new ProgressSprite();
  progress->autorelease();
  return progress->init() ? progress : nullptr;
}

bool ProgressSprite::init() {
  if (!SpriteBase::init())
    return false;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  engine::Sprite* background =
      engine::Sprite::create(dictionary->findInfoPathValue("ProgressSprite1"));
  engine::Sprite* fill = engine::Sprite::create(dictionary->findInfoPathValue("ProgressSprite2"));
  if (!background || !fill)
    return false;
  addChild(background);
  bar_ = engine::ProgressTimer::create(fill);
  if (!bar_)
    return false;
  bar_->setType(engine::ProgressTimer::Type::BAR);
  // Midpoint x of 0 pins the left edge and the change rate varies only the width: 25 percent shows
  // the left quarter at full height.
  bar_->setMidpoint(engine::Vec2(0.0f, 1.0f));
  bar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
  bar_->setPercentage(0.0f);
  addChild(bar_);
  return true;
}

void ProgressSprite::updatePercentage(int percentage) {
  bar_->setPercentage(static_cast<float>(percentage));
}
