// "buttonEnable": a drag of a scroll view that ended outside the view gives the buttons their
// touches back; inside it, or without a usable view, the held flag stays.
#include <gtest/gtest.h>

#include <string>

#include "Service/Game/UiService.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

class UiServiceButtonEnableTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    ASSERT_NE(UiService::getInstance(), nullptr);
    held = show(engine::ControlButton::create("held", "", 20));
    held->setPreferredSize(engine::Size(100, 50));
    held->setPosition(400, 240);
    // A 200 x 100 view at (100, 50) inside a parent moved by (50, 0): its box in world
    // coordinates is (150, 50) to (350, 150).
    engine::Node* parent = show(engine::Node::create());
    parent->setPosition(50, 0);
    view = engine::ScrollView::create(engine::Size(200, 100));
    view->setPosition(100, 50);
    parent->addChild(view);
  }
  void TearDown() override {
    engine::ControlButton::resetPushDown();
    RunningScene::TearDown();
  }
  // Holds the button, then posts the event for a drag that ended at the point.
  bool pushDownReadyAfterDragEndingAt(const engine::Vec2& point, void* userData) {
    director->getEventDispatcher()->dispatchTouchBegan(1, engine::Vec2(400, 240));
    EXPECT_FALSE(engine::ControlButton::isPushDownReady());
    engine::Vec2 touch = point;
    view->setUserData(&touch);
    director->getEventDispatcher()->dispatchCustomEvent("buttonEnable", userData);
    view->setUserData(nullptr);
    return engine::ControlButton::isPushDownReady();
  }

  engine::ControlButton* held = nullptr;
  engine::ScrollView* view = nullptr;
};

struct DragCase {
  const char* name;
  float x, y;
  bool released;
};

TEST_F(UiServiceButtonEnableTest, OnlyADragEndingOutsideTheViewReleasesTheButtons) {
  const DragCase cases[] = {{"inside", 200, 100, false},
                            {"leftOfTheParentShift", 120, 100, true},
                            {"above", 200, 160, true}};
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pushDownReadyAfterDragEndingAt(engine::Vec2(c.x, c.y), view), c.released);
    engine::ControlButton::resetPushDown();
    director->getEventDispatcher()->dispatchTouchCancelled(1, engine::Vec2(400, 240));
  }
}

TEST_F(UiServiceButtonEnableTest, AnEventWithoutAViewChangesNothing) {
  EXPECT_FALSE(pushDownReadyAfterDragEndingAt(engine::Vec2(0, 0), nullptr));
  engine::ControlButton::resetPushDown();
  director->getEventDispatcher()->dispatchTouchCancelled(1, engine::Vec2(400, 240));
  EXPECT_FALSE(pushDownReadyAfterDragEndingAt(engine::Vec2(0, 0), held));
}

}  // namespace
