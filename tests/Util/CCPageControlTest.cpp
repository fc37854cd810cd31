// The paged view on a fixed clock: drags and taps as a table, over-drag, programmatic glides,
// initial pages, a second finger and a view without pages.
//
// The view is 400 x 200 at the scene's origin with three 200 x 200 pages: their centres lie at
// 200, 400 and 600, so page k rests with the container at 200 − centre(k) (0, −200, −400) and
// its neighbours show half on each side.
#include "Util/CCPageControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "Util/CCPageControlCallback.h"
#include "Util/GameClock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"

namespace {

using engine::Vec2;

// Keeps the page indices in the order they were reported, so a test can compare the whole history
// and not just the last call.
struct Recorder : CCPageControlCallback {
  void onPageClicked(CCPageControl*, int index, void*) override { clicked.push_back(index); }
  void onPageChanged(CCPageControl*, int index, void*) override { changed.push_back(index); }
  void onPageStartChanged(CCPageControl*, void*) override { ++starts; }
  void onPagePositionChanged(CCPageControl*, engine::Node*, float, void*) override { ++positions; }
  std::vector<int> clicked, changed;
  int starts = 0;
  int positions = 0;
};

class CCPageControlTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // With the clock fixed, time passes only through run(), so a glide's position after a given
    // number of frames is the same on each run.
    GameClock::setFixedMillis(5000000);
    control = show(CCPageControl::make());
    control->setContentSize(engine::Size(400, 200), 1, 1);
    control->setCallback(&recorder, nullptr);
  }
  // The fixed clock is global and would otherwise stay in force for later tests.
  void TearDown() override { GameClock::useSystemClock(); }

  void addPages(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Node* page = engine::Node::create();
      page->setContentSize(engine::Size(200, 200));
      control->addPage(page);
    }
  }
  // Frames of 100 ms on the game clock.
  void run(int millis) {
    // The clock moves before the frame, so the frame already sees the new time. A length that is
    // no multiple of 100 is rounded up to the next whole frame.
    for (int passed = 0; passed < millis; passed += 100) {
      GameClock::advanceMillis(100);
      frame(0.1f);
    }
  }
  // Two seconds outlast the longest glide the tests ask for, which is one second.
  void settle() { run(2000); }
  // The whole gesture happens between two frames, with no time passing on the clock. Equal start
  // and end make it a tap.
  void drag(float fromX, float toX, int finger = 0) {
    engine::EventDispatcher* touches = director->getEventDispatcher();
    touches->dispatchTouchBegan(finger, Vec2(fromX, 100));
    touches->dispatchTouchMoved(finger, Vec2(toX, 100));
    touches->dispatchTouchEnded(finger, Vec2(toX, 100));
  }
  float offset() const { return control->getContainer()->getPositionX(); }

  CCPageControl* control = nullptr;
  Recorder recorder;
};

// With page 1 at rest, page 0 covers x from -100 to 100 of the view and page 2 from 300 to 500, so
// the taps at 50 and 350 hit the neighbours while the drags from 200 start on page 1. A move of 5
// counts as a click, 15 glides back and 20 turns the page.
TEST_F(CCPageControlTest, AReleaseGlidesByTheDragAndTheTouchedPage) {
  struct Case {
    const char* what;
    float from, to;
    int page;      // the page the view comes to rest on
    float offset;  // the container's resting offset (a click leaves the drag in place)
    bool clicked, started;
  };
  const Case cases[] = {
      {"a 15-point drag glides back", 200, 185, 1, -200, false, false},
      {"a drag under 10 points is a click", 200, 195, 1, -205, true, false},
      {"20 points leftwards reach the right neighbour", 200, 180, 2, -400, false, true},
      {"20 points rightwards reach the left neighbour", 200, 220, 0, 0, false, true},
      {"a tap on the left neighbour glides to it", 50, 50, 0, 0, false, false},
      {"a tap on the right neighbour glides to it", 350, 350, 2, -400, false, false},
  };
  addPages(3);
  for (const Case& c : cases) {
    // Puts the container back to -200, as the click case leaves it at -205. The recorder is
    // emptied afterwards, so reports caused by this call don't count; it is assigned in place
    // because the control keeps using the same object.
    control->setInitialPage(1);
    recorder = Recorder();
    drag(c.from, c.to);
    settle();
    EXPECT_FLOAT_EQ(offset(), c.offset) << c.what;
    EXPECT_EQ(control->getBestIndex(), c.page) << c.what;
    EXPECT_EQ(recorder.clicked, c.clicked ? std::vector<int>{1} : std::vector<int>{}) << c.what;
    EXPECT_EQ(recorder.starts, c.started ? 1 : 0) << c.what;
    // A glide reports the page it ends on even when that is the page it started from; only the
    // click reports no change.
    EXPECT_EQ(recorder.changed, c.clicked ? std::vector<int>{} : std::vector<int>{c.page})
        << c.what;
  }
}

TEST_F(CCPageControlTest, OverDragStopsAtHalfAView) {
  addPages(3);
  control->setInitialPage(0);
  engine::EventDispatcher* touches = director->getEventDispatcher();
  touches->dispatchTouchBegan(0, Vec2(100, 100));
  touches->dispatchTouchMoved(0, Vec2(390, 100));
  // The finger moved 290 to the right, but the container stops at 200, half the view's width of
  // 400.
  EXPECT_FLOAT_EQ(offset(), 200.0f);
  touches->dispatchTouchMoved(0, Vec2(10, 100));
  touches->dispatchTouchMoved(0, Vec2(-600, 100));
  // The finger is now 700 left of its start, yet the container stops at -600, which is 200 beyond
  // the last page's resting offset of -400.
  EXPECT_FLOAT_EQ(offset(), 200.0f - 800.0f);  // the last centre plus half the view
  touches->dispatchTouchEnded(0, Vec2(-600, 100));
  settle();
  // Released beyond the row's end, the view comes back to the last page.
  EXPECT_EQ(control->getBestIndex(), 2);
}

TEST_F(CCPageControlTest, GotoPageLandsAtOnceForShortGlidesAndEarlyForLongOnes) {
  addPages(3);
  control->setInitialPage(0);
  control->gotoPage(2, true, 0.2f);
  run(100);
  // Halfway through the 0.2 s the container is already in place, but the change is reported only
  // with the next frame.
  EXPECT_FLOAT_EQ(offset(), -400.0f);
  EXPECT_TRUE(recorder.changed.empty());
  run(100);
  EXPECT_EQ(recorder.changed, std::vector<int>{2});

  control->gotoPage(0, true, 1.0f);
  // After 600 ms of the one-second glide the container is still between the pages; at 700 ms it is
  // exactly in place, and by 800 ms the change has been reported.
  run(600);
  EXPECT_LT(offset(), 0.0f);
  EXPECT_GT(offset(), -400.0f);
  run(100);
  EXPECT_FLOAT_EQ(offset(), 0.0f);
  run(100);
  EXPECT_EQ(recorder.changed, (std::vector<int>{2, 0}));

  control->gotoPage(1, false, 0);
  // Without animation both the move and the report happen inside the call, so no frame is run
  // before the checks.
  EXPECT_FLOAT_EQ(offset(), -200.0f);
  EXPECT_EQ(recorder.changed, (std::vector<int>{2, 0, 1}));
}

TEST_F(CCPageControlTest, InitialPagesOutsideTheRowChangeNothing) {
  addPages(3);
  control->setInitialPage(1);
  // One past the last page and one before the first; both must leave page 1 and its offset as they
  // were.
  for (int index : {3, -1}) {
    control->setInitialPage(index);
    EXPECT_EQ(control->getCurrentPage(), 1) << index;
    EXPECT_FLOAT_EQ(offset(), -200.0f) << index;
  }
}

TEST_F(CCPageControlTest, ASecondFingerNeitherStartsNorMovesADrag) {
  addPages(3);
  control->setInitialPage(1);
  // The same 100-point drag with finger 0 would turn the page, since 20 points are enough.
  drag(200, 100, 1);
  settle();
  EXPECT_FLOAT_EQ(offset(), -200.0f);
  EXPECT_TRUE(recorder.changed.empty());
  EXPECT_TRUE(recorder.clicked.empty());
}

TEST_F(CCPageControlTest, WithoutPagesQueriesAnswerNoneAndTouchesDoNothing) {
  EXPECT_EQ(control->getLeftIndex(), -1);
  EXPECT_EQ(control->getRightIndex(), -1);
  EXPECT_EQ(control->getBestIndex(), -1);
  EXPECT_EQ(control->getVisibleFirstIndex(), -1);
  EXPECT_EQ(control->getVisibleLastIndex(), -1);
  EXPECT_EQ(control->getPageByIndex(0), nullptr);
  drag(200, 100);
  // A glide to a page that doesn't exist must not start, or the control would still count as
  // scrolling below.
  control->gotoPage(0, true, 1.0f);
  settle();
  EXPECT_FALSE(control->isScrolling());
  EXPECT_FLOAT_EQ(offset(), 0.0f);
  EXPECT_TRUE(recorder.changed.empty());
}

// On page 0 the view shows the stretch from 0 to 400 of the container: page 1, from 300 to 500, is
// half in it and page 2 begins at 500. On page 1 the stretch is 200 to 600 and touches all three.
TEST_F(CCPageControlTest, TheVisiblePagesAreThoseOverlappingTheView) {
  addPages(3);
  struct Case {
    int page;
    int first, last;
  };
  // At rest on page k its neighbours show half each; the row ends show none beyond them.
  for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{2, 1, 2}}) {
    control->setInitialPage(c.page);
    EXPECT_EQ(control->getVisibleFirstIndex(), c.first) << c.page;
    EXPECT_EQ(control->getVisibleLastIndex(), c.last) << c.page;
    // For page 0 this gives -1, the same answer as for having no left neighbour.
    EXPECT_EQ(control->getLeftIndex(), c.page - 1) << c.page;
    EXPECT_EQ(control->getBestIndex(), c.page) << c.page;
  }
}

TEST_F(CCPageControlTest, TheLayoutStacksPagesWithTheirSpacing) {
  addPages(3);
  // Each step becomes 200 + 10, so the centres move to 200, 410 and 620. The layout is redone
  // inside the call, without a frame.
  control->setPageSpacing(10);
  EXPECT_FLOAT_EQ(control->getPageByIndex(1)->getPositionX(), 410.0f);
  EXPECT_FLOAT_EQ(control->getPageCenterX(2), 620.0f);
  EXPECT_FLOAT_EQ(control->getPageByIndex(2)->getPositionY(), 100.0f);
  control->setVertical(true);
  // Stacked vertically, the first centre lies at half the view's height, 100, and the next one 210
  // further; across the row the pages sit at half the width, 200.
  EXPECT_FLOAT_EQ(control->getPageByIndex(1)->getPositionY(), 310.0f);
  EXPECT_FLOAT_EQ(control->getPageByIndex(1)->getPositionX(), 200.0f);
}

}  // namespace
