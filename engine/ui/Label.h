// A line or block of text. Two kinds:
// - system font (`createWithSystemFont`, `createWithTTF`): drawn with the renderer's built-in
//   font (see BitmapFont), so its width is measurable: 0.75 x font size per ASCII character,
//   one font size per other character, plus the outline on both sides. With dimensions the
//   text wraps at their width (when above 0) and the content size is the dimensions.
// - character map (`createWithCharMap`): each character is a cell of a picture whose cells,
//   itemWidth x itemHeight, follow one another from `startCharMap` left to right and top to
//   bottom; the content size is characters x itemWidth by itemHeight.
// The text colour is multiplied by the node's displayed colour; the anchor is the centre.
//
// Ownership: a character-map label retains its texture. GL thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node, public Drawable {
 public:
  static Label* create();
  static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // A font file is recorded and drawn like the system font.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  // Null for an empty picture name (logged); a missing picture draws placeholder cells.
  static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                  int startCharMap);

  ~Label() override;
  bool init() override;
  bool initWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                       int startCharMap);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Characters (code points) of the text.
  std::size_t getStringLength() const;

  void setSystemFontName(const std::string& font) { fontName_ = font; }
  const std::string& getSystemFontName() const { return fontName_; }
  void setSystemFontSize(float fontSize);
  float getSystemFontSize() const { return fontSize_; }
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  // The widest outline drawn: each point of width costs a ring of glyph copies, so a wide one
  // from bad data would stall every picture of the screen.
  static constexpr int kMaxOutlineWidth = 8;

  // A border of the given width around the glyphs (system font only); a negative width is 0,
  // one above kMaxOutlineWidth is held to it (logged).
  void enableOutline(const Color4B& color, int width);
  void disableEffect();
  bool isOutlineEnabled() const { return outlineWidth_ > 0; }
  int getOutlineWidth() const { return outlineWidth_; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  bool isCharMap() const { return charMap_ != nullptr; }

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  Label();

 private:
  void updateContentSize();
  void drawSystemFont(Canvas& canvas, const AffineTransform& nodeToCanvas) const;
  // Text layout in the label's picture (rows from the top).
  float firstLineTop(std::size_t lineCount) const;
  float lineLeft(const std::u32string& line) const;
  void drawTextLine(Image& picture, const std::u32string& line, float left, float top,
                    Color4B colour) const;
  void drawCharMap(Canvas& canvas, const AffineTransform& nodeToCanvas) const;

  std::string text_;
  std::string fontName_;
  float fontSize_ = 12.0f;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_ = Color4B::BLACK;
  int outlineWidth_ = 0;
  RefPtr<Texture2D> charMap_;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  int startChar_ = 0;
};

}  // namespace engine
