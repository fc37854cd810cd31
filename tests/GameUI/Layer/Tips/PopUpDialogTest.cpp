// The message toast read from the package and driven by the frame loop: its band and text, its
// in and out timelines around the show time, replacement, touch blocking, delays, a change of
// scene and an empty text.
#include "GameUI/Layer/Tips/PopUpDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// Plays messages on the shared toast and steps the frame loop by hand to look at it before, during
// and after its time on the scene. All tests use the same single instance, so each one takes it
// off again at the end. Since the toast holds one message at a time, most tests check what a new
// call, a scene change or a removal does to the show, delay and callback still waiting.
class PopUpDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    toast = PopUpDialog::getInstance();
    ASSERT_NE(toast, nullptr);
  }
  void TearDown() override {
    // The instance outlives a test, so a message still showing or waiting would otherwise run on
    // into the next one. It goes before the base fixture is torn down.
    toast->destroy();
    ScreenFileFixture::TearDown();
  }

  // Rounds to the nearest frame of 1/60 s, so a product just under a whole number loses no frame:
  // 0.45 s gives 27 frames.
  void runSeconds(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  std::string runningTimeline() const {
    return toast->getCCBAnimationManager()->getRunningSequenceName();
  }
  bool shown() const { return toast->getParent() == director->getRunningScene(); }
  // A node under the toast that counts the touches that reach it.
  int* countTouchesBelow() {
    engine::Node* below = show(engine::Node::create());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts only the start of a touch, so one touch() that gets through adds exactly one.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++touchesBelow;
      return true;
    };
    // Scene graph priority follows the drawing order, so the toast, at z-order 100, is offered a
    // touch before this node.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    return &touchesBelow;
  }
  void touch() {
    director->getEventDispatcher()->dispatchTouchBegan(1, engine::Vec2(400, 240));
    director->getEventDispatcher()->dispatchTouchEnded(1, engine::Vec2(400, 240));
  }

  PopUpDialog* toast = nullptr;
  int touchesBelow = 0;
};

TEST_F(PopUpDialogTest, AMessageSlidesInStaysItsTimeSlidesOutAndThenRunsItsCallback) {
  int done = 0;
  toast->showMessage(
      "Not enough diamonds", [&done] { ++done; }, 1.0f, 0.0f, false, true,
      engine::Color3B(255, 200, 0));
  ASSERT_TRUE(shown());
  EXPECT_EQ(toast->getTag(), 5000);
  EXPECT_EQ(toast->getLocalZOrder(), 100);
  auto* label = dynamic_cast<engine::Label*>(toast->getNodeFromMap("contentLabel"));
  auto* band = dynamic_cast<engine::Scale9Sprite*>(toast->getNodeFromMap("outScale9"));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(label->getString(), "Not enough diamonds");
  EXPECT_EQ(label->getOutlineWidth(), PopUpDialog::kOutlineWidth);
  EXPECT_EQ(label->getColor(), engine::Color3B(255, 200, 0));
  // The band leaves one font size free on either side of the text.
  EXPECT_FLOAT_EQ(band->getPreferredSize().width,
                  label->getContentSize().width + 2 * label->getSystemFontSize());
  EXPECT_EQ(runningTimeline(), "tlInto");

  runSeconds(0.5f);  // in (0.2 s), then holding
  EXPECT_EQ(runningTimeline(), "");
  EXPECT_TRUE(shown());
  runSeconds(0.8f);  // the second of show time has passed: out
  EXPECT_EQ(runningTimeline(), "tlOut");
  // At 1.3 s the out timeline is still playing, so the callback waits for its end and not for the
  // end of the show time.
  EXPECT_EQ(done, 0);
  runSeconds(0.3f);
  EXPECT_FALSE(shown()) << "the toast leaves the scene once out of view";
  EXPECT_EQ(done, 1);
  // Runs on well past the end to catch a callback that fires twice.
  runSeconds(3.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(PopUpDialogTest, ASecondMessageReplacesTheFirstAtOnceAndOnlyItsCallbackRuns) {
  int firstDone = 0;
  int secondDone = 0;
  toast->showMessage("first", [&firstDone] { ++firstDone; });
  runSeconds(1.0f);
  toast->showMessage("second", [&secondDone] { ++secondDone; });
  EXPECT_EQ(runningTimeline(), "tlInto") << "the second plays from its start";
  EXPECT_EQ(dynamic_cast<engine::Label*>(toast->getNodeFromMap("contentLabel"))->getString(),
            "second");
  // This is 2.9 s after the first call, when the first message's own timer would have ended the
  // show; still being shown means that timer was dropped.
  runSeconds(1.9f);
  EXPECT_TRUE(shown()) << "the second keeps its own full time";
  runSeconds(0.6f);
  EXPECT_FALSE(shown());
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

TEST_F(PopUpDialogTest, BlockedTouchesStaySwallowedUntilTheOutTimelineEnds) {
  struct Case {
    bool blockTouches;
    bool releaseAtEnd;
    int whileShown;  // touches that reach below during the show
    int afterwards;  // after "tlOut" ended
  };
  // Two touches are made during a show, one right after the call and one at 1.1 s, so unblocked
  // gives 2 and blocked 0. The release flag makes no difference once the toast is off the scene.
  const Case cases[] = {{false, true, 2, 1}, {true, true, 0, 1}, {true, false, 0, 1}};
  int* below = countTouchesBelow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.blockTouches) + " " + std::to_string(c.releaseAtEnd));
    *below = 0;
    toast->showMessage("wait", {}, 1.0f, 0.0f, c.blockTouches, c.releaseAtEnd);
    // No frame has run since the call, so the blocking must already work when showMessage returns.
    touch();
    runSeconds(1.1f);
    touch();
    EXPECT_EQ(*below, c.whileShown);
    runSeconds(0.3f);
    ASSERT_FALSE(shown());
    *below = 0;
    touch();
    EXPECT_EQ(*below, c.afterwards) << "off the scene, the toast holds no touch";
  }
}

TEST_F(PopUpDialogTest, ADelayedMessageShowsAfterItsDelayUnlessReplacedOrTakenOff) {
  // Once on a scene and off it again, so that a held (paused) toast cannot hide a lost delay.
  toast->showMessage("earlier", {}, 0.1f);
  runSeconds(1.0f);
  ASSERT_FALSE(shown());

  int lateDone = 0;
  toast->showMessage(
      "late", [&lateDone] { ++lateDone; }, 1.0f, 0.5f);
  EXPECT_FALSE(shown());
  // 27 frames, then 6 more, lie on either side of the 30 frames of the delay.
  runSeconds(0.45f);
  EXPECT_FALSE(shown());
  runSeconds(0.1f);
  EXPECT_TRUE(shown()) << "the delay is over";
  EXPECT_EQ(toast->getText(), "late");
  runSeconds(2.0f);
  EXPECT_EQ(lateDone, 1);

  toast->showMessage(
      "replaced", [&lateDone] { ++lateDone; }, 1.0f, 0.5f);
  toast->showMessage("now", {}, 1.0f);
  EXPECT_TRUE(shown()) << "the immediate one shows at once";
  runSeconds(1.5f);
  EXPECT_FALSE(shown());
  // Together 3.5 s, far past the replaced message's delay of 0.5 s. Its callback must not run
  // either, which the count at the end confirms.
  runSeconds(2.0f);
  EXPECT_FALSE(shown()) << "the replaced one never comes back";
  EXPECT_EQ(toast->getText(), "now");

  toast->showMessage(
      "dropped", [&lateDone] { ++lateDone; }, 1.0f, 0.5f);
  // Taken off during the delay, the message loses both its show and its callback, so the count
  // stays at 1 from "late". The toast pointer is used again after this, here and in TearDown, so
  // destroy() has to leave the object alive.
  toast->destroy();
  runSeconds(2.0f);
  EXPECT_FALSE(shown());
  EXPECT_EQ(lateDone, 1);
}

TEST_F(PopUpDialogTest, AChangeOfSceneTakesTheToastAwayWithoutItsCallback) {
  int done = 0;
  toast->showMessage("leaving", [&done] { ++done; });
  runSeconds(0.5f);
  engine::Scene* next = engine::Scene::create();
  director->replaceScene(next);
  frame();
  runSeconds(3.0f);
  EXPECT_EQ(done, 0);
  EXPECT_NE(toast->getParent(), next);

  // Checked without a frame in between: the toast joins the scene running now, and its timeline
  // must play again although it left the old scene in the middle of a show.
  toast->showMessage("on the new scene", [&done] { ++done; });
  EXPECT_EQ(toast->getParent(), next);
  EXPECT_EQ(runningTimeline(), "tlInto");
  runSeconds(2.5f);
  // Exactly 1 is the second message's callback; a late one from "leaving" would make it 2.
  EXPECT_EQ(done, 1);
}

TEST_F(PopUpDialogTest, AnEmptyTextShowsNothingAndTakesTheShownMessageOff) {
  int firstDone = 0;
  int emptyDone = 0;
  toast->showMessage("first", [&firstDone] { ++firstDone; });
  runSeconds(0.5f);
  // Asks for touch blocking too, so that the touch further down shows the request is dropped along
  // with the empty message.
  toast->showMessage(
      "", [&emptyDone] { ++emptyDone; }, 2.0f, 0.0f, true);
  EXPECT_FALSE(shown()) << "the previous text is not shown again";
  EXPECT_EQ(emptyDone, 1) << "nothing to read: the caller goes on at once";
  int* below = countTouchesBelow();
  touch();
  EXPECT_EQ(*below, 1) << "no touch blocker without a toast";
  runSeconds(3.0f);
  EXPECT_EQ(firstDone, 0);
  EXPECT_FALSE(shown());
}

}  // namespace
