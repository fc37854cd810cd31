// The returning-player dialog on the sample programme: the time away in days and hours, the
// tabs and their pages (an empty one for a tab without tasks), the online steps one after the
// other (a claimable step holds back the next, a covered one turns claimable on the first tick,
// a claim restarts the clock), the task rows there are (the PVP row without its go button while
// the arena is closed, the final reward only for a last task of type 6) and the boss go-to's
// stage.
#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/ReturnTask/ReturnDialog.h"
#include "GameUI/Layer/ReturnTask/ReturnOnline.h"
#include "GameUI/Layer/ReturnTask/ReturnReward.h"
#include "GameUI/Layer/ReturnTask/ReturnTask.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace {

// Tests the returning-player dialog with the clock fixed, so that countdowns and time differences
// give exact texts. Two rule tests feed static functions from tables of numbers; the others open
// the dialog on a running scene over the config and save tables. Their order matters:
// `threeOnlineSteps` changes the config, `comeBack` opens the programme and creates the player's
// rows, `setRow` or a DELETE adjusts those rows, and only then does `openDialog` show them. A test
// that changes rows under an open dialog calls `loadUI` again and fetches the page anew.
constexpr int kEnglish = 2;
// Counted in seconds, while the fixed clock takes milliseconds. The product 1767225600000 does not
// fit in 32 bits, hence the 64-bit type.
constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC
using Event = engine::Control::EventType;
using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;

TEST(ReturnRewardRuleTest, TheTimeAwayShowsWholeDaysAndTheHoursLeft) {
  struct Case {
    long long seconds;
    int days;
    int hours;
  };
  // Parts of an hour are dropped, never rounded up: 86399 seconds are 23 hours, one second short
  // of a day. 90060 is 86400 + 3600 + 60, so one day and one hour, with the minute lost.
  for (const Case c : {Case{0, 0, 0}, Case{3599, 0, 0}, Case{86399, 0, 23}, Case{90060, 1, 1},
                       Case{3 * 86400 + 7 * 3600 + 59, 3, 7}}) {
    SCOPED_TRACE(c.seconds);
    // Starting at -1 makes an output that was never written fail even where 0 is expected.
    int days = -1;
    int hours = -1;
    ReturnReward::daysAndHours(c.seconds, days, hours);
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(hours, c.hours);
  }
}

TEST(ReturnDialogRuleTest, TheBossGoToPointsAtTheLastStageReached) {
  struct Case {
    int chapter;
    int opened;
    bool points;
    int pointed;
  };
  for (const Case c : {Case{3, 5, true, 3}, Case{3, 2, true, 2}, Case{2, 4, true, 1},
                       Case{1, 5, true, 1}, Case{1, 3, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.opened));
    int pointed = 0;
    EXPECT_EQ(ReturnDialog::bossStage(c.chapter, c.opened, pointed), c.points);
    // The stage is compared only when the function reports one, so the last number of the {1, 3,
    // false, 1} case is not used.
    if (c.points) {
      EXPECT_EQ(pointed, c.pointed);
    }
  }
}

class ReturnScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    // The base sets up the running scene first; everything below adds to it.
    RunningScene::SetUp();
    // The writable copy of the resources is listed ahead of the packaged one, so a file present in
    // both is looked up there first.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    // Pins the language, because a test below compares a translated button text with "Done".
    LanguageService::getInstance()->setLanguage(kEnglish);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    GameClock::setFixedMillis(kNow * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }

  // Opens the sample programme: the player was last seen a trigger's time ago.
  static void comeBack() {
    const int trigger = DictionaryDao::getInstance()->findInfoIntValue("returnTriggerTime");
    // The player has been away for exactly the trigger time, the shortest absence the test expects
    // to open the programme.
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(kNow - trigger, "return_time", true));
    PlayerReturnTaskDao::getInstance()->checkReturnTaskOpen(kNow);
    // Without rows, the later UPDATE and DELETE statements would match nothing and raise no error,
    // so their absence has to stop the helper here.
    ASSERT_GT(saveInt("SELECT count(*) FROM PlayerReturnTask"), 0);
  }
  // Tab 2 as the design lays it out: three online steps of 1, 2 and 3 hours.
  static void threeOnlineSteps() {
    // Targets are in seconds: 3600, 7200 and 10800 appear as countdowns from one, two and three
    // hours. The tests call this before `comeBack`, so the programme opens on these steps.
    runConfig("UPDATE ReturnTaskInfo SET type = 2, target = 3600 WHERE id = 3");
    runConfig("UPDATE ReturnTaskInfo SET type = 2, target = 7200 WHERE id = 4");
    runConfig("UPDATE ReturnTaskInfo SET type = 2, target = 10800 WHERE id = 5");
  }
  static void setRow(int taskId, int num, int state) {
    // Writes straight to the save, past the game's own task logic. In these tests state 0 is
    // unfinished, 1 claimable and 2 claimed.
    runSave("UPDATE PlayerReturnTask SET num = " + std::to_string(num) + ", state = " +
            std::to_string(state) + " WHERE returnTaskInfo_id = " + std::to_string(taskId));
  }

  // Adds the dialog as an overlay through the scene manager and runs one frame so that its page
  // gets a first update. A second call replaces the reference held in `dialog_`.
  ReturnDialog* openDialog(int tab) {
    dialog_ = ReturnDialog::createInstance(tab);
    EXPECT_NE(dialog_, nullptr);
    if (dialog_)
      SceneManager::getInstance()->addNodeToScene(ReturnDialog::kOverlayName, dialog_.get(),
                                                  engine::Vec2(0, 0));
    frame();
    return dialog_.get();
  }
  template <typename Page>
  Page* page() const {
    // Null both when the tab has no page and when the page is of another type, so a non-null
    // result also proves which screen is shown.
    return dynamic_cast<Page*>(dialog_->getPage());
  }
  static std::string text(CCBLayer* screen, const std::string& member) {
    auto* label = dynamic_cast<engine::Label*>(screen->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  static engine::ControlButton* button(CCBLayer* screen, const std::string& member) {
    return dynamic_cast<engine::ControlButton*>(screen->getNodeFromMap(member));
  }

  // Keeps the dialog alive after it leaves the scene, so a test can still ask for its parent once
  // it has closed.
  engine::RefPtr<ReturnDialog> dialog_;
};

TEST_F(ReturnScreensTest, EachTabShowsItsPageAndATabWithoutTasksAnEmptyOne) {
  comeBack();
  // 90060 seconds are one day, one hour and one minute, which gives the "1" in both labels below.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(90060, "lost_time", true));
  ASSERT_NE(openDialog(1), nullptr);
  for (int tab = 1; tab <= 3; ++tab) {
    ASSERT_NE(dialog_->getTab(tab), nullptr);
    EXPECT_EQ(dialog_->getTab(tab)->getReturnIndex(), tab);
  }
  auto* gift = page<ReturnReward>();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(text(gift, "dayLabel"), "1");
  EXPECT_EQ(text(gift, "timeLabel"), "1");

  dialog_->loadUI(2, false);
  EXPECT_NE(page<ReturnOnline>(), nullptr);
  dialog_->loadUI(3, false);
  EXPECT_NE(page<ReturnTask>(), nullptr);

  // Rows 3, 4 and 5 are the tasks of tab 2. With them gone, loading the tab must clear the page of
  // tab 3 instead of leaving it up, and still mark tab 2 as selected by disabling its button.
  runSave("DELETE FROM PlayerReturnTask WHERE returnTaskInfo_id IN (3, 4, 5)");
  dialog_->loadUI(2, false);
  EXPECT_EQ(dialog_->getPage(), nullptr);
  EXPECT_FALSE(button(dialog_->getTab(2), "clickControl")->isEnabled()) << "still selected";
  EXPECT_TRUE(button(dialog_->getTab(3), "clickControl")->isEnabled());
}

TEST_F(ReturnScreensTest, OnlineStepsRunOneAfterTheOtherAndAClaimRestartsTheClock) {
  threeOnlineSteps();
  comeBack();
  ASSERT_NE(openDialog(2), nullptr);
  auto* online = page<ReturnOnline>();
  ASSERT_NE(online, nullptr);
  EXPECT_EQ(text(online, "timeLabel1"), "01:00:00") << "the first step counts down";
  EXPECT_EQ(text(online, "timeLabel2"), "") << "the later steps wait";

  // The first step claimable: it holds the others back.
  setRow(3, 3600, 1);
  dialog_->loadUI(2, false);
  // Loading the tab again sets up its page anew, so the earlier pointer is not reused.
  online = page<ReturnOnline>();
  // Gives the page time to tick, so an empty second label means that the step is held back and not
  // merely that it has not been updated yet.
  frames(61);
  EXPECT_TRUE(button(online, "receiveControl1")->isEnabled());
  EXPECT_EQ(text(online, "timeLabel2"), "");

  // Claimed, the second step counts from the claim.
  GameClock::setFixedMillis((kNow + 50) * 1000);
  online->onReceive(button(online, "receiveControl1"), Event::TOUCH_UP_INSIDE);
  EXPECT_EQ(saveInt("SELECT state FROM PlayerReturnTask WHERE returnTaskInfo_id = 3"), 2);
  EXPECT_FALSE(button(online, "receiveControl1")->isEnabled());
  // Calls the tick directly instead of running frames until the next one.
  online->timer();
  EXPECT_EQ(text(online, "timeLabel2"), "02:00:00");
}

TEST_F(ReturnScreensTest, AStepAlreadyCoveredTurnsClaimableOnTheFirstTick) {
  threeOnlineSteps();
  comeBack();
  setRow(2, 1800, 2);  // tab 1's online step is done: the Dao credits tab 2's first step
  // The progress already equals the 3600-second target but the state still says unfinished, which
  // is the combination the first tick has to settle.
  setRow(3, 3600, 0);
  GameClock::setFixedMillis((kNow + 1) * 1000);
  ASSERT_NE(openDialog(2), nullptr);
  auto* online = page<ReturnOnline>();
  ASSERT_NE(online, nullptr);
  // Nothing was claimed or clicked: opening the dialog and its one frame must have moved the saved
  // state from 0 to 1.
  EXPECT_EQ(saveInt("SELECT state FROM PlayerReturnTask WHERE returnTaskInfo_id = 3"), 1);
  EXPECT_TRUE(button(online, "receiveControl1")->isEnabled());
}

TEST_F(ReturnScreensTest, TheSampleTabTwoShowsItsRowsAndNothingPastThem) {
  comeBack();
  // Leaves tab 2 with two rows for a page that has three places, so the third one must be hidden.
  runSave("DELETE FROM PlayerReturnTask WHERE returnTaskInfo_id = 5");
  ASSERT_NE(openDialog(2), nullptr);
  auto* online = page<ReturnOnline>();
  ASSERT_NE(online, nullptr);
  EXPECT_TRUE(button(online, "receiveControl2")->isVisible());
  EXPECT_FALSE(button(online, "receiveControl3")->isVisible()) << "no third step";
  // No check follows: the frames let the page tick with its third row missing, which must not
  // crash.
  frames(61);
}

TEST_F(ReturnScreensTest, TaskRowsShowTheRowsThereAreAndThePvpRowWaitsForTheArena) {
  comeBack();
  struct Case {
    int pvpOpen;
    bool goButton;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.pvpOpen);
    // The arena flag is saved before the dialog opens, and each case opens a new dialog so that
    // its rows are built from the new value.
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.pvpOpen, "isPvpOpen", true));
    ASSERT_NE(openDialog(3), nullptr);
    auto* tasks = page<ReturnTask>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(button(tasks, "switchControl1")->isVisible(), c.goButton) << "the PVP row";
    EXPECT_TRUE(button(tasks, "switchControl2")->isVisible());
    EXPECT_EQ(text(tasks, "numLabel2"), "0/2");
    EXPECT_FALSE(button(tasks, "switchControl3")->getParent()->isVisible()) << "no third row";
    EXPECT_TRUE(button(tasks, "receiveControl")->isVisible()) << "the final reward";
    // Takes the overlay off the scene before the next case adds another one under the same name.
    dialog_->removeFromParent();
  }
}

TEST_F(ReturnScreensTest, WithoutAFinalTaskTheFinalRewardIsHidden) {
  comeBack();
  // Row 8 is the final task of the sample; without it the page has no reward to offer.
  runSave("DELETE FROM PlayerReturnTask WHERE returnTaskInfo_id = 8");
  ASSERT_NE(openDialog(3), nullptr);
  auto* tasks = page<ReturnTask>();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->finalTask(), nullptr);
  EXPECT_FALSE(button(tasks, "receiveControl")->isVisible());
  tasks->onReceive(nullptr, Event::TOUCH_UP_INSIDE);  // claims nothing
}

TEST_F(ReturnScreensTest, ACompletedRowsButtonIsGreyAndTheGoToLeavesForItsScreen) {
  comeBack();
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isPvpOpen", true));
  // Progress 2 of 2 and state 2: the task is finished and its reward taken, so the go button turns
  // into a disabled "Done".
  setRow(7, 2, 2);
  ASSERT_NE(openDialog(3), nullptr);
  auto* tasks = page<ReturnTask>();
  ASSERT_NE(tasks, nullptr);
  engine::ControlButton* boss = button(tasks, "switchControl2");
  EXPECT_FALSE(boss->isEnabled());
  auto* bossLabel = dynamic_cast<engine::Label*>(boss->getChildByTag(1));
  ASSERT_NE(bossLabel, nullptr);
  EXPECT_EQ(bossLabel->getString(), "Done");

  // Kept only to compare pointers, to show that the running scene was replaced.
  const engine::Scene* before = director->getRunningScene();
  tasks->onSwitch(button(tasks, "switchControl1"), Event::TOUCH_UP_INSIDE);
  // The new scene is looked for only after a frame, which gives the director the chance to switch
  // to it.
  frame();
  ASSERT_NE(director->getRunningScene(), before);
  EXPECT_NE(dynamic_cast<BattleChallengeLayer*>(director->getRunningScene()->getChildren().front()),
            nullptr);
  EXPECT_EQ(dialog_->getParent(), nullptr) << "the dialog closed";
}

}  // namespace
