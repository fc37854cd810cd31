// One picture inside a texture (a sprite sheet, or the whole of an image): the texture it lies
// in, its rectangle there, whether it is stored turned a quarter clockwise, and the untrimmed
// size with the offset of the trimmed rectangle from the untrimmed centre. Retains its
// texture. GL thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
 public:
  // A frame over the whole texture; null for a null texture.
  static SpriteFrame* createWithTexture(Texture2D* texture);
  // `rect` in texture pixels from the top left, in the frame's upright size (a rotated frame
  // covers rect.size turned in the texture).
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  // The part of the texture the frame covers, as stored (width and height swapped when
  // rotated).
  Rect getTextureRegion() const;

 private:
  SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
