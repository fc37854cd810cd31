// The about box read from the package: its close button and a tap outside its panel take it
// away, a tap that ends on the panel does not.
#include "GameUI/Layer/Setting/AboutDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

class AboutDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  AboutDialog* showDialog() {
    AboutDialog* dialog = AboutDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
};

TEST_F(AboutDialogTest, TheCloseButtonTakesItAway) {
  AboutDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getNodeFromMap("closeNode"), nullptr);
  engine::RefPtr<AboutDialog> kept(dialog);
  dialog->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(AboutDialogTest, OnlyATapThatBeganAndEndedOutsideThePanelTakesItAway) {
  AboutDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<AboutDialog> kept(dialog);
  const engine::Vec2 inside(400, 240);
  const engine::Vec2 outside(10, 10);
  touch(outside, inside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(inside, outside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, outside);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
