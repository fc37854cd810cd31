// Label sizes: the system font's measurable width, outline and dimensions, and the
// character-map label's cell grid.
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/BitmapFont.h"
#include "engine/ui/LabelAtlas.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Label;
using engine::Size;

// Builds labels through their factory functions and compares the content size each one reports
// with numbers worked out by hand. Two tests walk tables of cases, where a row holds the input and
// the size or outline expected from it. Changes to text, font size or outline are followed
// directly by a size check, so the label has to be measured again without a frame being run.
// Refusals are checked through a null result together with a captured log line.
struct WidthCase {
  std::string text;
  float fontSize;
  float width;
  float height;
};

TEST(LabelTest, SystemFontWidthFollowsTheTextAndFontSize) {
  const WidthCase cases[] = {
      {"", 20, 0, 20},
      {"Hello", 20, 75, 20},  // 5 x 0.75 x 20
      {"Hello", 40, 150, 40},
      {"\xE5\xBC\x80\xE5\xA7\x8B", 20, 40, 20},  // two Chinese characters, one size each
      {"ab\nabcd", 16, 48, 32},                  // the widest of two lines
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Label::createWithSystemFont(c.text, "Arial", c.fontSize);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.height);
  }
}

TEST(LabelTest, SettingTheTextOrSizeRemeasures) {
  Label* label = Label::createWithSystemFont("ab", "", 20);
  label->setString("abcd");
  EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
  // Four characters at 0.75 x 10 give 30, so the new size applies to the text set before it.
  label->setSystemFontSize(10);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 30);
}

TEST(LabelTest, OutlineWidensBothSides) {
  Label* label = Label::createWithSystemFont("Hello", "", 20);
  label->enableOutline(engine::Color4B::BLACK, 2);
  // The outline adds its width on both sides: 75 + 2 x 2 = 79 wide, and 20 + 2 x 2 = 24 high.
  EXPECT_FLOAT_EQ(label->getContentSize().width, 79);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 24);
}

struct OutlineCase {
  int asked;
  int kept;
  // Whether holding the width is reported; a negative width becomes 0 without a log line.
  bool logged;
};

TEST(LabelTest, OutlineWidthIsHeldBetweenNoneAndTheWidestDrawn) {
  const OutlineCase cases[] = {
      {-3, 0, false},
      {Label::kMaxOutlineWidth, Label::kMaxOutlineWidth, false},
      {Label::kMaxOutlineWidth + 1, Label::kMaxOutlineWidth, true},
      {600, Label::kMaxOutlineWidth, true},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.asked);
    // A fresh capture in each round keeps the line logged for one case from counting for the next.
    testing_support::LogCapture log;
    Label* label = Label::createWithSystemFont("Hello", "", 20);
    label->enableOutline(engine::Color4B::BLACK, c.asked);
    EXPECT_EQ(label->getOutlineWidth(), c.kept);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 75.0f + 2.0f * static_cast<float>(c.kept));
    EXPECT_EQ(log.contains("is held to"), c.logged);
  }
}

TEST(LabelTest, DimensionsFixTheSizeAndWrapAtTheWidth) {
  Label* label = Label::createWithSystemFont("one two three", "", 20, Size(100, 90));
  // The given dimensions replace the measured size, even though the text does not fill them.
  EXPECT_EQ(label->getContentSize(), Size(100, 90));
  // 15 points a character: "one two" is 105 wide, so each word gets its own line.
  auto lines = engine::BitmapFont::breakLines(label->getString(), 20, 100);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(LabelTest, CharacterMapLabelIsCellsWide) {
  Label* label = Label::createWithCharMap("ui/missing_digits.png", 17, 25, '0');
  ASSERT_NE(label, nullptr);
  label->setString("1234");
  // The size follows from the cell, not from a font: 4 characters x 17 = 68 wide and one cell, 25,
  // high.
  EXPECT_EQ(label->getContentSize(), Size(68, 25));
  engine::LabelAtlas* atlas =
      engine::LabelAtlas::create("99", "ui/missing_digits.png", 23, 32, '0');
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getContentSize(), Size(46, 32));
  EXPECT_EQ(atlas->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST(LabelTest, CharacterMapWithoutPictureOrCellIsRefused) {
  testing_support::LogCapture log;
  EXPECT_EQ(Label::createWithCharMap("", 17, 25, '0'), nullptr);
  EXPECT_EQ(Label::createWithCharMap("digits.png", 0, 25, '0'), nullptr);
  EXPECT_TRUE(log.contains("a character-map label needs a picture and a cell size"));
}

}  // namespace
