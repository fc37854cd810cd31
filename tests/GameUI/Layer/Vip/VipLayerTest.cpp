// The VIP screen on the sample package: the page it opens on and the texts by VIP level, the
// progress bar's bounds, a level's reward taken once (and not at all when its mark is refused),
// a level without its row, paging to both ends, the VIP boss's challenge with its price handed
// to the map (nothing taken; short of diamonds the mall by "code_type"), the challenges left,
// the back button with and without the return flag, and the return after a VIP-boss battle.
#include "GameUI/Layer/Vip/VipLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/MallShortageCases.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/LobbyMaker.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "support/JavaCalls.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using EventType = engine::Control::EventType;
using testing_support::javaCalled;
using testing_support::javaHost;

// The expected label texts below are English sentences, and the amounts in kChargedFor belong to
// this language too, so another id here breaks both.
constexpr int kEnglish = 2;
// The English amounts charged that reach VIP levels 1 to 8 in the sample.
constexpr int kChargedFor[] = {0, 1, 10, 30, 80, 150, 300, 600, 1000};
// The back-button test tells the lobby from the layer beneath the screen by this name alone.
const char* const kLobbyName = "test lobby";

// Makes a bare layer with a known name in place of the full lobby, so a return to the lobby can be
// checked without building its screen.
class NamedLobby : public LobbyMaker {
 public:
  engine::Layer* makeLobby() override {
    engine::Layer* lobby = engine::Layer::create();
    lobby->setName(kLobbyName);
    return lobby;
  }
};

class VipLayerTest : public engine_testing::RunningScene {
 protected:
  // The clock is fixed before any screen opens, so time moves only where a test moves it. The
  // recorded Java calls are cleared last, so javaCalled() answers for the test body and not for
  // the setup.
  void SetUp() override {
    RunningScene::SetUp();
    // The writable directory comes first, so a file found there wins over the packaged one of the
    // same name.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    GameClock::setFixedMillis(nowMillis_);
    UiService::getInstance()->setTimeNetSuccess();
    // Registered by pointer to a fixture member: TearDown must unregister it before the fixture is
    // destroyed, or the next test would reach a dead object.
    LobbyMaker::registerPresenter(&lobby_);
    javaHost()->clearCalls();
  }
  void TearDown() override {
    LobbyMaker::registerPresenter(nullptr);
    GameClock::useSystemClock();
  }

  // Writes the total charged for a level of 0 to 8, which is also the index into kChargedFor:
  // level 3 stores 30. Tests call it before open(), so the screen is built with that amount. A
  // failed ASSERT leaves only this helper, not the test that called it.
  static void reachLevel(int level) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(kChargedFor[level], "BuyCount", true));
  }
  // Creates the screen, keeps a reference in screen_ and pushes it, then runs three frames so that
  // it is the running scene before a test looks at it. Returns null when creation fails, which
  // callers check with ASSERT_NE.
  VipLayer* open() {
    screen_ = VipLayer::createInstance();
    EXPECT_NE(screen_, nullptr);
    if (!screen_)
      return nullptr;
    SceneManager::getInstance()->pushScene(screen_.get());
    frames(3);
    return screen_.get();
  }
  // Sends the event directly to the button, with no touch position involved. Tests also use it on
  // a grey button, to show that the press then grants nothing.
  void press(const char* member) {
    auto* button = dynamic_cast<engine::ControlButton*>(screen_->getNodeFromMap(member));
    ASSERT_NE(button, nullptr) << member;
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  // The previous or next page button, then the 1 s glide of the pages (timed by the game's
  // clock, which moves with the frames here).
  void turnPage(bool next) {
    if (next)
      screen_->onRight(nullptr, EventType::TOUCH_UP_INSIDE);
    else
      screen_->onLeft(nullptr, EventType::TOUCH_UP_INSIDE);
    // 80 frames of 17 ms make 1360 ms, enough to outlast the 1 s glide. The clock is moved before
    // each frame so that the frame already sees the new time.
    for (int i = 0; i < 80; ++i) {
      nowMillis_ += 17;
      GameClock::setFixedMillis(nowMillis_);
      frame();
    }
  }
  std::string label(const char* member) const {
    auto* shown = dynamic_cast<engine::Label*>(screen_->getNodeFromMap(member));
    return shown ? shown->getString() : "<none>";
  }
  // False both for a grey button and for a missing one; tests that expect false rely on another
  // case to show that the button exists.
  bool receiveLive() const {
    auto* button = dynamic_cast<engine::ControlButton*>(screen_->getNodeFromMap("receiveControl"));
    return button && button->isEnabled();
  }
  static engine::Layer* runningLayer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // front() on an empty list is undefined, so a scene without children has to be caught first.
    if (!running || running->getChildren().empty())
      return nullptr;
    return dynamic_cast<engine::Layer*>(running->getChildren().front());
  }

  NamedLobby lobby_;
  // Holds the screen after its scene is popped or replaced, so tests may still read it or compare
  // it with the running layer.
  engine::RefPtr<VipLayer> screen_;
  // 2026-01-09 10:00:00 UTC.
  int64_t nowMillis_ = 1767952800000;
};

TEST(VipProgressTest, TheBarIsFullWhenNothingIsNeededAndStaysWithinItsBounds) {
  struct Case {
    int charged;
    int needed;
    float percent;
  };
  // The first five rows scale and clamp: 5 of 10 is 50 %, 25 of 10 stays at 100 and -5 of 10 at 0.
  // In the last two the needed amount is 0 or negative, which must give a full bar and not a
  // division by zero.
  const Case cases[] = {{0, 10, 0.0f},  {5, 10, 50.0f}, {10, 10, 100.0f}, {25, 10, 100.0f},
                        {-5, 10, 0.0f}, {3, 0, 100.0f}, {3, -4, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.charged << " of " << c.needed);
    EXPECT_FLOAT_EQ(VipLayer::progressPercent(c.charged, c.needed), c.percent);
  }
}

TEST(VipDescriptionTest, ALevelsTextBreaksBetweenWordsIntoShortRuns) {
  struct Case {
    std::string text;
    std::string markup;
  };
  // Every run repeats this prefix, and "#0#" joins two runs. The space at a break is dropped, so
  // it appears on neither side.
  const std::string run = "1||||12|";
  // Empty text gives no markup at all, not even the prefix. In the VIP 2 row the first run is 32
  // characters long, and " day" would have made it 36, so the break comes before that word. The
  // last row has a word of 45 characters: it is longer than a run but stays whole, and the break
  // waits for the next space.
  const Case cases[] = {
      {"", ""},
      {"VIP 1: one boss", run + "VIP 1: one boss"},
      {"VIP 2: two VIP boss challenges a day and more gold from pick-ups",
       run + "VIP 2: two VIP boss challenges a#0#" + run + "day and more gold from pick-ups"},
      {std::string(45, 'x') + " y", run + std::string(45, 'x') + "#0#" + run + "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VipLayer::descriptionMarkup(c.text), c.markup);
  }
}

TEST_F(VipLayerTest, TheScreenOpensOnThePlayersLevelWithItsTexts) {
  struct Case {
    int level;
    int page;
    std::string condition;
    bool chargeShown;
    bool receiveLive;
  };
  // Level 0 has no page of its own and opens on page 1, with nothing to receive yet. At level 3
  // the player has charged 30 and level 4 needs 80, hence 50 more. Level 8 has no next level, so
  // the charge button is hidden.
  const Case cases[] = {{0, 1, "Charge 1 more to reach VIP 1", true, false},
                        {3, 3, "Charge 50 more to reach VIP 4", true, true},
                        {8, 8, "You have reached the highest VIP level", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    reachLevel(c.level);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen_->getPageIndex() + 1, c.page);
    EXPECT_EQ(screen_->getPageNumberText(), std::to_string(c.page));
    EXPECT_EQ(label("conditionLabel"), c.condition);
    EXPECT_EQ(screen_->getNodeFromMap("vipupControl")->isVisible(), c.chargeShown);
    EXPECT_EQ(receiveLive(), c.receiveLive);
    EXPECT_GE(screen_->getProgress(), 0.0f);
    EXPECT_LE(screen_->getProgress(), 100.0f);
    // Each row opens a new screen, so the old one is popped first and the stack doesn't grow from
    // row to row.
    SceneManager::getInstance()->popScene();
    frames(2);
  }
}

TEST_F(VipLayerTest, TakingALevelsRewardMarksItGrantsItOnceAndGreysOnlyThatPage) {
  reachLevel(3);
  ASSERT_NE(open(), nullptr);
  PlayerService* player = PlayerService::getInstance();
  // The balances are noted before the press because the reward is checked as a difference: 200
  // diamonds and 20000 gold for level 3.
  const int diamonds = player->getDiamond();
  const int gold = player->getMoney();
  press("receiveControl");
  // The mark is one dictionary entry per level, with the level number inside the key; 1 means
  // taken.
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("vip3get"), 1);
  EXPECT_EQ(player->getDiamond(), diamonds + 200);
  EXPECT_EQ(player->getMoney(), gold + 20000);
  bool dialogShown = false;
  // The reward dialog is added to the overlay scene, so it has to be looked for there and not
  // among the screen's children.
  for (engine::Node* child : SceneManager::overlayScene()->getChildren())
    dialogShown = dialogShown || dynamic_cast<GetDialog*>(child) != nullptr;
  EXPECT_TRUE(dialogShown);
  EXPECT_TRUE(javaCalled("710000") && javaCalled("levelReward,3"));
  EXPECT_TRUE(economy_test::analyticsReceived("onEvent 5 \"200\" 2"));
  EXPECT_FALSE(receiveLive());

  // Without this, the call recorded by the first press would still be found after the second.
  javaHost()->clearCalls();
  press("receiveControl");
  EXPECT_EQ(player->getDiamond(), diamonds + 200) << "a second press grants nothing";
  EXPECT_FALSE(javaCalled("710000"));

  // One page back is index 1, level 2. Its own mark isn't set, so the button must come alive again
  // when the page turns.
  turnPage(false);
  EXPECT_EQ(screen_->getPageIndex(), 1);
  EXPECT_TRUE(receiveLive()) << "level 2's reward is still to take";
}

TEST_F(VipLayerTest, ARefusedMarkGrantsNothingAndLeavesTheButtonLive) {
  testing_support::expectErrorLog("refused");
  reachLevel(3);
  ASSERT_NE(open(), nullptr);
  const int diamonds = PlayerService::getInstance()->getDiamond();
  // Refused only now, because reachLevel() also writes to the dictionary and would fail. The
  // reward depends on the mark being saved: if it were granted anyway, the player could take it
  // again and again.
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::LogCapture log;
  press("receiveControl");
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("vip3get"), 0);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamonds);
  EXPECT_TRUE(receiveLive());
  EXPECT_FALSE(javaCalled("710000"));
  EXPECT_TRUE(log.contains("is not marked taken"));
}

TEST_F(VipLayerTest, ALevelWithoutItsRowShowsAnEmptyPageAndAGreyButton) {
  runConfig("DELETE FROM VipInfo WHERE viplvl = 5");
  reachLevel(8);
  ASSERT_NE(open(), nullptr);
  // From level 8, two turns lead to level 6, whose reward is still offered; the third reaches
  // level 5, the one without a row.
  for (int i = 0; i < 2; ++i) turnPage(false);
  EXPECT_EQ(screen_->getPageIndex() + 1, 6);
  EXPECT_TRUE(receiveLive());
  turnPage(false);
  EXPECT_EQ(screen_->getPageIndex() + 1, 5);
  EXPECT_FALSE(receiveLive());
  press("receiveControl");
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("vip5get"), 0);
  ASSERT_NE(screen_->getRewardPages(), nullptr);
  // Pages count from 0, so index 4 is level 5. The page is empty but still exists, which keeps
  // each later level at index level - 1.
  EXPECT_TRUE(screen_->getRewardPages()->getPageByIndex(4)->getChildren().empty());
  EXPECT_EQ(screen_->getContentPages()->getPageCount(), VipLayer::kLevels);
}

TEST_F(VipLayerTest, PagingStopsAtTheFirstAndTheLastLevel) {
  ASSERT_NE(open(), nullptr);
  for (int i = 0; i < 3; ++i) turnPage(false);
  EXPECT_EQ(screen_->getPageIndex(), 0);
  EXPECT_EQ(screen_->getPageNumberText(), "1");
  // Seven turns lead from index 0 to index 7; the other three must change nothing.
  for (int i = 0; i < 10; ++i) turnPage(true);
  EXPECT_EQ(screen_->getPageIndex(), 7);
  EXPECT_EQ(screen_->getPageNumberText(), "8");
  EXPECT_EQ(screen_->getContentPages()->getBestIndex(), 7);
  EXPECT_EQ(screen_->getRewardPages()->getBestIndex(), 7) << "the rewards follow";
}

TEST_F(VipLayerTest, WithoutAFreeChallengeThePriceIsShownAndHandedToTheMapAndNothingIsTaken) {
  // Enough to cover the price of 20, so the challenge leads to the map and not to the mall.
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(100, true));
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(label("frequencyLabel"), "0");
  engine::Node* battle = screen_->getNodeFromMap("battleControl");
  // The button carries a free and a paid look as tagged children, and only the one that applies is
  // visible.
  EXPECT_FALSE(battle->getChildByTag(VipLayer::kFreeLookTag)->isVisible());
  ASSERT_TRUE(battle->getChildByTag(VipLayer::kPaidLookTag)->isVisible());
  auto* price = dynamic_cast<engine::Label*>(
      battle->getChildByTag(VipLayer::kPaidLookTag)->getChildByTag(VipLayer::kPriceLabelTag));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->getString(), "20");
  const int diamonds = PlayerService::getInstance()->getDiamond();
  press("switchControl");
  // The second press comes before any frame has run, as a quick double tap would.
  press("battleControl");
  press("battleControl");
  frames(2);
  auto* map = dynamic_cast<MapLayer*>(runningLayer());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS);
  EXPECT_EQ(map->getCostDiamond(), 20);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamonds);
  // A single pop must bring the VIP screen back; a second map on the stack would still be in front
  // of it.
  SceneManager::getInstance()->popScene();
  frames(2);
  EXPECT_EQ(runningLayer(), screen_.get()) << "two quick taps pushed one map";
}

TEST_F(VipLayerTest, AFreeChallengeGoesToTheMapAtNoPriceAndANegativeCountShowsZero) {
  reachLevel(4);
  ASSERT_NE(open(), nullptr);
  EXPECT_NE(label("frequencyLabel"), "0");
  press("battleControl");
  frames(2);
  auto* map = dynamic_cast<MapLayer*>(runningLayer());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_VIP_BOSS);
  EXPECT_EQ(map->getCostDiamond(), 0);
  SceneManager::getInstance()->popScene();
  frames(2);
  // Sets the count in the save behind the screen's back; initWithData() then reads it again on the
  // open screen.
  runSave("UPDATE VipDekaronCount SET dCount = -3");
  screen_->initWithData();
  EXPECT_EQ(label("frequencyLabel"), "0");
}

TEST_F(VipLayerTest, TheBossSwitchesBetweenNormalAndInferno) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(screen_->getBossMode(), VipLayer::kNormalBoss);
  EXPECT_FALSE(screen_->getNodeFromMap("InfernalSprite")->isVisible());
  press("switchControl");
  EXPECT_EQ(screen_->getBossMode(), VipLayer::kInfernoBoss);
  EXPECT_TRUE(screen_->getNodeFromMap("InfernalSprite")->isVisible());
  // The boss shown before must be removed on a switch, or the two figures would stand on top of
  // each other.
  EXPECT_EQ(screen_->getNodeFromMap("bossNode")->getChildren().size(), 1u);
  press("switchControl");
  EXPECT_EQ(screen_->getBossMode(), VipLayer::kNormalBoss);
}

TEST_F(VipLayerTest, BackPopsTheScreenOrWithTheReturnFlagGoesToTheLobby) {
  for (bool returnToMain : {false, true}) {
    SCOPED_TRACE(returnToMain);
    // Each pass puts its own named layer under the screen, so the name found after going back
    // tells a plain pop from a trip to the lobby.
    engine::RefPtr<engine::Layer> base(engine::Layer::create());
    base->setName("under");
    SceneManager::getInstance()->replaceScene(base.get());
    frames(2);
    ASSERT_NE(open(), nullptr);
    screen_->setIsReturnToMain(returnToMain);
    screen_->backCallback();
    frames(2);
    ASSERT_NE(runningLayer(), nullptr);
    EXPECT_EQ(runningLayer()->getName(), returnToMain ? kLobbyName : "under");
  }
}

TEST_F(VipLayerTest, AVipBossBattleReturnsToTheScreenWithItsReturnFlag) {
  // Calls the presenter's entry point directly, with no battle played. The screen isn't made by
  // open(), so it is fetched from the running scene.
  BattleScreensPresenter::getInstance()->showVipScreen();
  frames(3);
  auto* vip = dynamic_cast<VipLayer*>(runningLayer());
  ASSERT_NE(vip, nullptr);
  EXPECT_TRUE(vip->getIsReturnToMain());
}

class VipLayerShortageTest : public VipLayerTest,
                             public ::testing::WithParamInterface<page_test::ShortageCase> {
 protected:
  void SetUp() override {
    // The code_type line is written before the shared setup, so it is in place before any screen
    // is made.
    ASSERT_TRUE(testing_support::writeProperties(page_test::codeTypeLine(GetParam())));
    VipLayerTest::SetUp();
  }
};

TEST_P(VipLayerShortageTest, AChallengeShortOfDiamondsOpensNoMapAndTheMallByCodeType) {
  PlayerService* player = PlayerService::getInstance();
  // Adding the negative balance brings the diamonds to exactly 0, so the price can't be paid.
  ASSERT_TRUE(player->addDiamond(-player->getDiamond(), true));
  ASSERT_NE(open(), nullptr);
  press("battleControl");
  frames(2);
  EXPECT_EQ(runningLayer(), screen_.get()) << "no map";
  // The mall sits in the overlay scene, so the VIP screen stays the running layer whether or not
  // it opens.
  const bool mallShown =
      SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName) != nullptr;
  EXPECT_EQ(mallShown, GetParam().mallOpens);
  press("vipupControl");
  EXPECT_EQ(SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName) != nullptr,
            GetParam().mallOpens)
      << "the charge button follows the same rule";
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, VipLayerShortageTest, page_test::shortageCases(),
                         page_test::shortageCaseName);

}  // namespace
