// The renderer's one built-in font: 5 x 7 pixel glyphs in a 6 x 8 cell for printable ASCII;
// every other character is a hollow square one font size wide, so that texts in any language
// keep a plausible width. A font size s scales the 8-pixel cell to s pixels, so an ASCII
// character advances 0.75 s and a line is s high. Labels measure their width with it and the
// renderer draws texts with it. Stateless; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class BitmapFont {
 public:
  static constexpr int kCellWidth = 6;
  static constexpr int kCellHeight = 8;

  // Code points of UTF-8 text; a byte that does not start a valid sequence stands for itself.
  static std::u32string decodeUtf8(const std::string& text);

  static float advance(char32_t character, float fontSize);
  static float lineHeight(float fontSize) { return fontSize; }
  static float measureLine(const std::u32string& line, float fontSize);

  // The text cut into lines at '\n' and, when maxWidth is above 0, before the character that
  // would make a line wider than maxWidth (at the last blank of the line when there is one).
  static std::vector<std::u32string> breakLines(const std::string& text, float fontSize,
                                                float maxWidth);
  // Width of the widest line and height of all lines.
  static Size measure(const std::string& text, float fontSize, float maxWidth = 0.0f);

  // Whether the glyph cell pixel (column 0..5 from the left, row 0..7 from the top) is inked.
  static bool isInked(char32_t character, int column, int row);

  // Draws one line with its top-left corner at pixel (x, y) of the picture.
  static void drawLine(Image& target, const std::u32string& line, float x, float y, float fontSize,
                       Color4B colour);
};

}  // namespace engine
