// The built-in font: UTF-8 decoding that never fails, widths per character kind and line
// breaking at blanks.
#include "engine/render/BitmapFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BitmapFont;

TEST(BitmapFontTest, DecodesUtf8AndKeepsBrokenBytesAsThemselves) {
  EXPECT_EQ(BitmapFont::decodeUtf8("A\xC3\xA9\xE5\xBC\x80"), std::u32string(U"A\u00E9\u5F00"));
  // A lead byte without its continuation, and a lone continuation byte.
  EXPECT_EQ(BitmapFont::decodeUtf8("\xE5\xBC"
                                   "x\x80"),
            std::u32string(U"\u00E5\u00BCx\u0080"));
}

TEST(BitmapFontTest, AsciiIsThreeQuartersWideAndOtherCharactersOneSize) {
  EXPECT_FLOAT_EQ(BitmapFont::advance(U'W', 16), 12);
  EXPECT_FLOAT_EQ(BitmapFont::advance(U'\u5F00', 16), 16);
  EXPECT_FLOAT_EQ(BitmapFont::advance(U'\t', 16), 0);
}

TEST(BitmapFontTest, BreaksAtTheLastBlankBeforeTheWidth) {
  auto lines = BitmapFont::breakLines("aa bb cc", 8, 40);  // 6 points a character
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::u32string(U"aa bb"));
  EXPECT_EQ(lines[1], std::u32string(U"cc"));
  // No blank: cut before the character that does not fit.
  lines = BitmapFont::breakLines("abcdefgh", 8, 24);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::u32string(U"abcd"));
}

TEST(BitmapFontTest, GlyphsAreInkedWhereTheirShapeIs) {
  // The vertical bar is the middle column of every row.
  for (int row = 0; row < 7; ++row) {
    EXPECT_TRUE(BitmapFont::isInked(U'|', 2, row));
    EXPECT_FALSE(BitmapFont::isInked(U'|', 0, row));
  }
  EXPECT_FALSE(BitmapFont::isInked(U' ', 2, 3));
  EXPECT_TRUE(BitmapFont::isInked(U'\u5F00', 0, 0));
}

}  // namespace
