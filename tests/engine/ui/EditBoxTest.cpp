// The edit box's headless keyboard: a tap opens it, typed text is filtered by the input mode
// and cut at the maximum length, and the delegate hears every step.
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

using engine::EditBox;
using engine::Size;
using engine::Vec2;

// Puts all callbacks into one list, so a test can check their order and not just that they came.
class Journal : public engine::EditBoxDelegate {
 public:
  std::vector<std::string> notes;
  void editBoxEditingDidBegin(EditBox*) override { notes.push_back("begin"); }
  void editBoxEditingDidEnd(EditBox*) override { notes.push_back("end"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override {
    notes.push_back("text " + text);
  }
  void editBoxReturn(EditBox*) override { notes.push_back("return"); }
};

class EditBoxTest : public engine_testing::RunningScene {
 protected:
  Journal journal;
  EditBox* box = nullptr;

  void SetUp() override {
    RunningScene::SetUp();
    box = EditBox::create(Size(200, 40), engine::Scale9Sprite::create("ui/zhuye/field.png"));
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // box.
    ASSERT_NE(box, nullptr);
    box->setPosition(400, 240);
    box->setDelegate(&journal);
    show(box);
  }
};

TEST_F(EditBoxTest, TapOpensTheKeyboardAndReturnClosesIt) {
  director->getEventDispatcher()->dispatchTouchBegan(1, Vec2(400, 240));
  director->getEventDispatcher()->dispatchTouchEnded(1, Vec2(400, 240));
  EXPECT_TRUE(box->isEditing());
  box->insertText("Hi");
  box->closeKeyboard();
  EXPECT_FALSE(box->isEditing());
  // The end of editing is reported before the return, and the typed text arrives as one change,
  // not one per letter.
  EXPECT_EQ(journal.notes, (std::vector<std::string>{"begin", "text Hi", "end", "return"}));
}

TEST_F(EditBoxTest, TextTypedWhileClosedIsIgnored) {
  box->insertText("ignored");
  EXPECT_EQ(box->getText(), "");
  EXPECT_TRUE(journal.notes.empty());
}

struct InputCase {
  EditBox::InputMode mode;
  int maxLength;
  std::string typed;
  std::string kept;
};

// A maximum of 0 means no limit. Filtering comes before cutting: "CD-KEY\nXYZ" loses its newline,
// then keeps 7 characters, "CD-KEYX". A plus is kept only at the front and a decimal point only
// once. Length counts characters, not bytes: the last case keeps two characters of three UTF-8
// bytes each.
TEST_F(EditBoxTest, InputModeAndMaximumLengthFilterTheTypedText) {
  const InputCase cases[] = {
      {EditBox::InputMode::NUMERIC, 12, "13a9-0", "1390"},
      {EditBox::InputMode::NUMERIC, 3, "123456", "123"},
      {EditBox::InputMode::PHONE_NUMBER, 0, "+86 1+3", "+8613"},
      {EditBox::InputMode::DECIMAL, 0, "1.5.2", "1.52"},
      {EditBox::InputMode::SINGLE_LINE, 7, "CD-KEY\nXYZ", "CD-KEYX"},
      {EditBox::InputMode::ANY, 2, "\xE5\xBC\x80\xE5\xA7\x8B\xE5\x95\x8A",
       "\xE5\xBC\x80\xE5\xA7\x8B"},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // All cases share one box, so the text left by the case before must be cleared or it would
    // take up part of the next one's maximum length.
    box->setText("");
    box->setInputMode(c.mode);
    box->setMaxLength(c.maxLength);
    box->openKeyboard();
    box->insertText(c.typed);
    EXPECT_EQ(box->getText(), c.kept);
    box->closeKeyboard(false);
  }
}

// The stars replace only what is displayed; getText still gives the real text, so deleting one
// character from "abc" leaves "ab".
TEST_F(EditBoxTest, PlaceholderShowsWhileEmptyAndPasswordShowsStars) {
  box->setPlaceHolder("rename");
  EXPECT_EQ(box->getDisplayedText(), "rename");
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  box->setText("abc");
  EXPECT_EQ(box->getDisplayedText(), "***");
  box->openKeyboard();
  box->deleteBackward();
  EXPECT_EQ(box->getText(), "ab");
}

}  // namespace
