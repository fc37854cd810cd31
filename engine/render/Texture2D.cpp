/*
 * Creates textures in three forms: with pixels, as a placeholder without any, or holding PNG bytes
 * that `getImage` later turns into pixels. The factories return autoreleased objects, so a caller
 * that keeps one must retain it before the pool is drained.
 */
#include "engine/render/Texture2D.h"

#include <new>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

const Size Texture2D::kMissingSize(64.0f, 64.0f);

Texture2D::Texture2D(const std::string& name, Image image, bool missing, const Size& size)
    : name_(name), image_(std::move(image)), missing_(missing), size_(size) {}

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& name) {
  if (image.isEmpty())
    return nullptr;
  Size size(static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight()));
  auto* texture = new (std::nothrow) Texture2D(name, image, false, size);
  if (texture)
    texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createMissing(const std::string& name) {
  auto* texture = new (std::nothrow) Texture2D(name, Image(), true, kMissingSize);
  if (texture)
    texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createFromPng(const std::string& name, std::vector<unsigned char> fileData,
                                    const Size& size) {
  auto* texture = new (std::nothrow) Texture2D(name, Image(), false, size);
  if (!texture)
    return nullptr;
  texture->encoded_ = std::move(fileData);
  texture->autorelease();
  return texture;
}

const Image& Texture2D::getImage() const {
  // No bytes means nothing is left to decode, which covers placeholders, textures made from a
  // picture and those already decoded.
  if (encoded_.empty())
    return image_;
  if (!PngCodec::decode(encoded_, &image_))
    LOG_WARNING("image %s is damaged: its pixels do not decode; drawn empty", name_.c_str());
  // Swapping with a temporary gives the memory back, where `clear` would keep the capacity. It
  // runs after a failed decode too, so a damaged file is tried and warned about once.
  std::vector<unsigned char>().swap(encoded_);
  return image_;
}

}  // namespace engine
