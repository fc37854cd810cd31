/*
 * Makes sprites from files, textures or frames and paints them on a canvas. The factories that
 * take a picture first turn it into a SpriteFrame, and a null one ends the attempt before a sprite
 * is made. A change of picture goes through `showFrame`, which sets the frame, the resource name
 * and the content size together. `draw` then reads that state and either paints the frame's part
 * of the texture or a labelled placeholder box.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {
namespace {

// Answers the sprite autoreleased when the initialisation succeeded, else deletes it.
Sprite* finish(Sprite* sprite, bool initialised) {
  // The sprite may be null because it comes from a nothrow `new`; deleting null does nothing. A
  // sprite handed back belongs to the autorelease pool, so a caller that keeps it must retain it
  // or add it to a parent.
  if (sprite && initialised) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

SpriteFrame* frameOfFile(const std::string& file) {
  if (file.empty()) {
    LOG_NOTE("a sprite needs a file name");
    return nullptr;
  }
  // A null texture gives a null frame, so callers need to test only the frame.
  return SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(file));
}

}  // namespace

Sprite* Sprite::create() {
  auto* sprite = new (std::nothrow) Sprite();
  return finish(sprite, sprite && sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
  SpriteFrame* frame = frameOfFile(file);
  if (!frame)
    return nullptr;
  Sprite* sprite = createWithSpriteFrame(frame);
  // Replaces the texture's own name, set during initialisation, with the file name as the caller
  // gave it.
  if (sprite)
    sprite->resourceName_ = file;
  return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Sprite* sprite = create(file);
  if (sprite)
    sprite->setTextureRect(rect);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
  if (!frame) {
    LOG_NOTE("a sprite needs a texture");
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  Sprite* sprite = createWithTexture(texture);
  if (sprite)
    sprite->setTextureRect(rect, rotated);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    LOG_NOTE("a sprite needs a sprite frame");
    return nullptr;
  }
  auto* sprite = new (std::nothrow) Sprite();
  return finish(sprite, sprite && sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  // The lookup has already logged an unknown name; passing null on would log a second time.
  Sprite* sprite = frame ? createWithSpriteFrame(frame) : nullptr;
  if (sprite)
    sprite->resourceName_ = frameName;
  return sprite;
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return Node::init();
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!init())
    return false;
  // A null frame is let through with an empty name and then reported as false, which makes
  // `finish` delete the sprite.
  showFrame(frame, frame && frame->getTexture() ? frame->getTexture()->getName() : "");
  return frame != nullptr;
}

bool Sprite::setTexture(const std::string& file) {
  SpriteFrame* frame = frameOfFile(file);
  if (!frame)
    return false;
  showFrame(frame, file);
  return true;
}

bool Sprite::setTexture(Texture2D* texture) {
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
  if (!frame)
    return false;
  showFrame(frame, texture->getName());
  return true;
}

Texture2D* Sprite::getTexture() const {
  return frame_ ? frame_->getTexture() : nullptr;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
  if (!frame_)
    return;
  // The part counts as untrimmed: its offset is zero and its original size is `rect.size`. A rect
  // of (10, 20, 30, 40) therefore makes the content size 30 by 40, whatever trimming the earlier
  // frame had.
  SpriteFrame* part =
      SpriteFrame::createWithTexture(frame_->getTexture(), rect, rotated, Vec2::ZERO, rect.size);
  // The new frame already retains the texture, so letting go of the old frame here cannot free it.
  // The resource name stays that of the whole picture.
  showFrame(part, resourceName_);
}

Rect Sprite::getTextureRect() const {
  return frame_ ? frame_->getRect() : Rect();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    LOG_NOTE("a sprite needs a sprite frame");
    return;
  }
  showFrame(frame, frame->getTexture()->getName());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (frame)
    showFrame(frame, frameName);
}

bool Sprite::isShowingPlaceholder() const {
  return frame_ && frame_->getTexture()->isMissing();
}

void Sprite::showFrame(SpriteFrame* frame, const std::string& resourceName) {
  frame_ = frame;
  resourceName_ = resourceName;
  // Without a frame the content size stays as it was.
  if (frame_)
    setContentSize(frame_->getOriginalSize());
}

void Sprite::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  if (!frame_)
    return;
  std::uint8_t opacity = getDisplayedOpacity();
  if (isShowingPlaceholder()) {
    // The box follows the content size rather than the frame, so a size set after loading shows.
    // Tint, flips and `adjustPaint` play no part here.
    const Size& size = getContentSize();
    canvas.drawPlaceholder(nodeToCanvas, Rect(0, 0, size.width, size.height), resourceName_,
                           opacity);
    return;
  }
  const Rect& rect = frame_->getRect();
  const Size& original = frame_->getOriginalSize();
  Vec2 offset = frame_->getOffset();
  // Lower-left corner of the trimmed picture within the untrimmed box. With an original of 100 by
  // 80, a rect of 60 by 40 and an offset of (5, -10), it is (20 + 5, 20 - 10) = (25, 10). Flipped
  // in x it is 20 - 5 = 15, since the trimmed margins must swap sides with the picture.
  Vec2 origin((original.width - rect.size.width) / 2.0f + (flippedX_ ? -offset.x : offset.x),
              (original.height - rect.size.height) / 2.0f + (flippedY_ ? -offset.y : offset.y));
  ImagePaint paint;
  // The source is the area as stored in the texture, turned if rotated, while the target below
  // uses the upright `rect.size`.
  paint.sourceRect = frame_->getTextureRegion();
  paint.rotated = frame_->isRotated();
  paint.flipX = flippedX_;
  paint.flipY = flippedY_;
  paint.tint = getDisplayedColor();
  paint.opacity = opacity;
  paint.grayscale = isGrayscale();
  // Comes last so that a derived sprite sees the finished paint and can override any of it.
  adjustPaint(paint);
  canvas.drawImage(nodeToCanvas, Rect(origin, rect.size), frame_->getTexture()->getImage(), paint);
}

}  // namespace engine
