/*
 * Lays out a label's text and draws it, either with the bitmap font into a temporary picture or
 * cell by cell from a character-map texture. Whether charMap_ is set decides the kind, both when
 * measuring and when drawing. Changes to the text, font size, dimensions or outline recompute the
 * content size at once, because drawing takes its picture size and alignment from it. Alignment
 * and colours are only stored and take effect at the next draw.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Canvas.h"
#include "engine/render/PixelRounding.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The largest side of the picture a label's text is drawn into before it is laid on screen.
constexpr int kMaxTextPictureSide = 4096;

// Takes over a label fresh from new: an initialised one goes to the autorelease pool, so the
// caller must retain it to keep it, and a failed one is deleted. A null label is fine, since
// deleting null does nothing.
Label* finish(Label* label, bool initialised) {
  if (label && initialised) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

// Treats 255 as one whole, so 255 leaves the other channel unchanged and 128 with 128 gives 16384
// / 255 = 64. The product is computed as int and cannot overflow the byte.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

Label* Label::create() {
  auto* label = new (std::nothrow) Label();
  return finish(label, label && label->init());
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
  Label* label = create();
  if (!label)
    return nullptr;
  label->fontName_ = font;
  // A size of zero or less falls back to 12, the same as the field's default.
  label->fontSize_ = fontSize > 0.0f ? fontSize : 12.0f;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  // Comes last because setString measures the text with the font size and dimensions set above.
  label->setString(text);
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
  return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startCharMap) {
  auto* label = new (std::nothrow) Label();
  return finish(label,
                label && label->initWithCharMap(charMapFile, itemWidth, itemHeight, startCharMap));
}

Label::Label() = default;

Label::~Label() = default;

bool Label::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  updateContentSize();
  return Node::init();
}

bool Label::initWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startCharMap) {
  // Positive cell sides are a precondition of drawCharMap, which divides by itemWidth_.
  if (charMapFile.empty() || itemWidth <= 0 || itemHeight <= 0) {
    LOG_NOTE("a character-map label needs a picture and a cell size (%s, %d x %d)",
             charMapFile.c_str(), itemWidth, itemHeight);
    return false;
  }
  if (!init())
    return false;
  charMap_ = TextureCache::getInstance()->addImage(charMapFile);
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  startChar_ = startCharMap;
  // init() measured while charMap_ was still unset, as for a system font, so the size is taken
  // again now that the cells are known.
  updateContentSize();
  return true;
}

void Label::setString(const std::string& text) {
  text_ = text;
  updateContentSize();
}

std::size_t Label::getStringLength() const {
  return BitmapFont::decodeUtf8(text_).size();
}

// A size of zero or less is ignored and the earlier one stays, unlike in createWithSystemFont,
// which puts 12 in its place.
void Label::setSystemFontSize(float fontSize) {
  if (fontSize <= 0.0f)
    return;
  fontSize_ = fontSize;
  updateContentSize();
}

void Label::setDimensions(float width, float height) {
  // Zero means the side is not fixed and follows the measured text; negative values are brought to
  // that case.
  dimensions_ = Size(std::max(width, 0.0f), std::max(height, 0.0f));
  updateContentSize();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  hAlignment_ = alignment;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  vAlignment_ = alignment;
}

void Label::enableOutline(const Color4B& color, int width) {
  if (width > kMaxOutlineWidth) {
    LOG_NOTE("a label outline of %d is held to %d", width, kMaxOutlineWidth);
    width = kMaxOutlineWidth;
  }
  outlineColor_ = color;
  // Together with the cap above this keeps the width within 0 to 8: 12 becomes 8 and -3 becomes 0.
  outlineWidth_ = std::max(width, 0);
  updateContentSize();
}

void Label::disableEffect() {
  // Width 0 is what switches the outline off; its colour stays stored.
  outlineWidth_ = 0;
  updateContentSize();
}

// A character map counts bytes, as drawCharMap does: 5 bytes of 10-wide cells give a width of 50.
// For the system font a fixed side is used as it stands, while a measured side grows by the
// outline on both edges, so an outline of 2 adds 4.
void Label::updateContentSize() {
  if (charMap_) {
    setContentSize(Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_),
                        static_cast<float>(itemHeight_)));
    return;
  }
  float border = 2.0f * static_cast<float>(outlineWidth_);
  Size text = BitmapFont::measure(text_, fontSize_, dimensions_.width);
  setContentSize(Size(dimensions_.width > 0.0f ? dimensions_.width : text.width + border,
                      dimensions_.height > 0.0f ? dimensions_.height : text.height + border));
}

void Label::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  if (text_.empty())
    return;
  if (charMap_) {
    drawCharMap(canvas, nodeToCanvas);
  } else {
    drawSystemFont(canvas, nodeToCanvas);
  }
}

void Label::drawSystemFont(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  const Size& size = getContentSize();
  int width = ceilToInt(size.width);
  int height = ceilToInt(size.height);
  // The picture is allocated at this size, so a label without area or with a side above the limit
  // draws nothing.
  if (width <= 0 || height <= 0 || width > kMaxTextPictureSide || height > kMaxTextPictureSide) {
    return;
  }
  const Color3B& tint = getDisplayedColor();
  // The node's colour is mixed into the glyphs here, but not its opacity, which is applied once to
  // the finished picture. The outline colour is used untinted.
  Color4B colour(multiply(textColor_.r, tint.r), multiply(textColor_.g, tint.g),
                 multiply(textColor_.b, tint.b), textColor_.a);
  // Uses the same text, font size and wrap width as updateContentSize, so the lines belong to the
  // size that was measured.
  std::vector<std::u32string> lines = BitmapFont::breakLines(text_, fontSize_, dimensions_.width);
  float top = firstLineTop(lines.size());
  Image picture(width, height);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float y = top + BitmapFont::lineHeight(fontSize_) * static_cast<float>(i);
    drawTextLine(picture, lines[i], lineLeft(lines[i]), y, colour);
  }
  ImagePaint paint;
  paint.opacity = getDisplayedOpacity();
  canvas.drawImage(nodeToCanvas, Rect(0, 0, size.width, size.height), picture, paint);
}

// The outline width is kept free at the top or bottom edge so that the ring fits. In a height of
// 100 with a block of 40 and an outline of 2, the first line starts at 2 for TOP, 30 for CENTER
// and 58 for BOTTOM. A block taller than the label gives a negative top when centred, so it
// overhangs both ends equally.
float Label::firstLineTop(std::size_t lineCount) const {
  float blockHeight = BitmapFont::lineHeight(fontSize_) * static_cast<float>(lineCount);
  float border = static_cast<float>(outlineWidth_);
  if (vAlignment_ == TextVAlignment::CENTER)
    return (getContentSize().height - blockHeight) / 2.0f;
  if (vAlignment_ == TextVAlignment::BOTTOM)
    return getContentSize().height - blockHeight - border;
  return border;
}

// Measures each line by itself, so the lines of a block are aligned one by one. In a width of 100,
// a line of 60 with an outline of 2 starts at 2, 20 or 38 for LEFT, CENTER and RIGHT.
float Label::lineLeft(const std::u32string& line) const {
  float lineWidth = BitmapFont::measureLine(line, fontSize_);
  float border = static_cast<float>(outlineWidth_);
  if (hAlignment_ == TextHAlignment::CENTER)
    return (getContentSize().width - lineWidth) / 2.0f;
  if (hAlignment_ == TextHAlignment::RIGHT)
    return getContentSize().width - lineWidth - border;
  return border;
}

void Label::drawTextLine(Image& picture, const std::u32string& line, float left, float top,
                         Color4B colour) const {
  // The outline is the line stamped at each offset in a square, (2 x width + 1) squared copies: 25
  // for width 2, 289 for width 8. Without the test for a width above 0, an unoutlined line would
  // still get one copy in the outline colour.
  for (int dy = -outlineWidth_; dy <= outlineWidth_ && outlineWidth_ > 0; ++dy) {
    for (int dx = -outlineWidth_; dx <= outlineWidth_; ++dx) {
      BitmapFont::drawLine(picture, line, left + static_cast<float>(dx),
                           top + static_cast<float>(dy), fontSize_, outlineColor_);
    }
  }
  // Drawn last so that the text covers the middle of the outline copies.
  BitmapFont::drawLine(picture, line, left, top, fontSize_, colour);
}

void Label::drawCharMap(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  float cellWidth = static_cast<float>(itemWidth_);
  float cellHeight = static_cast<float>(itemHeight_);
  // At least one column, or a picture narrower than a cell would cause a division by zero below.
  int columns = std::max(1, charMap_->getPixelsWide() / itemWidth_);
  ImagePaint paint;
  // Character maps are tinted by the node's colour alone; textColor_ plays no part here.
  paint.tint = getDisplayedColor();
  paint.opacity = getDisplayedOpacity();
  for (std::size_t i = 0; i < text_.size(); ++i) {
    Rect cell(static_cast<float>(i) * cellWidth, 0, cellWidth, cellHeight);
    // The cast keeps bytes above 127 from turning negative where char is signed. With startChar_
    // 48 the character '3' (51) gives index 3; in a picture of 10 columns, index 13 is column 3 of
    // row 1.
    int index = static_cast<unsigned char>(text_[i]) - startChar_;
    if (charMap_->isMissing()) {
      canvas.drawPlaceholder(nodeToCanvas, cell, std::string(1, text_[i]), paint.opacity);
      continue;
    }
    // A character before the first cell is left blank but keeps its place, since positions come
    // from i.
    if (index < 0)
      continue;
    paint.sourceRect =
        Rect(static_cast<float>(index % columns) * cellWidth,
             static_cast<float>(index / columns) * cellHeight, cellWidth, cellHeight);
    canvas.drawImage(nodeToCanvas, cell, charMap_->getImage(), paint);
  }
}

}  // namespace engine
