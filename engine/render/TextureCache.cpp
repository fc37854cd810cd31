/*
 * Maps keys to retained textures, loading a file on the first request for its path. The key is the
 * path as the caller wrote it, not the resolved one, so two spellings of the same file make two
 * entries. Pictures made in memory share these keys: one stored under a file's name is what
 * `addImage` then answers for that path.
 */
#include "engine/render/TextureCache.h"

#include <utility>
#include <vector>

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
  // The new texture is autoreleased, so it is this stored reference that keeps it alive past the
  // next pool drain.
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

// Answers a borrowed pointer; a caller that needs the texture after its entry is removed or
// replaced must retain it.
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
  std::vector<unsigned char> data = files->getDataFromFile(fullPath);
  int width = 0;
  int height = 0;
  // Only the header is checked here, so a PNG with a side over the codec's limit also becomes a
  // placeholder, while damaged pixel data goes unnoticed until the first `getImage`.
  if (!PngCodec::readSize(data, &width, &height)) {
    LOG_WARNING("image %s is damaged: not a readable PNG; shown as a placeholder", path.c_str());
    return Texture2D::createMissing(path);
  }
  // Decoded when first drawn: most pictures of a launch are laid out long before, or never.
  return Texture2D::createFromPng(path, std::move(data),
                                  Size(static_cast<float>(width), static_cast<float>(height)));
}

void TextureCache::store(const std::string& key, Texture2D* texture) {
  textures_[key] = texture;
}

}  // namespace engine
