// The styled-text widgets: the run format as a table, colours, UTF-8 pieces (a character cut
// short included), wrapping, centred runs, the one-line label's size cap, laying out twice,
// and clickable runs that light up and give each label its own colour back.
#include "Util/MultiColorLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Util/ColorLineLabel.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"

namespace {

using engine::Color3B;
using engine::Vec2;

// Differs from the white that unreadable colours give, so the tests can tell the two fallbacks
// apart.
const Color3B kDefault(10, 20, 30);

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  MultiColorLabel::splitString(text, separator, out);
  return out;
}

bool sameColour(const Color3B& a, const Color3B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Because empty pieces are dropped, a skipped field has to hold a space to keep the later fields
// in place: "x| | | |2" gives five fields, while "a|||1" gives only two.
TEST(StyledTextTest, PiecesDropEmptyOnesAtBothLevels) {
  struct Case {
    std::string text, separator;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a||b", "||", {"a", "b"}},
      {"a||||b", "||", {"a", "b"}},
      {"a|||1", "|", {"a", "1"}},    // the 1 lands in the colour field
      {"a|||1", "||", {"a", "|1"}},  // as a whole text it holds two runs
      {"x| | | |2", "|", {"x", " ", " ", " ", "2"}},
      {"", "|", {}},
      {"abc", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text, c.separator), c.pieces) << c.text;
}

// Fewer than three numbers give white. Each number is kept as a byte, so 256 becomes 0, 257
// becomes 1 and -1 becomes 255.
TEST(StyledTextTest, ColoursNeedThreeNumbersAndWrapAt256) {
  struct Case {
    const char* text;
    Color3B colour;
  };
  const Case cases[] = {
      {"255,0,128", Color3B(255, 0, 128)},
      {"256,257,-1", Color3B(0, 1, 255)},
      {"9,9", Color3B(255, 255, 255)},
      {"", Color3B(255, 255, 255)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(sameColour(MultiColorLabel::stringColorToColor3B(c.text), c.colour)) << c.text;
}

// The first byte alone sets the length, from one byte up to the old five- and six-byte forms that
// start with F8 and FC. E4 announces three bytes, so with two left the piece ends at the end of
// the text.
TEST(StyledTextTest, CharactersTakeTheirLengthFromTheFirstByte) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
       {"a", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}},
      {"\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80",
       {"\xF8\x88\x80\x80\x80", "\xFC\x84\x80\x80\x80\x80"}},
      {"a\xE4\xB8", {"a", "\xE4\xB8"}},  // cut short: the last piece keeps what is left
      {"\xF0", {"\xF0"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    EXPECT_EQ(MultiColorLabel::utf8StringToChar(c.text, pieces), static_cast<int>(c.pieces.size()));
    EXPECT_EQ(pieces, c.pieces);
  }
}

// A 100 x 200 box at the scene's origin, default size 20: ASCII characters are 15 wide, so a
// line holds six of them (it wraps where x + width reaches 95).
class MultiColorLabelTest : public engine_testing::RunningScene {
 protected:
  MultiColorLabel* make(const std::string& text) {
    return show(MultiColorLabel::create(text, 100, 200, kDefault, "Arial", 20,
                                        [this](int id, const std::string& joined) {
                                          clicks.push_back(std::to_string(id) + ":" + joined);
                                        }));
  }
  static std::vector<engine::Label*> labels(const MultiColorLabel* box) {
    std::vector<engine::Label*> out;
    // The cast is unchecked and relies on the text layer holding nothing but labels.
    for (engine::Node* child : box->getTextLayer()->getChildren())
      out.push_back(static_cast<engine::Label*>(child));
    return out;
  }
  static std::vector<std::string> texts(const MultiColorLabel* box) {
    std::vector<std::string> out;
    for (engine::Label* label : labels(box)) out.push_back(label->getString());
    return out;
  }
  // The bounding box is in the parent's coordinates, while the touches below are sent in world
  // coordinates, so the centre is converted.
  static Vec2 centreOf(const engine::Label* label) {
    const engine::Rect box = label->getBoundingBox();
    return label->getParent()->convertToWorldSpace(
        Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
  }

  std::vector<std::string> clicks;
};

// Six characters take 90, and a seventh would reach 105, past 95, so ten split into six and four.
// A new line character stays at the end of the label it closes, and each run gets a label of its
// own even on a shared line.
TEST_F(MultiColorLabelTest, RunsWrapAtTheWidthLessFiveAndAtNewLines) {
  struct Case {
    const char* text;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"aaaaaaaaaa", {"aaaaaa", "aaaa"}},
      {"ab\ncd", {"ab\n", "cd"}},
      {"ab||cd", {"ab", "cd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts(make(c.text)), c.labels) << c.text;
}

// The first line sits at the box height, 200, and the next one line height lower, back at x = 0.
TEST_F(MultiColorLabelTest, LinesStackDownFromTheTop) {
  MultiColorLabel* box = make("aaaaaaaaaa");
  const std::vector<engine::Label*> lines = labels(box);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0]->getPositionY(), 200.0f);
  EXPECT_FLOAT_EQ(lines[1]->getPositionY(), 200.0f - box->getLineHeight());
  EXPECT_FLOAT_EQ(lines[1]->getPositionX(), 0.0f);
}

// The second field is the colour and the third the size. In "c|1" the 1 is therefore read as a
// colour, too short to count, and the run keeps the default colour and size.
TEST_F(MultiColorLabelTest, FieldsSetColourAndSize) {
  MultiColorLabel* box = make("a|9,9||b|255,0,0|10||c|1");
  const std::vector<engine::Label*> runs = labels(box);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(sameColour(runs[0]->getColor(), kDefault));  // '9,9' is too short to count
  EXPECT_TRUE(sameColour(runs[1]->getColor(), Color3B(255, 0, 0)));
  EXPECT_FLOAT_EQ(runs[1]->getSystemFontSize(), 10.0f);
  EXPECT_TRUE(sameColour(runs[2]->getColor(), kDefault));
  EXPECT_FLOAT_EQ(runs[2]->getSystemFontSize(), 20.0f);
}

// The sixth field centres a run. Its label takes the full box width of 100 and starts at x = 0, so
// it cannot share a line with the text before it; the spaces hold the places of the fields
// between.
TEST_F(MultiColorLabelTest, ACentredRunAfterTextStartsItsOwnLine) {
  MultiColorLabel* box = make("ab||cd| | | | |1");
  const std::vector<engine::Label*> runs = labels(box);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FLOAT_EQ(runs[1]->getPositionX(), 0.0f);
  EXPECT_LT(runs[1]->getPositionY(), runs[0]->getPositionY());
  EXPECT_FLOAT_EQ(runs[1]->getDimensions().width, 100.0f);
  EXPECT_EQ(runs[1]->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
}

TEST_F(MultiColorLabelTest, SetStringTwiceShowsOnlyTheSecond) {
  MultiColorLabel* box = make("first");
  box->setString("second");
  EXPECT_EQ(texts(box), std::vector<std::string>{"second"});
  EXPECT_EQ(box->getText(), "second");
}

// The fifth field is the id that makes a run clickable. Runs 0 and 2 share id 1 and light up
// together, each in a colour chosen from its own: red 200 is above 128 and gives green, red 0
// gives yellow. The run between them has no id and stays as it is.
TEST_F(MultiColorLabelTest, APressLightsTheIdAndAReleaseOutsideRestoresEachColour) {
  MultiColorLabel* box = make("ab|200,0,0| | |1||x||cd|0,0,200| | |1");
  const std::vector<engine::Label*> runs = labels(box);
  ASSERT_EQ(runs.size(), 3u);
  engine::EventDispatcher* touches = director->getEventDispatcher();

  touches->dispatchTouchBegan(0, centreOf(runs[0]));
  EXPECT_TRUE(sameColour(runs[0]->getColor(), Color3B(0, 255, 0)));  // red above 128
  EXPECT_TRUE(sameColour(runs[2]->getColor(), Color3B(255, 255, 0)));
  EXPECT_TRUE(sameColour(runs[1]->getColor(), kDefault));
  // The point (90, 20) is far below the single line at the top, so the release counts as a cancel:
  // colours return and no click is sent.
  touches->dispatchTouchMoved(0, Vec2(90, 20));
  touches->dispatchTouchEnded(0, Vec2(90, 20));
  EXPECT_TRUE(sameColour(runs[0]->getColor(), Color3B(200, 0, 0)));
  EXPECT_TRUE(sameColour(runs[2]->getColor(), Color3B(0, 0, 200)));
  EXPECT_TRUE(clicks.empty());

  touches->dispatchTouchBegan(0, centreOf(runs[2]));
  touches->dispatchTouchEnded(0, centreOf(runs[2]));
  // One click is sent for the whole id, with the texts of its runs joined; the x between them is
  // left out.
  EXPECT_EQ(clicks, std::vector<std::string>{"1:abcd"});
  EXPECT_TRUE(sameColour(runs[0]->getColor(), Color3B(200, 0, 0)));
  EXPECT_TRUE(sameColour(runs[2]->getColor(), Color3B(0, 0, 200)));
}

TEST_F(MultiColorLabelTest, AutoSetHeightFitsTheText) {
  MultiColorLabel* box = make("aaaaaaaaaa");
  // The distance from the top to the current line, plus that line's own height. With the point on
  // the second line this makes two line heights. It has to be read before autoSetHeight, which
  // moves the lines to the new height.
  const float textHeight = 200.0f - box->getCurPoint().y + box->getLineHeight();
  box->autoSetHeight();
  EXPECT_FLOAT_EQ(box->getViewSize().height, textHeight);
  EXPECT_FLOAT_EQ(labels(box)[0]->getPositionY(), textHeight);
}

// The default size is also the upper limit: 30 is cut to 20, while 10 stays. Unlike in the box, a
// colour that is too short gives white here, not the default. Labels are placed by their centres,
// so the second sits at the first one's width plus half its own.
TEST(ColorLineLabelTest, RunsSitSideBySideNoLargerThanTheDefault) {
  engine::RefPtr<ColorLineLabel> line =
      ColorLineLabel::create("ab|255,0,0|30||cd|1,2|10", "Arial", 20, kDefault);
  ASSERT_TRUE(line);
  const auto& children = line->getChildren();
  ASSERT_EQ(children.size(), 2u);
  const auto* first = static_cast<engine::Label*>(children[0]);
  const auto* second = static_cast<engine::Label*>(children[1]);
  EXPECT_FLOAT_EQ(first->getSystemFontSize(), 20.0f);
  EXPECT_FLOAT_EQ(second->getSystemFontSize(), 10.0f);
  EXPECT_TRUE(sameColour(first->getColor(), Color3B(255, 0, 0)));
  EXPECT_TRUE(sameColour(second->getColor(), Color3B(255, 255, 255)));
  const float firstWidth = first->getContentSize().width;
  EXPECT_FLOAT_EQ(first->getPositionX(), firstWidth / 2);
  EXPECT_FLOAT_EQ(second->getPositionX(), firstWidth + second->getContentSize().width / 2);
  EXPECT_FLOAT_EQ(line->getContentSize().width, firstWidth + second->getContentSize().width);
  EXPECT_FLOAT_EQ(line->getContentSize().height, 20.0f);
}

}  // namespace
