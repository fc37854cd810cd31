/*
 * Builds immutable descriptions of a picture's place in a texture, autoreleased and with the
 * texture retained.
 */
#include "engine/ui/SpriteFrame.h"

#include <new>

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
  if (!texture)
    return nullptr;
  const Size& size = texture->getContentSize();
  // The whole texture is one upright, untrimmed frame: its original size equals its rect and its
  // offset is zero.
  return createWithTexture(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  if (!texture)
    return nullptr;
  auto* frame = new (std::nothrow) SpriteFrame(texture, rect, rotated, offset, originalSize);
  if (frame)
    frame->autorelease();
  return frame;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(texture),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

SpriteFrame::~SpriteFrame() = default;

Rect SpriteFrame::getTextureRegion() const {
  if (!rotated_)
    return rect_;
  // The origin stays and only the sides swap: an upright 30 by 50 frame at (10, 20) covers 50 by
  // 30 texture pixels from (10, 20).
  return Rect(rect_.origin, Size(rect_.size.height, rect_.size.width));
}

}  // namespace engine
