// The cool-down cover of an item button: its count-down and radial progress, the touches it
// blocks only while cooling, a restart from full, its pause, and a cover without a cool-down.
#include "GameUI/Layer/Battle/CDLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/support/RunningScene.h"

namespace {

// A 120 x 120 picture of the package.
constexpr const char* kPicture = "ui/battle-controls/rock_bg.png";
// Where the cover stands: its centre, in the scene.
const engine::Vec2 kAt(400.0f, 240.0f);

// The fixture stands the cover over a touch listener that counts what reaches it, so a touch the
// cover blocks shows as a count that does not rise. Time moves only by the frames a test asks for,
// at 60 to the second, so each expected text and percentage can be worked out from the number of
// frames run.
class CDLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++touchesBelow;
      return true;
    };
    // Priority 1 has the cover asked first: a touch it swallows must never come to this listener,
    // or `touchPasses` could not tell blocked from passed.
    input()->addEventListenerWithFixedPriority(below.get(), 1);
  }
  // The listener's callback holds `this`, so it has to leave the dispatcher before the fixture is
  // destroyed.
  void TearDown() override { input()->removeEventListener(below.get()); }

  // A cover of that total on the scene, counting its finished callbacks.
  CDLayer* cover(int totalMillis, bool timeMode = false) {
    layer = CDLayer::create(
        kPicture, totalMillis, [this] { ++finished; }, timeMode);
    // ASSERT_NE cannot stand here: on failure it returns without a value, and this function
    // returns a pointer.
    EXPECT_NE(layer, nullptr);
    layer->setPosition(kAt);
    show(layer.get());
    frame();
    return layer.get();
  }
  engine::EventDispatcher* input() { return director->getEventDispatcher(); }
  // Whether a touch at the point reaches the control below the cover.
  bool touchPasses(const engine::Vec2& point) {
    const int before = touchesBelow;
    // The touch is begun and ended in one call, so none stays open and the same id can serve the
    // next call.
    input()->dispatchTouchBegan(9, point);
    input()->dispatchTouchEnded(9, point);
    return touchesBelow > before;
  }
  std::string shown() const { return layer->getTimeLabel()->getString(); }
  // Frames for that many seconds.
  void runFor(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::RefPtr<CDLayer> layer;
  engine::RefPtr<engine::EventListenerTouchOneByOne> below;
  int touchesBelow = 0;
  int finished = 0;
};

TEST_F(CDLayerTest, IsAGreyCoverOfThePictureWithAnEmptyReverseRadialProgress) {
  cover(3000);
  EXPECT_EQ(layer->getContentSize(), engine::Size(120.0f, 120.0f));
  EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(layer->getCover()->getColor(), CDLayer::kCoverTint);
  ASSERT_NE(layer->getProgress(), nullptr);
  EXPECT_EQ(layer->getProgress()->getType(), engine::ProgressTimer::Type::RADIAL);
  EXPECT_TRUE(layer->getProgress()->isReverseDirection());
  EXPECT_FLOAT_EQ(layer->getProgress()->getPercentage(), 0.0f);
  EXPECT_FALSE(layer->getTimeLabel()->isVisible());
  EXPECT_FLOAT_EQ(layer->getTimeLabel()->getSystemFontSize(), 60.0f) << "half the width";
  EXPECT_FALSE(layer->isCooling());
}

TEST_F(CDLayerTest, ACoolDownOf800MsShowsTenthsAndEndsWithTheCallback) {
  cover(800);
  layer->useSkill();
  frame();
  EXPECT_TRUE(layer->getTimeLabel()->isVisible());
  EXPECT_EQ(shown(), "0.8");
  // One frame is 1/60 of 0.8 s, about 2.1 percent, so a tolerance of 3 lets the value be one frame
  // off but not two.
  EXPECT_NEAR(layer->getProgress()->getPercentage(), 100.0f, 3.0f);
  runFor(0.3f);
  EXPECT_EQ(shown(), "0.5") << "counts down in tenths";
  // 0.3 s are 18 frames; with the one before, 19 have run, about 0.32 s, which leaves 0.48 s of
  // 0.8, or 60 percent.
  EXPECT_NEAR(layer->getProgress()->getPercentage(), 100.0f * 0.48f / 0.8f, 3.0f);
  EXPECT_EQ(finished, 0);
  // These 36 frames bring the run to about 0.92 s, past the end at 0.8 s.
  runFor(0.6f);
  EXPECT_FALSE(layer->getTimeLabel()->isVisible());
  EXPECT_FLOAT_EQ(layer->getProgress()->getPercentage(), 0.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(layer->isCooling());
}

// Each case: the total, the time mode, and the text shown once the cool-down has started.
struct FormatCase {
  const char* name;
  int totalMillis;
  bool timeMode;
  const char* firstText;
};

class CDLayerFormatTest : public CDLayerTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CDLayerFormatTest, ShowsTheSecondsLeftInItsFormat) {
  cover(GetParam().totalMillis, GetParam().timeMode);
  layer->useSkill();
  frame();
  EXPECT_EQ(shown(), GetParam().firstText);
}

// One frame after the start a little less than the total is left. About 2.98 s still reads 3,
// while about 119.98 s reads 01:59, so the time mode drops the begun second and the plain format
// does not. The 1000 ms case is the border at which tenths are still shown.
INSTANTIATE_TEST_SUITE_P(Formats, CDLayerFormatTest,
                         ::testing::Values(FormatCase{"WholeSecondsAboveOne", 3000, false, "3"},
                                           FormatCase{"OneDecimalUpToOne", 1000, false, "1.0"},
                                           FormatCase{"MinutesInTimeMode", 120000, true, "01:59"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return info.param.name;
                         });

TEST_F(CDLayerTest, TouchesOnTheCoverAreBlockedOnlyWhileItCools) {
  cover(1000);
  EXPECT_TRUE(touchPasses(kAt)) << "at rest";
  layer->useSkill();
  frame();
  EXPECT_FALSE(touchPasses(kAt)) << "cooling: the button below takes no press";
  // The cover is 120 wide and centred on `kAt`, so it reaches 60 each way: an offset of 60 is its
  // very edge and still blocked, 62 is just outside.
  EXPECT_FALSE(touchPasses(kAt + engine::Vec2(60.0f, 60.0f))) << "the far corner is on it";
  EXPECT_TRUE(touchPasses(kAt + engine::Vec2(62.0f, 0.0f))) << "beside the cover";
  runFor(1.1f);
  EXPECT_TRUE(touchPasses(kAt)) << "the cool-down is over";
}

TEST_F(CDLayerTest, UsingItWhileItCoolsStartsAgainFromFull) {
  cover(3000);
  layer->useSkill();
  runFor(1.5f);
  EXPECT_EQ(shown(), "2");
  layer->useSkill();
  frame();
  EXPECT_EQ(shown(), "3");
  EXPECT_NEAR(layer->getProgress()->getPercentage(), 100.0f, 3.0f);
  // With these 120 frames the first cool-down would be about 3.5 s old, past its 3 s, so a
  // callback left over from it would show in the next check.
  runFor(2.0f);
  EXPECT_EQ(finished, 0) << "the first cool-down's end does not come";
  // The second cool-down is now about 3.1 s old and has ended; a count of exactly 1 proves that
  // the restart replaced the first one.
  runFor(1.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CDLayerTest, APausedCountDownStandsAndStillBlocks) {
  cover(2000);
  layer->useSkill();
  runFor(0.5f);
  layer->pause();
  const std::string text = shown();
  const float percent = layer->getProgress()->getPercentage();
  // 3 s are longer than the whole cool-down, so a pause that failed to hold would have finished it
  // here.
  runFor(3.0f);
  EXPECT_EQ(shown(), text);
  EXPECT_FLOAT_EQ(layer->getProgress()->getPercentage(), percent);
  EXPECT_FALSE(touchPasses(kAt)) << "the touches are left alone by a pause";
  EXPECT_EQ(finished, 0);
  layer->resume();
  // About 1.5 s were left at the pause. These 96 frames are enough for that but not for a full 2
  // s, so the count-down must go on from where it stood.
  runFor(1.6f);
  EXPECT_EQ(finished, 1);
}

// A cover of total 0 has no cool-down: no text, no block, and `useSkill` calls back with the
// next frame.
TEST_F(CDLayerTest, ATotalOfZeroShowsNothingBlocksNothingAndCallsBackNextFrame) {
  cover(0);
  layer->useSkill();
  EXPECT_FALSE(layer->getTimeLabel()->isVisible());
  EXPECT_FALSE(layer->isCooling());
  EXPECT_TRUE(touchPasses(kAt));
  // The callback is not made from inside `useSkill`, even with nothing to wait for; a caller can
  // finish its own work first.
  EXPECT_EQ(finished, 0);
  frame();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(layer->getTimeLabel()->isVisible());
  frames(10);
  EXPECT_EQ(finished, 1) << "once";
}

}  // namespace
