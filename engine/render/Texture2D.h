// A picture that sprites show: the decoded pixels of an image file, or, when the file is
// missing or cannot be decoded, a placeholder that has the file's name and the size
// `kMissingSize` and no pixels (the renderer draws it as a labelled box). Made by
// `TextureCache`, which keeps one reference per cached picture; sprites and frames retain the
// textures they show. GL thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture2D : public Ref {
 public:
  static const Size kMissingSize;

  // A texture of the picture, autoreleased; null for an empty picture.
  static Texture2D* createWithImage(const Image& image, const std::string& name);
  // A placeholder for a picture that could not be loaded, autoreleased.
  static Texture2D* createMissing(const std::string& name);

  const std::string& getName() const { return name_; }
  bool isMissing() const { return missing_; }
  // The decoded pixels; empty for a placeholder.
  const Image& getImage() const { return image_; }
  int getPixelsWide() const { return static_cast<int>(size_.width); }
  int getPixelsHigh() const { return static_cast<int>(size_.height); }
  // The size in points (one point per pixel).
  const Size& getContentSize() const { return size_; }

 private:
  Texture2D(const std::string& name, Image image, bool missing, const Size& size);

  std::string name_;
  Image image_;
  bool missing_;
  Size size_;
};

}  // namespace engine
