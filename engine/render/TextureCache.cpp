#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache* instance = new TextureCache();
  return instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty())
    return nullptr;
  if (Texture2D* cached = getTextureForKey(path))
    return cached;
  Texture2D* texture = load(path);
  store(path, texture);
  return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
  Texture2D* texture = Texture2D::createWithImage(image, key);
  if (!texture) {
    LOG_NOTE("empty picture not cached under %s", key.c_str());
    return nullptr;
  }
  store(key, texture);
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
  textures_.erase(key);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

Texture2D* TextureCache::load(const std::string& path) const {
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    LOG_NOTE("image %s not found; shown as a placeholder", path.c_str());
    return Texture2D::createMissing(path);
  }
  Image image;
  if (!PngCodec::decode(files->getDataFromFile(fullPath), &image)) {
    LOG_WARNING("image %s is damaged: not a readable PNG; shown as a placeholder", path.c_str());
    return Texture2D::createMissing(path);
  }
  return Texture2D::createWithImage(image, path);
}

void TextureCache::store(const std::string& key, Texture2D* texture) {
  textures_[key] = texture;
}

}  // namespace engine
