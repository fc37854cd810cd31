/*
 * Builds a sprite from an image file or a ready texture and keeps two shader source texts beside
 * it. Creation runs from create through initWithFile to initWithTexture; each step answers false
 * on failure, which create turns into null. The sources are stored only once the texture is set.
 */
#include "Util/CColorSprite.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

CColorSprite* CColorSprite::create(const std::string& file, const std::string& vertexSource,
                                   const std::string& fragmentSource) {
  auto* sprite = new (std::nothrow) CColorSprite();
  if (sprite && sprite->initWithFile(file, vertexSource, fragmentSource)) {
    sprite->autorelease();
    return sprite;
  }
  // Also reached with null when the nothrow allocation fails; deleting null does nothing.
  delete sprite;
  return nullptr;
}

bool CColorSprite::initWithFile(const std::string& file, const std::string& vertexSource,
                                const std::string& fragmentSource) {
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
  if (!texture || texture->isMissing())
    return false;
  return initWithTexture(texture, vertexSource, fragmentSource);
}

bool CColorSprite::initWithTexture(engine::Texture2D* texture, const std::string& vertexSource,
                                   const std::string& fragmentSource) {
  // The null test comes before setTexture, so a null texture ends here.
  if (!init() || !texture || !setTexture(texture))
    return false;
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  LOG_NOTE(
      "a caller-given shader cannot run in this renderer; the sprite draws with the "
      "default colour rule");
  return true;
}
