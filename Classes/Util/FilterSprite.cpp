/*
 * Builds sprites that draw through their own colour matrix. Each create form passes its set-up
 * step to one shared helper, which allocates and initialises the sprite, runs the step, then
 * either autoreleases or frees it. At draw time the matrix reaches the engine through the paint
 * override.
 */
#include "Util/FilterSprite.h"

#include <new>

#include "engine/render/Canvas.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

// A new sprite made ready by `fill`, or null (the sprite freed) when `fill` fails.
template <typename Fill>
FilterSprite* made(FilterSprite* sprite, Fill fill) {
  // The order matters: a failed allocation skips both calls, and `fill` sees only an initialised
  // sprite.
  if (sprite && sprite->init() && fill(sprite)) {
    // The caller does not own the result and must retain it or add it to a parent to keep it.
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

}  // namespace

FilterSprite* FilterSprite::create() {
  return made(new (std::nothrow) FilterSprite(), [](FilterSprite*) { return true; });
}

FilterSprite* FilterSprite::create(const std::string& file) {
  return made(new (std::nothrow) FilterSprite(),
              [&file](FilterSprite* sprite) { return sprite->setTexture(file); });
}

FilterSprite* FilterSprite::create(const std::string& file, const engine::Rect& rect) {
  return made(new (std::nothrow) FilterSprite(), [&file, &rect](FilterSprite* sprite) {
    if (!sprite->setTexture(file))
      return false;
    sprite->setTextureRect(rect);
    return true;
  });
}

FilterSprite* FilterSprite::createWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                              bool rotated) {
  return made(new (std::nothrow) FilterSprite(), [texture, &rect, rotated](FilterSprite* sprite) {
    // A null texture is refused here, before the engine sees it.
    if (!texture || !sprite->setTexture(texture))
      return false;
    sprite->setTextureRect(rect, rotated);
    return true;
  });
}

FilterSprite* FilterSprite::createWithTexture(engine::Texture2D* texture) {
  return made(new (std::nothrow) FilterSprite(),
              [texture](FilterSprite* sprite) { return texture && sprite->setTexture(texture); });
}

FilterSprite* FilterSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
  return made(new (std::nothrow) FilterSprite(), [frame](FilterSprite* sprite) {
    return frame && sprite->initWithSpriteFrame(frame);
  });
}

FilterSprite* FilterSprite::createWithSpriteFrameName(const std::string& name) {
  // When the cache answers null, the null frame check in createWithSpriteFrame makes this null
  // too.
  return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void FilterSprite::adjustPaint(engine::ImagePaint& paint) const {
  // Hands over the address of the sprite's own matrix, valid only while the sprite lives.
  paint.colourMatrix = matrix_.data();
}
