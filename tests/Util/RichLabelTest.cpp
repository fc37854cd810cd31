// The rich label's styled text: the element kinds with their fields and defaults, short
// elements, replacing the content, and the buttons counted from 1.
#include "Util/RichLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

namespace {

using engine::RichElement;

const engine::RichElementText& textAt(const RichLabel& label, int index) {
  // The cast is unchecked, so the caller must know that the element at this index is a text.
  return static_cast<const engine::RichElementText&>(*label.getElement(index));
}

TEST(RichLabelTest, TextsTakeTheirFieldsAndTheDefaults) {
  // Elements are split by # and their fields by |. The first field is the kind, here 1 for a text
  // and 0 for a line break; an empty field takes its default.
  engine::RefPtr<RichLabel> label = RichLabel::create("1|255,0,0|255||20|Hi#0#1|||||there");
  ASSERT_TRUE(label);
  ASSERT_EQ(label->getElementCount(), 3);
  const auto& hi = textAt(*label, 0);
  EXPECT_EQ(hi.getText(), "Hi");
  EXPECT_EQ(hi.getColor(), engine::Color3B(255, 0, 0));
  EXPECT_FLOAT_EQ(hi.getFontSize(), 20.0f);
  EXPECT_EQ(hi.getTag(), 1);
  EXPECT_EQ(label->getElement(1)->getType(), RichElement::Type::NEWLINE);
  // A line break has tag 0 but still takes a place in the count, so the text after it gets tag 3
  // and not 2.
  EXPECT_EQ(label->getElement(1)->getTag(), 0);
  const auto& there = textAt(*label, 2);
  EXPECT_EQ(there.getText(), "there");
  EXPECT_EQ(there.getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(there.getOpacity(), 255);
  EXPECT_FLOAT_EQ(there.getFontSize(), 14.0f);
  EXPECT_EQ(there.getTag(), 3);

  // Laid out: "Hi" on the first line, "there" under it.
  ASSERT_EQ(label->getChildrenCount(), 2u);
  const engine::Node* first = label->getChildren()[0];
  const engine::Node* second = label->getChildren()[1];
  // The y axis points up, so the first line has the greater y.
  EXPECT_GT(first->getPositionY(), second->getPositionY());
  EXPECT_FLOAT_EQ(second->getPositionX(), 0.0f);
}

TEST(RichLabelTest, ShortElementsTakeDefaultsAndIncompleteNumbersAreSkipped) {
  // Four pieces follow the short text: a complete number, a number without its last two fields,
  // the unknown kind 9 and the empty piece after the last #. Of these just the complete number
  // becomes an element.
  engine::RefPtr<RichLabel> label =
      RichLabel::create("1|0,0,255#4|||50|ui/num.png|10|12|0|42#4|||50|ui/num.png|10|12#9|x#");
  ASSERT_TRUE(label);
  ASSERT_EQ(label->getElementCount(), 2);
  const auto& text = textAt(*label, 0);
  EXPECT_EQ(text.getText(), "");
  EXPECT_EQ(text.getColor(), engine::Color3B(0, 0, 255));
  EXPECT_FLOAT_EQ(text.getFontSize(), 14.0f);
  const auto& number = static_cast<const engine::RichElementCustomNode&>(*label->getElement(1));
  // A custom node can be of any node class, so the checked cast also proves that the number is
  // drawn by a label.
  const auto* map = dynamic_cast<const engine::Label*>(number.getCustomNode());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getString(), "42");
  // The size field of a number is a percentage: 50 gives a scale of 0.5.
  EXPECT_FLOAT_EQ(map->getScaleX(), 0.5f);
  EXPECT_EQ(number.getTag(), 2);
}

TEST(RichLabelTest, SetStringReplacesTheContentAndItsButtons) {
  engine::RefPtr<RichLabel> label = RichLabel::create("1||||14|old#3|0,255,0|||14|Go");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getButtonNum(), 1);
  label->setString("1||||14|new");
  ASSERT_EQ(label->getElementCount(), 1);
  EXPECT_EQ(textAt(*label, 0).getText(), "new");
  // The button count has to start again with the new content; a leftover 1 would refer to a button
  // that is gone.
  EXPECT_EQ(label->getButtonNum(), 0);
  EXPECT_EQ(label->getChildrenCount(), 1u);
}

TEST(RichLabelTest, ButtonEventsCountFromOne) {
  engine::RefPtr<RichLabel> label = RichLabel::create("3|0,255,0|||14|First#3|0,255,0|||14|Second");
  ASSERT_TRUE(label);
  ASSERT_EQ(label->getButtonNum(), 2);
  std::vector<int> pressed;
  const auto event = engine::Control::EventType::TOUCH_UP_INSIDE;
  // With two buttons, 0 and 3 lie just outside the range and must attach nothing. Counting from 0
  // would give 0 and 1 as the result below.
  for (int index : {0, 1, 2, 3})
    label->setButtonEvent(
        index, label.get(), [&pressed, index](engine::Ref*, auto) { pressed.push_back(index); },
        event);
  for (int i = 0; i < 2; ++i) {
    auto* button = dynamic_cast<engine::ControlButton*>(
        static_cast<const engine::RichElementCustomNode*>(label->getElement(i))->getCustomNode());
    ASSERT_NE(button, nullptr);
    // Sends the event straight to the control, so no touch or running scene is needed. The buttons
    // fire in element order, which fixes the order of the recorded numbers.
    button->sendActionsForControlEvents(event);
  }
  EXPECT_EQ(pressed, (std::vector<int>{1, 2}));
}

}  // namespace
