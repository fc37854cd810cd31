/*
 * Creates sprites for bones to show, looking their picture up by name in the sprite-frame cache.
 */
#include "engine/armature/Skin.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

Skin* Skin::create() {
  auto* skin = new (std::nothrow) Skin();
  if (!skin)
    return nullptr;
  skin->autorelease();
  // The plain init comes before any frame lookup, so a skin whose frame is missing is still an
  // initialized sprite.
  skin->init();
  return skin;
}

Skin* Skin::createWithSpriteFrameName(const std::string& frameName) {
  Skin* skin = create();
  if (skin)
    skin->initWithSpriteFrameName(frameName);
  return skin;
}

bool Skin::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    LOG_NOTE("no sprite frame \"%s\"; the skin stays empty", frameName.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

}  // namespace engine
