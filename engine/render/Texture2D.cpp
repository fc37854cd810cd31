#include "engine/render/Texture2D.h"

#include <new>
#include <utility>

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

}  // namespace engine
