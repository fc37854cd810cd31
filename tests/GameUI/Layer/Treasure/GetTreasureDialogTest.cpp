// The weekly chest pop-up on the sample package: its timeline by state and number of goods, the
// labels of a closed chest, a claim that pays once (and a refused one that pays nothing), the
// draw button's callback and the ways it closes.
#include "GameUI/Layer/Treasure/GetTreasureDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runSave;
using EventType = engine::Control::EventType;

// Opens the dialog on a chest row put into a chosen state, calls its handlers directly and checks
// the labels, the timeline, the save and whether it is still on the scene. chest() writes the
// state and fetches the row, open() gives that row to a new dialog and shows it, and the small
// readers below look at dialog_. A test must therefore call open() before it uses any of those
// readers.
constexpr int kEnglish = 2;

class GetTreasureDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder is listed first, so a file there is found before the package's file of
    // the same name.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    JniService::registerNatives();
    // Nine draws are already made: the closed chest shows this 9 and counts 80 - 9 = 71 still to
    // go.
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(9, "roulette_num", true));
    // Drops the calls recorded so far, so that the claim test finds only reports made after this
    // point.
    engine::jni::JniHelper::getRecordingHost()->clearCalls();
  }
  // The roulette chest of that `ActivityRewardInfo` id, in the state given.
  static PlayerActive* chest(int infoId, int state) {
    // The state is written before the rows are fetched, so the row returned is read after the
    // change.
    runSave("UPDATE PlayerActive SET state = " + std::to_string(state) +
            " WHERE activityRewardInfo_id = " + std::to_string(infoId));
    for (ModelBase* row : ActivityRewardDao::getInstance()->getPlayerRouletteActiveReward()) {
      auto* each = static_cast<PlayerActive*>(row);
      if (each->getActivityRewardInfo()->getId() == infoId)
        return each;
    }
    // ASSERT macros need a void function, so this records the failure and returns null.
    ADD_FAILURE() << "no chest " << infoId;
    return nullptr;
  }
  // Replaces the dialog of an earlier call, so a loop can open a fresh one for each case. Returns
  // null after a recorded failure, which callers turn into a stop with ASSERT_NE. The 38 is the
  // price that priceLabel must show.
  GetTreasureDialog* open(int infoId, int state) {
    dialog_ = GetTreasureDialog::createInstance();
    EXPECT_NE(dialog_, nullptr);
    if (!dialog_)
      return nullptr;
    dialog_->initWithData(chest(infoId, state), 38);
    show(dialog_.get());
    frame();
    return dialog_.get();
  }
  std::string running() const {
    return dialog_->getCCBAnimationManager()->getRunningSequenceName();
  }
  // False for a missing node as well as for a hidden one. It reads the node's own flag, so a
  // hidden parent is not noticed.
  bool shown(const std::string& member) const {
    engine::Node* node = dialog_->getNodeFromMap(member);
    return node && node->isVisible();
  }
  std::string labelText(const std::string& member) const {
    auto* label = dynamic_cast<engine::Label*>(dialog_->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  bool onScene() const { return dialog_->getParent() != nullptr; }
  // Reads the state from the save itself, not from the row object the dialog holds.
  static int savedState(int infoId) {
    return economy_test::saveInt("SELECT state FROM PlayerActive WHERE activityRewardInfo_id = " +
                                 std::to_string(infoId));
  }

  // Holds a reference, so the dialog can still be asked for its parent and its chest after it has
  // left the scene.
  engine::RefPtr<GetTreasureDialog> dialog_;
};

TEST_F(GetTreasureDialogTest, TheTimelineFollowsTheStateAndTheNumberOfGoods) {
  struct Case {
    int state;
    int items;
    const char* timeline;
  };
  // State 0 gives "TL" and the number of goods, state 1 adds "_1": two goods reached make "TL2_1".
  // State 2, no goods and five goods have no timeline.
  const Case cases[] = {{0, 1, "TL1"},   {0, 4, "TL4"},   {1, 2, "TL2_1"}, {1, 3, "TL3_1"},
                        {2, 2, nullptr}, {0, 0, nullptr}, {1, 5, nullptr}};
  for (const Case& c : cases) {
    const char* timeline = GetTreasureDialog::timelineFor(c.state, c.items);
    EXPECT_EQ(timeline ? std::string(timeline) : "<none>", c.timeline ? c.timeline : "<none>")
        << c.state << " " << c.items;
  }
}

TEST_F(GetTreasureDialogTest, AClosedChestShowsItsGoodsTheDrawsLeftAndThePrice) {
  ASSERT_NE(open(103, 0), nullptr);  // four goods, eighty draws
  EXPECT_EQ(running(), "TL4");
  frames(20);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(shown("propCCB" + std::to_string(k))) << k;
  EXPECT_EQ(labelText("amountLabel"), "9");
  EXPECT_EQ(labelText("againAmountLabel"), "71");
  EXPECT_EQ(labelText("priceLabel"), "38");
  EXPECT_TRUE(shown("diamondOpenControl4"));
  EXPECT_TRUE(shown("toCompleteControl"));
  EXPECT_FALSE(shown("receiveControl"));
}

TEST_F(GetTreasureDialogTest, AReachedChestWithTwoGoodsRunsItsReachedTimeline) {
  ASSERT_NE(open(100, 1), nullptr);
  EXPECT_EQ(running(), "TL2_1");
  frames(20);
  EXPECT_TRUE(shown("propCCB1"));
  EXPECT_TRUE(shown("propCCB2"));
  EXPECT_FALSE(shown("propCCB3"));
  EXPECT_TRUE(shown("receiveControl"));
  EXPECT_FALSE(shown("diamondOpenControl4"));
}

TEST_F(GetTreasureDialogTest, AClaimPaysOnceReportsItAndCloses) {
  // The balance is taken before the claim, so the checks rest on the gain of 30 and not on what
  // the sample player owns.
  const int diamonds = PlayerService::getInstance()->getDiamond();
  ASSERT_NE(open(100, 1), nullptr);  // 30 diamonds and 5 lucky points
  // Created after open(), so notices sent while the dialog was being opened are not counted.
  economy_test::NoticeRecorder notices({"check_tips"});
  dialog_->onReceive(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedState(100), 2);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamonds + 30);
  EXPECT_FALSE(onScene());
  EXPECT_FALSE(notices.seen().empty());
  bool reported = false;
  // Both texts must be in the same call; two separate calls with one each would not count.
  for (const std::string& call : engine::jni::JniHelper::getRecordingHost()->getCallTexts())
    reported = reported || (call.find("312000") != std::string::npos &&
                            call.find("draw_reward") != std::string::npos);
  EXPECT_TRUE(reported);

  // The same row shown again after its claim pays nothing more.
  GetTreasureDialog* again = GetTreasureDialog::createInstance();
  ASSERT_NE(again, nullptr);
  // This is the row object the first dialog has just claimed, so a second payment would show as
  // diamonds + 60.
  again->initWithData(dialog_->getChest(), 38);
  show(again);
  again->onReceive(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamonds + 30);
}

TEST_F(GetTreasureDialogTest, AClaimTheSaveRefusesPaysNothingAndStaysOpen) {
  const int diamonds = PlayerService::getInstance()->getDiamond();
  ASSERT_NE(open(100, 1), nullptr);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  // Refused only now, because open() itself updates PlayerActive to set the state. The expected
  // errors are announced before the claim that logs them.
  write_fixtures::refuseWrites("PlayerActive");
  dialog_->onReceive(nullptr, EventType::TOUCH_UP_INSIDE);
  write_fixtures::allowWrites("PlayerActive");
  // The state is still 1, so the reward is not lost and the chest can be claimed again.
  EXPECT_EQ(savedState(100), 1);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamonds);
  EXPECT_TRUE(onScene());
}

TEST_F(GetTreasureDialogTest, TheButtonsCloseTheDialogAndOnlyTheDrawButtonDraws) {
  struct Case {
    const char* button;
    // A pointer to the handler lets one loop press all three buttons.
    void (GetTreasureDialog::*press)(engine::Ref*, EventType);
    int draws;
  };
  const Case cases[] = {{"onDiamondOpen", &GetTreasureDialog::onDiamondOpen, 1},
                        {"onToComplete", &GetTreasureDialog::onToComplete, 0},
                        {"onClose", &GetTreasureDialog::onClose, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each press takes the dialog off the scene, so every case starts with a new one.
    ASSERT_NE(open(101, 0), nullptr);
    int draws = 0;
    dialog_->setDrawCallback([&draws] { ++draws; });
    (dialog_.get()->*c.press)(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(draws, c.draws);
    EXPECT_FALSE(onScene());
  }
}

TEST_F(GetTreasureDialogTest, ATapOutsideThePanelClosesItAndOneInsideDoesNot) {
  struct Case {
    float x;
    float y;
    bool closes;
  };
  // The first point lies on the panel, the second near a corner of the screen.
  const Case cases[] = {{400, 240, false}, {20, 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closes);
    ASSERT_NE(open(101, 0), nullptr);
    engine::RefPtr<engine::Touch> touch = engine::makeRef<engine::Touch>(0, engine::Vec2(c.x, c.y));
    // The touch has to be accepted here even outside the panel, since closing is decided when it
    // ends.
    ASSERT_TRUE(dialog_->onTouchBegan(touch.get(), nullptr));
    dialog_->onTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(onScene(), !c.closes);
    // The inside tap leaves the dialog on the scene; it must go before the next case opens
    // another.
    dialog_->removeFromParent();
  }
}

}  // namespace
