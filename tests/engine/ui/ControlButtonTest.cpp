// The push button's touch rules: the process-wide push-down flag, the events it sends, the
// swallow switch and the link to the scroll view that holds it.
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Control;
using engine::ControlButton;
using engine::Node;
using engine::Size;
using engine::Vec2;
using Event = Control::EventType;

// Buttons share one static push-down flag, so a test that ends with a button still held would make
// the next test's buttons refuse touches. SetUp therefore resets it before any button exists.
class ControlButtonTest : public engine_testing::RunningScene {
 protected:
  engine::EventDispatcher* input = nullptr;

  void SetUp() override {
    RunningScene::SetUp();
    input = director->getEventDispatcher();
    ControlButton::resetPushDown();
  }

  // A 100 x 40 button centred on the point, recording every event it sends.
  ControlButton* button(const Vec2& centre, std::vector<Event>* events, Node* parent = nullptr) {
    // The handler keeps the bare events pointer, so the vector must outlive every touch the button
    // can still receive. The button centred on (200, 200) covers x 150 to 250 and y 180 to 220,
    // which decides what counts as inside in the tests below.
    ControlButton* made = ControlButton::create("OK", "", 12);
    made->setPreferredSize(Size(100, 40));
    made->setZoomOnTouchDown(false);
    made->setPosition(centre);
    made->addTargetWithActionForControlEvents(
        nullptr, [events](engine::Ref*, Event event) { events->push_back(event); },
        Event::TOUCH_DOWN | Event::DRAG_INSIDE | Event::DRAG_EXIT | Event::DRAG_ENTER |
            Event::TOUCH_UP_INSIDE | Event::TOUCH_UP_OUTSIDE | Event::TOUCH_CANCEL);
    (parent ? parent : static_cast<Node*>(scene))->addChild(made);
    // The parent holds the button from here on; the returned pointer is only good while the button
    // stays in the scene.
    return made;
  }
};

// The release is 10 points right of the press and 5 above it, still within the box, so it counts
// as a release inside.
TEST_F(ControlButtonTest, TapInsideSendsDownThenUpInside) {
  std::vector<Event> events;
  button(Vec2(200, 200), &events);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  input->dispatchTouchEnded(1, Vec2(210, 205));
  EXPECT_EQ(events, (std::vector<Event>{Event::TOUCH_DOWN, Event::TOUCH_UP_INSIDE}));
}

TEST_F(ControlButtonTest, DragOutAndReleaseSendsExitAndUpOutside) {
  std::vector<Event> events;
  ControlButton* ok = button(Vec2(200, 200), &events);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  EXPECT_TRUE(ok->isHighlighted());
  // x = 400 is well beyond the right edge at 250. Leaving the box sends DRAG_EXIT and drops the
  // highlight at once, before the finger lifts.
  input->dispatchTouchMoved(1, Vec2(400, 400));
  EXPECT_FALSE(ok->isHighlighted());
  input->dispatchTouchEnded(1, Vec2(400, 400));
  EXPECT_EQ(events,
            (std::vector<Event>{Event::TOUCH_DOWN, Event::DRAG_EXIT, Event::TOUCH_UP_OUTSIDE}));
}

// The first button's press clears the flag and its release sets it again. A touch with another id
// on the second button in between is refused outright: it sends neither a down nor an up.
TEST_F(ControlButtonTest, OnlyOneButtonIsPressedAtATime) {
  std::vector<Event> first, second;
  button(Vec2(200, 200), &first);
  button(Vec2(500, 200), &second);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  EXPECT_FALSE(ControlButton::isPushDownReady());
  input->dispatchTouchBegan(2, Vec2(500, 200));
  input->dispatchTouchEnded(2, Vec2(500, 200));
  EXPECT_TRUE(second.empty());
  input->dispatchTouchEnded(1, Vec2(200, 200));
  EXPECT_TRUE(ControlButton::isPushDownReady());
  input->dispatchTouchBegan(3, Vec2(500, 200));
  input->dispatchTouchEnded(3, Vec2(500, 200));
  EXPECT_EQ(second, (std::vector<Event>{Event::TOUCH_DOWN, Event::TOUCH_UP_INSIDE}));
}

// The first touch is never ended, so without the reset the second one would be refused. With it,
// the same button accepts a second press, hence two downs and no up.
TEST_F(ControlButtonTest, ResetPushDownLetsButtonsAcceptAgain) {
  std::vector<Event> events;
  button(Vec2(200, 200), &events);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  ControlButton::resetPushDown();
  input->dispatchTouchBegan(2, Vec2(200, 200));
  EXPECT_EQ(events, (std::vector<Event>{Event::TOUCH_DOWN, Event::TOUCH_DOWN}));
}

// The button leaves the scene inside its own down event, so no release will ever reach it. It must
// give the flag back itself, or every other button would stay blocked.
TEST_F(ControlButtonTest, ButtonRemovedWhileHeldSetsTheFlagAgain) {
  std::vector<Event> events;
  ControlButton* ok = button(Vec2(200, 200), &events);
  ok->addTargetWithActionForControlEvents(
      nullptr, [ok](engine::Ref*, Event) { ok->removeFromParent(); }, Event::TOUCH_DOWN);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  frame();
  EXPECT_TRUE(ControlButton::isPushDownReady());
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonIgnoresTouches) {
  std::vector<Event> events;
  ControlButton* disabled = button(Vec2(200, 200), &events);
  disabled->setEnabled(false);
  ControlButton* hidden = button(Vec2(500, 200), &events);
  hidden->setVisible(false);
  input->dispatchTouchBegan(1, Vec2(200, 200));
  input->dispatchTouchEnded(1, Vec2(200, 200));
  input->dispatchTouchBegan(2, Vec2(500, 200));
  input->dispatchTouchEnded(2, Vec2(500, 200));
  EXPECT_TRUE(events.empty());
  // A refused touch must leave the flag alone too, or buttons that can't be pressed would block
  // those that can.
  EXPECT_TRUE(ControlButton::isPushDownReady());
}

// The listener with fixed priority 1 comes after the button, so it counts the touch only when the
// button lets it through: 0 times when swallowing, once when not.
TEST_F(ControlButtonTest, SwallowSwitchDecidesWhetherTheViewBelowSeesTheTouch) {
  for (bool swallow : {true, false}) {
    SCOPED_TRACE(swallow ? "swallowing" : "not swallowing");
    std::vector<Event> events;
    ControlButton* ok = button(Vec2(200, 200), &events);
    ok->setSwallowTouches(swallow);
    int seenBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&seenBelow](engine::Touch*, engine::Event*) {
      ++seenBelow;
      return true;
    };
    input->addEventListenerWithFixedPriority(below, 1);
    input->dispatchTouchBegan(1, Vec2(200, 200));
    input->dispatchTouchEnded(1, Vec2(200, 200));
    EXPECT_EQ(seenBelow, swallow ? 0 : 1);
    // The listener refers to seenBelow and the button's handler to events, both of which end with
    // this round of the loop. Removing both also keeps the second round from finding two buttons
    // at the same point.
    input->removeEventListener(below);
    ok->removeFromParent();
  }
}

class ControlButtonInScrollViewTest : public ControlButtonTest {
 protected:
  engine::ScrollView* view = nullptr;
  ControlButton* cell = nullptr;
  std::vector<Event> events;

  // A 300 x 100 view at (100, 100); the button sits in its container at the view's top edge,
  // half of it outside the view's box.
  void SetUp() override {
    // Must come first: it creates the scene that show needs and the dispatcher the touches go
    // through.
    ControlButtonTest::SetUp();
    view = engine::ScrollView::create(Size(300, 100));
    view->setPosition(100, 100);
    view->setContainerSize(Size(300, 400));
    show(view);
    // Container point (150, 100) is world (250, 200), so the button covers y 180 to 220. The view
    // ends at y = 200, which leaves the upper 20 points outside it.
    cell = button(Vec2(150, 100), &events, view->getContainer());
    cell->setScrollView(view);
    // With swallowing on, the scroll view would not see touches that start on the button, and
    // dragging from a button could not scroll.
    cell->setSwallowTouches(false);
  }
};

TEST_F(ControlButtonInScrollViewTest, TouchOutsideTheViewBoxIsRefused) {
  input->dispatchTouchBegan(1, Vec2(250, 215));  // on the button, above the view
  input->dispatchTouchEnded(1, Vec2(250, 215));
  EXPECT_TRUE(events.empty());
  input->dispatchTouchBegan(2, Vec2(250, 190));  // on the button, inside the view
  input->dispatchTouchEnded(2, Vec2(250, 190));
  EXPECT_EQ(events, (std::vector<Event>{Event::TOUCH_DOWN, Event::TOUCH_UP_INSIDE}));
}

// The move to 178 is 12 points from the start, enough to turn the press into a scroll. Coming back
// within 5 points does not revive the press: the last event stays TOUCH_CANCEL.
TEST_F(ControlButtonInScrollViewTest, DragBeyondTheThresholdCancelsThePressAndScrolls) {
  input->dispatchTouchBegan(1, Vec2(250, 190));
  input->dispatchTouchMoved(1, Vec2(250, 178));
  input->dispatchTouchMoved(1, Vec2(250, 185));
  input->dispatchTouchEnded(1, Vec2(250, 185));  // back on the button, 5 points from the start
  EXPECT_EQ(events.back(), Event::TOUCH_CANCEL);
  EXPECT_TRUE(view->isTouchMoved());
  // The offset is counted from where the touch began, 185 - 190 = -5, not from the point where the
  // drag passed the threshold.
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -5));
}

// 190 to 183 is 7 points, below the threshold, so the button keeps the press and the view does not
// count as moved.
TEST_F(ControlButtonInScrollViewTest, SmallWobbleStillPresses) {
  input->dispatchTouchBegan(1, Vec2(250, 190));
  input->dispatchTouchMoved(1, Vec2(250, 183));
  input->dispatchTouchEnded(1, Vec2(250, 183));
  EXPECT_EQ(events.back(), Event::TOUCH_UP_INSIDE);
  EXPECT_FALSE(view->isTouchMoved());
}

// The button's link must not keep the view alive, nor be left pointing at it once it is destroyed.
// The frame drains the pool so that the view really goes; after that the fixture's own view
// pointer must not be used.
TEST_F(ControlButtonInScrollViewTest, LinkToAViewThatIsGoneIsForgotten) {
  engine::RefPtr<engine::Node> kept(cell);  // while it is out of the scene
  cell->removeFromParent();
  view->removeFromParent();
  frame();
  EXPECT_EQ(cell->getScrollView(), nullptr);
}

}  // namespace
