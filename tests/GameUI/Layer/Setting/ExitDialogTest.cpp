// The quit dialog read from the package: its members, its buttons and the tap outside its panel.
#include "GameUI/Layer/Setting/ExitDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Service/Game/WorldMessageManager.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

using EventType = engine::Control::EventType;

class ExitDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  ExitDialog* showDialog() {
    ExitDialog* dialog = ExitDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
  void touch(const engine::Vec2& began, const engine::Vec2& ended) {
    director->getEventDispatcher()->dispatchTouchBegan(1, began);
    director->getEventDispatcher()->dispatchTouchEnded(1, ended);
    frame();
  }
};

TEST_F(ExitDialogTest, ReadsItsMembersFromTheScreenFile) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTag(), 5000);
  for (const char* name : {"outControl", "continueControl", "closeNode", "propNode"}) {
    EXPECT_NE(dialog->getNodeFromMap(name), nullptr) << name;
  }
  EXPECT_NE(dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("outControl")), nullptr);
}

TEST_F(ExitDialogTest, ContinueTakesTheDialogAway) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("continueControl"));
  ASSERT_NE(button, nullptr);
  button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog->getParent(), nullptr);
  frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ExitDialogTest, QuitClosesTheBannerAndAsksTheJavaSideToExit) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  WorldMessageManager::getInstance()->setMessageLayer(engine::Node::create());
  auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("outControl"));
  ASSERT_NE(button, nullptr);
  button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(engine::jni::JniHelper::getRecordingHost()->countCalls("exitGame"), 1);
  EXPECT_TRUE(WorldMessageManager::getInstance()->isMessageOver());
}

TEST_F(ExitDialogTest, ATapThatBeganAndEndedOutsideThePanelCloses) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<ExitDialog> kept(dialog);  // so that it can be looked at after it closed
  const engine::Vec2 inside(400, 240);
  const engine::Vec2 outside(20, 20);
  touch(inside, outside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, inside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, outside);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace

namespace {

class ExitDialogPictureTest : public ExitDialogTest {};

TEST_F(ExitDialogPictureTest, DimsTheScreenAndShowsItsPanelFittedToTheWindow) {
  show(engine::LayerColor::create(engine::Color4B(200, 200, 200, 255)));
  ASSERT_NE(showDialog(), nullptr);
  const std::string path = testing_support::writableDir() + "exit.png";
  ASSERT_TRUE(engine::NodeRenderer(director->getWinSize(), 1.0f).renderToPng(scene, path));
  engine::Image picture;
  ASSERT_TRUE(
      engine::PngCodec::decode(engine::FileUtils::getInstance()->getDataFromFile(path), &picture));
  auto at = [&](int x, int y) { return picture.getPixel(x, 479 - y); };
  // The grey screen beneath, dimmed by black at 150 of 255.
  EXPECT_EQ(at(5, 5), engine::Color4B(82, 82, 82, 255));
  // The panel: 800 x 440 of the 1280 x 720 layout, 500 x 275 once fitted, centred.
  EXPECT_EQ(at(160, 240), engine::Color4B(46, 52, 84, 255));
  EXPECT_EQ(at(640, 370), engine::Color4B(46, 52, 84, 255));
  EXPECT_EQ(at(145, 240), engine::Color4B(82, 82, 82, 255));
  EXPECT_EQ(at(400, 383), engine::Color4B(82, 82, 82, 255));
}

}  // namespace
