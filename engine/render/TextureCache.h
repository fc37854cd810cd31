// The process-wide cache of textures by file name. `addImage` reads a PNG file through the
// file search paths once and answers the same texture afterwards; a file that is missing or
// is not a readable PNG gives a placeholder texture (see Texture2D) and one log line (a note
// for a missing file, a warning naming the damaged one), and the placeholder is cached as
// well. A loaded file's pixels are decoded at its first draw (see Texture2D); its header gives
// the size at once. The cache holds one reference per texture; removing a texture
// drops it (sprites that still show it keep it alive). GL thread only.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache* getInstance();

  // The texture of the file; null only for an empty name.
  Texture2D* addImage(const std::string& path);
  // Caches a picture made in memory under a key (replacing what the key held).
  Texture2D* addImage(const Image& image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  std::size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  Texture2D* load(const std::string& path) const;
  void store(const std::string& key, Texture2D* texture);

  std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
