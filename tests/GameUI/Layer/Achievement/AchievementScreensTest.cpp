// The achievement screens on the sample chains: the grid's layout (11 chains, none at all), the
// trophy levels, a stage chain's goal digit, the claim as one save step (summed goods, the red
// dots, a refused save, a second tap), the go-to targets, the dialog's redraw of the money
// chains, an unknown type, and two quick taps on a trophy.
#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerAchievementDao.h"
#include "GameUI/Layer/Achievement/AchievementCell.h"
#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "GameUI/Layer/Achievement/AchievementLayer.h"
#include "GameUI/Layer/Achievement/AchievementRewardDialog.h"
#include "GameUI/Layer/Achievement/AchievementTypeCell.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/TestEnvironment.h"

namespace {

// Needed for the stage test, which compares a whole English sentence.
constexpr int kEnglish = 2;
constexpr int kGoldChain = 14;
constexpr int kDiamondChain = 15;  // 4 steps; the last grants gold twice
constexpr int kKillChain = 1;      // 3 steps
constexpr int kStageChain = 1001;  // codes 100101 to 100103
// Frames until the dialog's opening timeline (0.2 s) ended and its guard cleared.
constexpr int kOpeningFrames = 30;

using economy_test::runConfig;

// Puts a grid or dialogs on a running scene over the sample data, and gives the tests short ways
// to reach the rows, cells and labels in them.
class AchievementScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder leads, so a file placed there hides the packaged one of the same name;
    // the mall tests use this to change a property.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
  }

  // Returns null after a failed creation, since a function with a result can use EXPECT but not
  // ASSERT; callers check the pointer themselves. It has to run before container() and label(),
  // which read grid_.
  AchievementLayer* openGrid() {
    grid_ = AchievementLayer::createInstance();
    EXPECT_NE(grid_, nullptr);
    if (grid_)
      show(grid_.get());
    return grid_.get();
  }
  engine::Node* container() const { return grid_->getScrollView()->getContainer(); }
  std::string label(const char* member) const {
    auto* text = dynamic_cast<engine::Label*>(grid_->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
  // The index counts from 0, while the dialog's stepCell() counts from 1: step(kDiamondChain, 3)
  // and stepCell(4) mean the same step.
  static PlayerAchievement* step(int type, int index) {
    return dynamic_cast<PlayerAchievement*>(achievement_chain::rowsOf(type).at(index));
  }
  // The dialog gets its chain before it joins the scene, then its opening is played to the end so
  // that a tap is accepted. The scene owns it, so a test whose tap may close the dialog has to
  // hold its own reference.
  AchievementRewardDialog* openDialog(int type) {
    AchievementRewardDialog* dialog = AchievementRewardDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
      return nullptr;
    dialog->initWithData(type);
    director->getRunningScene()->addChild(dialog);
    frames(kOpeningFrames);
    return dialog;
  }
  // The overlays of a kind on the running scene.
  template <typename Overlay>
  static int overlays() {
    // Looks at direct children only, and counts classes derived from the given kind as well.
    int found = 0;
    for (engine::Node* child : SceneManager::overlayScene()->getChildren())
      found += dynamic_cast<Overlay*>(child) ? 1 : 0;
    return found;
  }
  static GetDialog* goodsDialog() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<GetDialog*>(child))
        return dialog;
    }
    return nullptr;
  }

  // Keeps the layer alive for the whole test, whatever the scene does with it.
  engine::RefPtr<AchievementLayer> grid_;
};

TEST_F(AchievementScreensTest, ElevenChainsFillRowsOfFiveFiveAndOneWithTheFirstRowAtTheTop) {
  // The chains are removed before the grid is opened, since it builds its cells from the chains it
  // finds at that moment.
  runConfig("DELETE FROM AchievementInfo WHERE atype IN (12, 13, 16)");
  ASSERT_NE(openGrid(), nullptr);
  const auto& cells = container()->getChildren();
  ASSERT_EQ(cells.size(), 11u);
  // The sample files: cells of 136 x 170 in a view of 740 x 360.
  const float width = 136, height = 170, gap = (740 - 5 * width) * 0.25f;
  // Three rows and a margin of 10 above, between and below them: 510 + 40 = 550.
  const float contentHeight = 3 * height + 4 * 10;
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(cells[i]->getPosition().x, (gap + width) * static_cast<float>(i % 5));
    // Rows start at 540, 360 and 180. A cell hangs down from this position, so the last row ends
    // at 10, the lower margin.
    EXPECT_FLOAT_EQ(cells[i]->getPosition().y,
                    contentHeight - 10 - (height + 10) * static_cast<float>(i / 5));
  }
  EXPECT_FLOAT_EQ(container()->getContentSize().height, contentHeight);
  // An offset of -190 moves the content down until its top meets the top of the view, so the grid
  // opens on the first row.
  EXPECT_FLOAT_EQ(grid_->getScrollView()->getContentOffset().y, -(contentHeight - 360));
  // This label counts the steps of all chains, not the eleven trophies.
  EXPECT_EQ(label("amountLabel"),
            std::to_string(PlayerAchievementDao::getInstance()->findAll().size()));
  EXPECT_EQ(label("completeLabel"), "0");
}

TEST_F(AchievementScreensTest, WithoutAnyChainTheContainerTakesTheViewsSizeAndBothCountsAreZero) {
  testing_support::expectErrorLog("SQL step failed");
  // With writes refused the achievement rows cannot be created, so the grid finds no chain and has
  // to cope with an empty list.
  write_fixtures::refuseWrites("PlayerAchievement");
  testing_support::expectErrorLog("the achievement rows are not saved");
  ASSERT_NE(openGrid(), nullptr);

  EXPECT_EQ(container()->getChildrenCount(), 0u);
  // An empty grid must not shrink to the height of zero rows: as tall as the view and at offset 0,
  // it has nothing to scroll.
  EXPECT_FLOAT_EQ(container()->getContentSize().height,
                  grid_->getScrollView()->getViewSize().height);
  EXPECT_FLOAT_EQ(grid_->getScrollView()->getContentOffset().y, 0);
  EXPECT_EQ(label("amountLabel"), "0");
  EXPECT_EQ(label("completeLabel"), "0");
}

// With three steps the level rises at two and at three completed; with five it rises at three and
// at five. Any other length gives 0, shown here with four steps, so such a chain has no level at
// all.
TEST(AchievementTrophyTest, LevelsFollowTheCompletedStepsOfThreeAndFiveStepChains) {
  struct Case {
    int steps;
    int completed;
    int level;
  };
  const Case cases[] = {{3, 0, 1}, {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {5, 0, 1}, {5, 1, 1},
                        {5, 2, 1}, {5, 3, 2}, {5, 4, 2}, {5, 5, 3}, {4, 0, 0}, {4, 4, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(achievement_chain::trophyLevel(c.steps, c.completed), c.level)
        << c.steps << " steps, " << c.completed << " completed";
}

TEST_F(AchievementScreensTest, AStageCodeBelongsToItsChapterChainAndItsGoalIsTheLastDigit) {
  PlayerAchievement* second = step(kStageChain, 1);
  ASSERT_NE(second, nullptr);
  // The second step has the code 100102: without its last two digits it is chain 1001, and its
  // last digit, 2, is the stage to win.
  EXPECT_EQ(achievement_chain::typeOf(second), kStageChain);
  // The cell has no parent here, so the reference is what keeps it alive.
  engine::RefPtr<AchievementCell> cell(AchievementCell::createInstance());
  ASSERT_NE(cell, nullptr);
  cell->initWithData(second);
  auto* goal = dynamic_cast<engine::Label*>(cell->getNodeFromMap("achievementDetailsLabel"));
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->getString(), "Win stage 2 of chapter 1");
}

TEST_F(AchievementScreensTest, AClaimGrantsTheSummedGoodsOnceAndClearsTheRedDots) {
  // Only this step is claimable; the money chains its goods feed are claimed already.
  for (engine::Ref* shown : PlayerAchievementDao::getInstance()->getShowAchievement()) {
    const int type = achievement_chain::typeOf(dynamic_cast<PlayerAchievement*>(shown));
    // The claim pays out gold, which could complete another gold step and light its dot again;
    // chains already claimed cannot do that, so the check for no red dot at the end stays
    // meaningful.
    const bool money = type == kGoldChain || type == kDiamondChain;
    for (engine::Ref* row : achievement_chain::rowsOf(type))
      dynamic_cast<PlayerAchievement*>(row)->setIsget(money ? achievement_chain::kClaimed
                                                            : achievement_chain::kInProgress);
  }
  ASSERT_NE(openGrid(), nullptr);
  PlayerAchievement* last = step(kDiamondChain, 3);
  last->setIsget(achievement_chain::kClaimable);
  // The row was changed directly and nothing was posted about it, so the trophy is redrawn by hand
  // before its dot is checked.
  grid_->updateCell(nullptr);
  auto* trophy = dynamic_cast<AchievementTypeCell*>(container()->getChildByTag(kDiamondChain));
  ASSERT_NE(trophy, nullptr);
  trophy->initWithData(kDiamondChain);
  ASSERT_TRUE(trophy->isRedDotShown());
  ASSERT_TRUE(PlayerAchievementDao::getInstance()->isAchievementCanReward());

  AchievementRewardDialog* dialog = openDialog(kDiamondChain);
  ASSERT_NE(dialog, nullptr);
  AchievementCell* cell = dialog->stepCell(4);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->getReceiveControl()->isEnabled());
  // The amounts are compared with the gold held before, so the test does not depend on what the
  // sample player owns.
  const int gold = PlayerService::getInstance()->getMoney();
  cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);

  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 120000);
  GetDialog* goods = goodsDialog();
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->getGoods().at(1), 120000) << "the two gold rewards are one entry";
  EXPECT_EQ(goods->getGoods().at(2), 5);
  EXPECT_EQ(last->getIsget(), achievement_chain::kClaimed);
  // The row in memory and the row in the save must agree, or the step could be claimed again after
  // a restart.
  EXPECT_EQ(economy_test::saveInt("SELECT isget FROM PlayerAchievement WHERE id = " +
                                  std::to_string(last->getId())),
            achievement_chain::kClaimed);
  EXPECT_FALSE(cell->getReceiveControl()->isEnabled());
  EXPECT_FALSE(trophy->isRedDotShown()) << "the notification redrew the type's cell";
  EXPECT_FALSE(PlayerAchievementDao::getInstance()->isAchievementCanReward());

  // Calling the handler directly gets past the disabled button, so the handler itself has to
  // notice that the step is claimed.
  cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 120000) << "a second tap grants none";
}

TEST_F(AchievementScreensTest, AClaimTheSaveRefusesGrantsNothingAndStaysClaimable) {
  PlayerAchievement* first = step(kKillChain, 0);
  first->setIsget(achievement_chain::kClaimable);
  engine::RefPtr<AchievementCell> cell(AchievementCell::createInstance());
  ASSERT_NE(cell, nullptr);
  cell->initWithData(first);
  const int gold = PlayerService::getInstance()->getMoney();
  // Refused only after the row and the cell are prepared, so the write that fails is that of the
  // claim.
  write_fixtures::refuseWrites("PlayerAchievement");
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved; nothing is granted");

  cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);

  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  // The state in memory must return to claimable along with the save, and the button must stay
  // enabled, or the player could not try again.
  EXPECT_EQ(first->getIsget(), achievement_chain::kClaimable);
  EXPECT_TRUE(cell->getReceiveControl()->isEnabled());
  EXPECT_EQ(overlays<GetDialog>(), 0);
}

TEST_F(AchievementScreensTest, TheGoToButtonLeadsWhereTheChainProgresses) {
  struct Case {
    int type;
    const char* flag;  // set to 1 first, or null
    const char* pushed;
    bool dialogStays;
  };
  const Case cases[] = {
      {1, nullptr, "MapLayer", false},
      {1001, nullptr, "MapLayer", false},
      {4, "isEndlessOpen", "EndlessLayerNew", false},
      {5, "isSkinOpen", "SkinLayer", false},
      {6, nullptr, "WeaponLayer", false},
      {7, nullptr, "WeaponLayer", false},
      {8, "isWingmanOpen", "WeaponLayer", false},
      {10, "isPvpOpen", "BattleChallengeLayer", false},
      {11, "isPvpOpen", "BattleChallengeLayer", false},
      {13, nullptr, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    if (c.flag) {
      ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, c.flag, true));
    }
    // The tap may take the dialog off its scene, and its parent is read afterwards, so the test
    // holds a reference of its own.
    engine::RefPtr<AchievementRewardDialog> dialog(openDialog(c.type));
    ASSERT_NE(dialog, nullptr);
    const engine::Scene* before = director->getRunningScene();
    dialog->onContinue(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // The director switches scenes at the next frame, so the running scene is compared only after
    // it.
    frame();
    const engine::Scene* after = director->getRunningScene();
    // A new scene is recognised by the name of its first child; when the scene did not change, the
    // empty name stands for nothing pushed.
    EXPECT_EQ(after != before ? after->getChildren().front()->getName() : "", c.pushed);
    EXPECT_EQ(dialog->getParent() != nullptr, c.dialogStays);
    // A dialog that stayed is removed, so that it does not lie on the scene where the next case
    // opens its own.
    if (dialog->getParent())
      dialog->removeFromParent();
  }
}

struct MallCase {
  int type;
  // Written as code_type into the properties file that the game reads.
  int codeType;
  int pages;  // mall dialogs opened
  // Compared only with a mall dialog that was found, so it has no effect when pages is 0.
  int page;
};

class AchievementMallTest : public AchievementScreensTest,
                            public ::testing::WithParamInterface<MallCase> {
 protected:
  void SetUp() override {
    // The properties file the game reads first (the writable folder's "Resources" leads the
    // search paths), before anything has read the package's.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = testing_support::writableDir() + "Resources/";
    ASSERT_TRUE(files->createDirectory(folder));
    // The packaged properties follow the added line, so the file that hides the package's still
    // carries its other entries.
    ASSERT_TRUE(
        files->writeStringToFile("code_type=" + std::to_string(GetParam().codeType) + "\n" +
                                     files->getStringFromFile(testing_support::packageDir() +
                                                              "/Resources/property.properties"),
                                 folder + "property.properties"));
    AchievementScreensTest::SetUp();
  }
};

TEST_P(AchievementMallTest, TheMoneyChainsOpenTheirMallPageOverTheDialog) {
  AchievementRewardDialog* dialog = openDialog(GetParam().type);
  ASSERT_NE(dialog, nullptr);
  dialog->onContinue(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  // The mall is counted before its page is checked, because the loop below would pass without
  // comparing anything if no mall had opened.
  EXPECT_EQ(overlays<MallDialog>(), GetParam().pages);
  for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
    if (auto* mall = dynamic_cast<MallDialog*>(child)) {
      EXPECT_EQ(mall->getPage(), GetParam().page);
    }
  }
  EXPECT_NE(dialog->getParent(), nullptr) << "the dialog stays";
}

// With code type 0 each money chain opens its own page, gold 1 and diamonds 2. With 3 and 6 the
// diamond chain opens no mall, and its dialog stays just the same.
INSTANTIATE_TEST_SUITE_P(CodeTypes, AchievementMallTest,
                         ::testing::Values(MallCase{kGoldChain, 0, 1, 1},
                                           MallCase{kDiamondChain, 0, 1, 2},
                                           MallCase{kDiamondChain, 3, 0, 0},
                                           MallCase{kDiamondChain, 6, 0, 0}));

// Types 4, 5, 8, 10 and 11 are tried with their flag on and off, and the flag is written for each
// case because the save keeps the value of the one before. Type 13 is refused even with an open
// flag, and a chain without a flag is permitted.
TEST_F(AchievementScreensTest, TheGoToPermissionFollowsTheFeatureFlagOfItsType) {
  struct Case {
    int type;
    const char* flag;  // the save flag set first, or null
    int flagValue;
    bool permitted;
  };
  const Case cases[] = {
      {1, nullptr, 0, true},       {4, "isEndlessOpen", 1, true},   {4, "isEndlessOpen", 0, false},
      {5, "isSkinOpen", 1, true},  {5, "isSkinOpen", 0, false},     {6, nullptr, 0, true},
      {7, nullptr, 0, true},       {8, "isWingmanOpen", 1, true},   {8, "isWingmanOpen", 0, false},
      {10, "isPvpOpen", 1, true},  {10, "isPvpOpen", 0, false},     {11, "isPvpOpen", 1, true},
      {11, "isPvpOpen", 0, false}, {13, "isPvpOpen", 1, false},     {14, nullptr, 0, true},
      {15, nullptr, 0, true},      {kStageChain, nullptr, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.flag ? std::string(" ") + c.flag : ""));
    if (c.flag) {
      ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.flagValue, c.flag, true));
    }
    EXPECT_EQ(AchievementRewardDialog::canGoTo(c.type), c.permitted);
  }
}

TEST_F(AchievementScreensTest, TheGoToButtonShowsOnlyForAnOpenFeatureWithTheLastStepInProgress) {
  AchievementRewardDialog* pvp = openDialog(10);
  ASSERT_NE(pvp, nullptr);
  EXPECT_FALSE(pvp->getNodeFromMap("continueControl")->isVisible()) << "the arena is closed";
  AchievementRewardDialog* kills = openDialog(kKillChain);
  EXPECT_TRUE(kills->getNodeFromMap("continueControl")->isVisible());
  // Index 2 is the last of the three steps. Once it is claimable there is nothing left to progress
  // in, so a dialog opened afterwards hides the button.
  step(kKillChain, 2)->setIsget(achievement_chain::kClaimable);
  // A fresh dialog is opened because the one for this chain does not redraw itself when a step
  // changes.
  AchievementRewardDialog* reached = openDialog(kKillChain);
  EXPECT_FALSE(reached->getNodeFromMap("continueControl")->isVisible());
}

TEST_F(AchievementScreensTest, OnlyTheMoneyChainsRedrawTheirStepsOnAnUpdate) {
  for (int type : {kGoldChain, kKillChain}) {
    SCOPED_TRACE(type);
    AchievementRewardDialog* dialog = openDialog(type);
    ASSERT_NE(dialog, nullptr);
    // Changing the row directly leaves the open dialog as it was, so the button becomes enabled
    // only if the notification makes the dialog redraw the step.
    step(type, 0)->setIsget(achievement_chain::kClaimable);
    IdNotification::post("update_achievement", type);
    EXPECT_EQ(dialog->stepCell(1)->getReceiveControl()->isEnabled(), type == kGoldChain);
  }
}

TEST_F(AchievementScreensTest, AnUpdateForATypeWithoutACellChangesNoCell) {
  ASSERT_NE(openGrid(), nullptr);
  const size_t cells = container()->getChildrenCount();
  // The kill chain really has a claimable step now, so its trophy would show a dot if the
  // notification for 999 redrew it by mistake.
  step(kKillChain, 0)->setIsget(achievement_chain::kClaimable);
  IdNotification::post("update_achievement", 999);
  auto* kills = dynamic_cast<AchievementTypeCell*>(container()->getChildByTag(kKillChain));
  ASSERT_NE(kills, nullptr);
  EXPECT_FALSE(kills->isRedDotShown());
  EXPECT_EQ(container()->getChildrenCount(), cells);
  // A claimable step already counts as completed, before its reward is taken.
  EXPECT_EQ(label("completeLabel"), "1") << "the completed count is read again";
}

TEST_F(AchievementScreensTest, TwoQuickTapsOnATrophyOpenOneDialog) {
  ASSERT_NE(openGrid(), nullptr);
  auto* kills = dynamic_cast<AchievementTypeCell*>(container()->getChildByTag(kKillChain));
  ASSERT_NE(kills, nullptr);
  // No frame runs between the two taps, so the first dialog is still opening when the second
  // arrives and the handler has to refuse it.
  kills->onAchievement(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  kills->onAchievement(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(overlays<AchievementRewardDialog>(), 1);
}

}  // namespace
