// A picture that sprites show: the decoded pixels of an image file, or, when the file is
// missing or its header cannot be read, a placeholder that has the file's name and the size
// `kMissingSize` and no pixels (the renderer draws it as a labelled box). Made by
// `TextureCache`, which keeps one reference per cached picture; sprites and frames retain the
// textures they show. GL thread only.
//
// A picture of a file is decoded on its first `getImage` (its first draw), not when it is
// loaded: a launch lays out many pictures it never draws, and the size comes from the file's
// header. Until then the texture keeps the file's bytes, and drops them once decoded. A file
// whose header reads but whose pixels do not decode logs a warning at that first draw and
// draws as an empty picture of the header's size.
#pragma once

#include <string>
#include <vector>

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
  // A texture of a PNG file's bytes whose header gave `size`, decoded when first drawn,
  // autoreleased.
  static Texture2D* createFromPng(const std::string& name, std::vector<unsigned char> fileData,
                                  const Size& size);

  const std::string& getName() const { return name_; }
  bool isMissing() const { return missing_; }
  // The decoded pixels (decoding them on the first call); empty for a placeholder.
  const Image& getImage() const;
  int getPixelsWide() const { return static_cast<int>(size_.width); }
  int getPixelsHigh() const { return static_cast<int>(size_.height); }
  // The size in points (one point per pixel).
  const Size& getContentSize() const { return size_; }

 private:
  Texture2D(const std::string& name, Image image, bool missing, const Size& size);

  std::string name_;
  // Decoded from `encoded_` on the first read, which then empties `encoded_`.
  mutable Image image_;
  mutable std::vector<unsigned char> encoded_;
  bool missing_;
  Size size_;
};

}  // namespace engine
