// The dialog base: the touch barrier of a shown dialog, the one-time fit to the screen and the
// tap-outside test.
#include "GameUI/Layer/DialogLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/ScreenTestLayers.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

using screen_testing::ProbeDialog;

class DialogLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  // A dialog with a panel (tag 1) and a dimmer (tag 2), not yet in the scene.
  ProbeDialog* dialogWithPanelAndDimmer() {
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->addChild(engine::Node::create(), 0, DialogLayer::kPanelTag);
    dialog->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128)), 0,
                     DialogLayer::kDimmerTag);
    return dialog;
  }
  void tap(const engine::Vec2& at) {
    director->getEventDispatcher()->dispatchTouchBegan(1, at);
    director->getEventDispatcher()->dispatchTouchEnded(1, at);
  }
};

TEST_F(DialogLayerTest, AShownDialogTakesTheTouchesOfWhatLiesBeneath) {
  int presses = 0;
  engine::ControlButton* button = show(engine::ControlButton::create("under", "", 20));
  button->setPreferredSize(engine::Size(100, 50));
  button->setPosition(400, 240);
  button->addTargetWithActionForControlEvents(
      nullptr, [&](engine::Ref*, engine::Control::EventType) { ++presses; },
      engine::Control::EventType::TOUCH_UP_INSIDE);
  ProbeDialog* dialog = show(ProbeDialog::create());
  tap(engine::Vec2(400, 240));
  EXPECT_EQ(presses, 1);  // a dialog that was not shown lets touches through
  dialog->show();
  EXPECT_TRUE(dialog->isVisible());
  tap(engine::Vec2(400, 240));
  EXPECT_EQ(presses, 1);
  dialog->hide();
  EXPECT_FALSE(dialog->isVisible());
  tap(engine::Vec2(400, 240));
  EXPECT_EQ(presses, 2);
}

TEST_F(DialogLayerTest, ShowingTwiceKeepsOneBarrier) {
  ProbeDialog* dialog = show(ProbeDialog::create());
  testing_support::LogCapture log;
  dialog->show();
  dialog->show();
  EXPECT_FALSE(log.contains("already registered"));
  EXPECT_TRUE(director->getEventDispatcher()->hasEventListenersForTarget(dialog));
  dialog->hide();
  EXPECT_FALSE(director->getEventDispatcher()->hasEventListenersForTarget(dialog));
}

TEST_F(DialogLayerTest, TheFirstEntryFitsThePanelAndTheDimmerOnce) {
  ProbeDialog* dialog = dialogWithPanelAndDimmer();
  engine::RefPtr<ProbeDialog> kept(dialog);  // while it is out of the scene
  show(dialog);
  engine::Node* panel = dialog->getChildByTag(DialogLayer::kPanelTag);
  engine::Node* dimmer = dialog->getChildByTag(DialogLayer::kDimmerTag);
  EXPECT_FLOAT_EQ(panel->getScaleX(), 0.625f);  // small factors at 800 x 480
  EXPECT_FLOAT_EQ(panel->getScaleY(), 0.625f);
  EXPECT_FLOAT_EQ(dimmer->getScaleX(), 2.0f / 3.0f);  // big factors
  EXPECT_FALSE(dialog->getAdjust());
  dialog->removeFromParent();
  show(dialog);
  EXPECT_FLOAT_EQ(panel->getScaleX(), 0.625f);  // not fitted again
}

TEST_F(DialogLayerTest, ADialogWhoseFitWasSwitchedOffIsNeverFitted) {
  ProbeDialog* dialog = dialogWithPanelAndDimmer();
  dialog->setAdjust(false);
  show(dialog);
  EXPECT_FLOAT_EQ(dialog->getChildByTag(DialogLayer::kPanelTag)->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(dialog->getChildByTag(DialogLayer::kDimmerTag)->getScaleX(), 1.0f);
}

TEST_F(DialogLayerTest, ATag2ChildThatIsNoColourLayerIsLeftAlone) {
  ProbeDialog* dialog = ProbeDialog::create();
  dialog->addChild(engine::Node::create(), 0, DialogLayer::kDimmerTag);
  show(dialog);
  EXPECT_FLOAT_EQ(dialog->getChildByTag(DialogLayer::kDimmerTag)->getScaleX(), 1.0f);
}

struct CloseCase {
  engine::Vec2 point;
  bool outside;
};

TEST_F(DialogLayerTest, ClickCloseNodeMeasuresTheScaledBoxInWorldSpace) {
  // A holder scaled by the small factors, as a fitted panel is, holding a 200 x 100 node at
  // (100, 50) of its space: in the world that box is 125 x 62.5 at (262.5, 181.25).
  engine::Node* holder = show(engine::Node::create());
  holder->setPosition(200, 150);
  holder->setScale(0.625f);
  engine::Node* panel = engine::Node::create();
  panel->setContentSize(engine::Size(200, 100));
  panel->setPosition(100, 50);
  holder->addChild(panel);
  const std::vector<CloseCase> cases = {
      {{262.5f, 181.25f}, false},  // corners, inside
      {{387.5f, 181.25f}, false}, {{262.5f, 243.75f}, false}, {{387.5f, 243.75f}, false},
      {{325.0f, 212.0f}, false},  // centre
      {{262.0f, 200.0f}, true},   // just outside each side
      {{388.0f, 200.0f}, true},   {{300.0f, 180.75f}, true},  {{300.0f, 244.25f}, true},
  };
  for (const CloseCase& c : cases) {
    EXPECT_EQ(DialogLayer::clickCloseNode(panel, c.point), c.outside)
        << c.point.x << ", " << c.point.y;
  }
  EXPECT_FALSE(DialogLayer::clickCloseNode(nullptr, engine::Vec2(0, 0)));
}

}  // namespace
