/*
 * Paints one sprite frame as up to nine pieces. draw cuts each axis of the frame into three spans,
 * maps them onto the content size and paints every pairing of row and column with its own source
 * and target rectangle. Three coordinate systems meet here: cap insets count down from the top of
 * the upright frame, the texture may hold the frame turned, and node space counts up from the
 * bottom. The create functions that take a picture go through createShowing, which fills an empty
 * sprite by way of setSpriteFrame.
 */
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {
namespace {

// The three spans of one side: the fixed start, the stretched middle and the fixed end.
struct Spans {
  float start;
  float middle;
  float end;
};

// Cuts one side of the frame. The clamps keep the spans from going negative or past the side: for
// length 90, start 30 and inset length 80, the middle is cut to 60 and the end is 0.
Spans sourceSpans(float length, float insetStart, float insetLength) {
  float start = std::clamp(insetStart, 0.0f, length);
  float middle = std::clamp(insetLength, 0.0f, length - start);
  return {start, middle, length - start - middle};
}

// The fixed pieces shrink together when the target is shorter than both.
Spans targetSpans(const Spans& source, float length) {
  // With ends of 20 and 10, a target of 100 gives 20, 70 and 10, while a target of 15 gives the
  // factor 0.5 and so 10, 0 and 5. Without fixed ends the middle takes the whole target.
  float fixed = source.start + source.end;
  if (fixed <= 0.0f)
    return {0.0f, length, 0.0f};
  if (length < fixed) {
    float factor = length / fixed;
    return {source.start * factor, 0.0f, source.end * factor};
  }
  return {source.start, length - fixed, source.end};
}

struct Segment {
  float start;
  float length;
};

// Turns span lengths into offsets from the start of the side: 20, 70 and 10 begin at 0, 20 and 90.
std::array<Segment, 3> segmentsOf(const Spans& spans) {
  return {Segment{0.0f, spans.start}, Segment{spans.start, spans.middle},
          Segment{spans.start + spans.middle, spans.end}};
}

// A piece of the upright frame (origin top left) as it is stored in the texture.
Rect storedPart(const SpriteFrame& frame, const Rect& upright) {
  const Rect& rect = frame.getRect();
  if (!frame.isRotated()) {
    return Rect(rect.origin.x + upright.origin.x, rect.origin.y + upright.origin.y,
                upright.size.width, upright.size.height);
  }
  // Turned a quarter clockwise: the upright top edge is the stored right edge.
  float storedX = rect.origin.x + rect.size.height - (upright.origin.y + upright.size.height);
  // The frame's rect keeps the upright size, so the stored area is size.height wide. For a 40 x 20
  // frame at (100, 50), the top left piece of 10 x 5 is stored at x = 100 + 20 - 5 = 115, y = 50,
  // and is 5 wide and 10 high.
  float storedY = rect.origin.y + upright.origin.x;
  return Rect(storedX, storedY, upright.size.height, upright.size.width);
}

}  // namespace

// The result has no frame yet and draws nothing until setSpriteFrame is called.
Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new (std::nothrow) Scale9Sprite();
  if (sprite && sprite->init()) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  return create(file, Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  if (file.empty()) {
    LOG_NOTE("a nine-patch sprite needs a file name");
    return nullptr;
  }
  // A file that is missing is not refused here; draw sees the texture marked as missing and paints
  // the placeholder with resourceName_ on it.
  SpriteFrame* frame = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(file));
  return createShowing(frame, capInsets, file);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) {
    LOG_NOTE("a nine-patch sprite needs a sprite frame");
    return nullptr;
  }
  return createShowing(frame, capInsets, frame->getTexture()->getName());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  return frame ? createShowing(frame, capInsets, frameName) : nullptr;
}

Scale9Sprite* Scale9Sprite::createShowing(SpriteFrame* frame, const Rect& capInsets,
                                          const std::string& resourceName) {
  Scale9Sprite* sprite = create();
  // The sprite is already autoreleased, so giving up here leaks nothing.
  if (!sprite || !sprite->setSpriteFrame(frame, capInsets))
    return nullptr;
  // This must follow setSpriteFrame, which writes the texture's name into the same field and would
  // replace the name given here.
  sprite->resourceName_ = resourceName;
  return sprite;
}

Scale9Sprite::Scale9Sprite() = default;

Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return Node::init();
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame)
    return false;
  frame_ = frame;
  resourceName_ = frame->getTexture()->getName();
  capInsets_ = capInsets;
  // The base method is called on purpose: the override would set hasPreferredSize_, and later
  // frames would then no longer change the size.
  if (!hasPreferredSize_)
    Node::setContentSize(frame->getRect().size);
  return true;
}

Size Scale9Sprite::getOriginalSize() const {
  return frame_ ? frame_->getRect().size : Size();
}

void Scale9Sprite::setContentSize(const Size& size) {
  hasPreferredSize_ = true;
  Node::setContentSize(size);
}

Rect Scale9Sprite::getCapInsets() const {
  // Insets count only when both sides are positive; otherwise the middle thirds are used, so a 90
  // x 60 frame gives (30, 20, 30, 20).
  if (capInsets_.size.width > 0.0f && capInsets_.size.height > 0.0f)
    return capInsets_;
  Size original = getOriginalSize();
  return Rect(original.width / 3.0f, original.height / 3.0f, original.width / 3.0f,
              original.height / 3.0f);
}

void Scale9Sprite::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  if (!frame_)
    return;
  const Size& size = getContentSize();
  if (frame_->getTexture()->isMissing()) {
    canvas.drawPlaceholder(nodeToCanvas, Rect(0, 0, size.width, size.height), resourceName_,
                           getDisplayedOpacity());
    return;
  }
  Size original = getOriginalSize();
  Rect insets = getCapInsets();
  // Cap insets count from the top of the picture; node space counts from the bottom.
  Spans sourceX = sourceSpans(original.width, insets.origin.x, insets.size.width);
  Spans sourceDown = sourceSpans(original.height, insets.origin.y, insets.size.height);
  std::array<Segment, 3> fromX = segmentsOf(sourceX);
  std::array<Segment, 3> fromDown = segmentsOf(sourceDown);
  std::array<Segment, 3> toX = segmentsOf(targetSpans(sourceX, size.width));
  std::array<Segment, 3> toDown = segmentsOf(targetSpans(sourceDown, size.height));
  // Tint, opacity, grayscale and rotation are the same for all pieces; only sourceRect changes
  // inside the loop.
  ImagePaint paint;
  paint.rotated = frame_->isRotated();
  paint.tint = getDisplayedColor();
  paint.opacity = getDisplayedOpacity();
  paint.grayscale = isGrayscale();
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Insets that touch a border leave a row or column of the source empty, and there is nothing
      // to paint from it.
      if (fromX[column].length <= 0.0f || fromDown[row].length <= 0.0f)
        continue;
      paint.sourceRect = storedPart(*frame_, Rect(fromX[column].start, fromDown[row].start,
                                                  fromX[column].length, fromDown[row].length));
      // Rows count down from the top, but the target's origin is its lower left corner. With
      // height 100 and a top row 20 high, y is 100 - 0 - 20 = 80.
      Rect target(toX[column].start, size.height - toDown[row].start - toDown[row].length,
                  toX[column].length, toDown[row].length);
      canvas.drawImage(nodeToCanvas, target, frame_->getTexture()->getImage(), paint);
    }
  }
}

}  // namespace engine
