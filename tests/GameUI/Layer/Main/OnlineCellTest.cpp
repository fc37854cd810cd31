// The lobby's timed cell: the online steps (claimable at once when reached, hidden once all are
// claimed, unchanged by a refused claim), the world boss at its start second, and the video
// button's 600 s pause with the refused and the failed video.
#include "GameUI/Layer/Main/OnlineCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerOlDao.h"
#include "Dao/WorldBossDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

// The first online step of the sample package needs 300 s.
constexpr int kFirstStepSeconds = 300;

// Each test shows one OnlineCell of a given type on a running scene and moves time forward only by
// changing what the cell reads: the seconds passed in, the fixed clock, or a stored value. The
// tests then compare the name of the running timeline, the badge, the visibility and the click
// guard. The cell must be shown before the other helpers are used, because they all work on the
// one held in the fixture.
class OnlineCellTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    JniService::registerNatives();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 4, 9) * 1000);
  }
  // The video flag and the net time live in singletons that outlast the test, so they are put back
  // for the next one.
  void TearDown() override {
    JniService::setTodayVideoOver(false);
    UiService::getInstance()->setNetMillis(0);
    RunningScene::TearDown();
  }

  // Failure is reported with EXPECT because ASSERT cannot be used in a function that returns a
  // value; callers assert on the returned pointer instead. The fixture keeps the reference, so the
  // pointer is only borrowed.
  OnlineCell* showCell(EM_ONLINECELL_TYPE type) {
    cell_ = OnlineCell::createInstance(type);
    EXPECT_NE(cell_, nullptr);
    if (cell_)
      show(cell_.get());
    return cell_.get();
  }
  std::string timeline() const {
    engine::CCBAnimationManager* timelines = cell_->getCCBAnimationManager();
    return timelines ? timelines->getRunningSequenceName() : "<none>";
  }
  // A missing control or badge counts as not shown, so false does not tell an absent badge from a
  // hidden one.
  bool badgeShown() const {
    engine::Node* control = cell_->getNodeFromMap("onlineControl");
    engine::Node* badge = control ? control->getChildByTag(OnlineCell::kBadgeTag) : nullptr;
    return badge && badge->isVisible();
  }
  // Calls the handler directly, without touch dispatch, so the control's own enabled state plays
  // no part.
  void tapCell() { cell_->onOnline(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  // The leading zero lets an empty stored value parse as 0 instead of throwing; it does not change
  // a stored number, since the parse is decimal.
  static int64_t videoTime() {
    return std::stoll("0" + DictionaryDao::getInstance()->findStringValue("shop_play_time"));
  }

  // As a member, the zone is in force before SetUp computes the local time, and it outlives the
  // cell declared after it.
  testing_support::ScopedTimeZone zone{"UTC0"};
  engine::RefPtr<OnlineCell> cell_;
};

TEST_F(OnlineCellTest, AStepReachedIsClaimableAtOnceAndAStepShortOfItCountsDown) {
  PlayerOlDao::getInstance()->initOnLineTime();
  ASSERT_NE(showCell(ONLINECELL_ONLINE), nullptr);
  cell_->initOnline(kFirstStepSeconds - 1);
  EXPECT_FALSE(cell_->isClaimable());
  EXPECT_EQ(timeline(), "TL1");
  EXPECT_FALSE(badgeShown());

  // One second more on the same cell, with no frame in between: reaching 300 s exactly is enough.
  cell_->initOnline(kFirstStepSeconds);
  EXPECT_TRUE(cell_->isClaimable());
  EXPECT_EQ(cell_->getStep(), 1);
  EXPECT_EQ(timeline(), "TL2");
  EXPECT_TRUE(badgeShown());
}

TEST_F(OnlineCellTest, AClaimPaysTheStepAndARefusedOneChangesNothing) {
  PlayerOlDao::getInstance()->initOnLineTime();
  ASSERT_NE(showCell(ONLINECELL_ONLINE), nullptr);
  cell_->initOnline(kFirstStepSeconds);
  // The step's row claimed behind the cell's back: the Dao refuses the claim.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE PlayerOnLine SET isget = 1 WHERE getIdx = 1", false, false, false));
  // The cell became claimable before the row changed, so this tap gets as far as the Dao and must
  // leave step, state and badge as they were.
  tapCell();
  EXPECT_TRUE(cell_->isClaimable());
  EXPECT_EQ(cell_->getStep(), 1);
  EXPECT_TRUE(badgeShown());

  // Freeing the row is all it takes for the same tap to succeed, without setting the cell up
  // again.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE PlayerOnLine SET isget = 0 WHERE getIdx = 1", false, false, false));
  tapCell();
  EXPECT_FALSE(cell_->isClaimable());
  EXPECT_TRUE(cell_->isVisible());
  EXPECT_EQ(timeline(), "TL1") << "the next step counts";
}

TEST_F(OnlineCellTest, HidesOnceEveryStepOfTheDayIsClaimed) {
  PlayerOlDao::getInstance()->initOnLineTime();
  ASSERT_NE(showCell(ONLINECELL_ONLINE), nullptr);
  ASSERT_TRUE(cell_->isVisible());
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("UPDATE PlayerOnLine SET isget = 1", false,
                                                      false, false));
  // Zero seconds online reach no step, so hiding can only come from the claimed rows.
  cell_->initOnline(0);
  EXPECT_FALSE(cell_->isVisible());
}

TEST_F(OnlineCellTest, TheWorldBossAtItsStartSecondIsOpen) {
  // The start is counted in seconds from local midnight: a value of 43200 would put the clock
  // below at 12:00.
  const int start = WorldBossDao::getInstance()->getWorldBossStartTime();
  GameClock::setFixedMillis((testing_support::localSeconds(2026, 3, 4, 0) + start) * 1000);
  ASSERT_NE(showCell(ONLINECELL_WORLD_BOSS), nullptr);
  EXPECT_EQ(cell_->getCountdown(), 0);
  EXPECT_EQ(timeline(), "TL4");

  GameClock::setFixedMillis((testing_support::localSeconds(2026, 3, 4, 0) + start - 5) * 1000);
  // The clock is fixed, so the cell is set up again to take in the new time, 5 s before the start.
  cell_->initWorldBoss();
  EXPECT_EQ(cell_->getCountdown(), 5);
  EXPECT_EQ(timeline(), "TL3");
}

// The video button: shown with no video yet; after a video hidden for 599 s, shown at 600 s.
TEST_F(OnlineCellTest, TheVideoButtonRestsFor600SecondsAfterAVideo) {
  ASSERT_NE(showCell(ONLINECELL_VIDEO), nullptr);
  EXPECT_TRUE(cell_->isVisible()) << "no video yet";
  // Net time and fixed clock get the same value, so the ages below hold whichever of the two is
  // read.
  UiService::getInstance()->setNetMillis(GameClock::currentMillis());
  const int64_t now = GameClock::currentMillis() / 1000;
  const struct {
    int secondsAgo;
    bool shown;
  } cases[] = {{599, false}, {600, true}};
  // The order matters: 599 s hides the button first, so 600 s proves that it comes back.
  for (const auto& c : cases) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(now - c.secondsAgo, "shop_play_time", true));
    cell_->updateVideoTime(0);
    EXPECT_EQ(cell_->isVisible(), c.shown) << c.secondsAgo << " s after the video";
  }
}

TEST_F(OnlineCellTest, ARefusedOrFailedVideoClearsTheGuardAndKeepsTheButton) {
  ASSERT_NE(showCell(ONLINECELL_VIDEO), nullptr);
  ASSERT_TRUE(cell_->isVisible());
  // Refused: the platform asks nothing and no answer comes.
  JniService::setTodayVideoOver(true);
  tapCell();
  // With no answer to come, the guard has to be clear as soon as the tap returns, or the button
  // would stay dead.
  EXPECT_FALSE(cell_->isClickGuarded());
  EXPECT_EQ(videoTime(), 0);
  JniService::setTodayVideoOver(false);

  // Failed: the Java side answers that the video was not watched.
  tapCell();
  EXPECT_TRUE(cell_->isClickGuarded()) << "the video plays";
  // Delivery by name relies on the natives registered in SetUp.
  ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {false}));
  frame();
  EXPECT_FALSE(cell_->isClickGuarded());
  EXPECT_EQ(videoTime(), 0) << "a failed video does not start the pause";
  cell_->updateVideoTime(0);
  EXPECT_TRUE(cell_->isVisible());

  // Watched: 20 diamonds and the pause starts.
  tapCell();
  ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {true}));
  frame();
  EXPECT_FALSE(cell_->isClickGuarded());
  // The pause is stored in whole seconds, so the clock's milliseconds are divided by 1000.
  EXPECT_EQ(videoTime(), GameClock::currentMillis() / 1000);
}

}  // namespace
