// The treasure hub on the sample package: its pages kept by tab (one in the content area at a
// time), the locks and the closed boxes tab, the red dots by their sources and on "check_tips",
// and the back button held by the opening guard.
#include "GameUI/Layer/Treasure/TreasureLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureBoxLayer.h"
#include "GameUI/Layer/Treasure/TreasureDrawLayer.h"
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using EventType = engine::Control::EventType;

// The suite opens the treasure hub over a plain layer named "under" and switches its tabs, either
// through the buttons or by calling the handlers. What the hub did is read from its current tab,
// from the one page in its content area and from the signs on the tab buttons. Leaving is read
// from the name of the running scene's first layer, which turns to "under" once back has worked.
// Feature flags go into the save before the hub opens. Three things can hold the buttons: the
// hub's opening, a spinning roulette and a guard set by the box page.
constexpr int kEnglish = 2;
// In tab order, so the button of tab n is entry n - 1.
const char* const kTabButtons[] = {"treasureControl", "drawControl", "boxsControl"};

class TreasureLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    // Both features start open; a test about locks closes them itself before it opens the hub.
    openFeatures(true, true);
  }

  static void openFeatures(bool wingmen, bool boxes) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(wingmen ? 1 : 0, "isWingmanOpen", true));
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(boxes ? 1 : 0, "isBoxOpen", true));
  }
  // Pushes the hub on the tab over a layer named "under"; with `settled`, lets its opening run.
  TreasureLayer* open(int tab, bool settled = true) {
    // The layer underneath gives back somewhere to go, and its name lets runningName() tell that
    // the hub has left.
    engine::RefPtr<engine::Layer> base(engine::Layer::create());
    base->setName("under");
    SceneManager::getInstance()->replaceScene(base.get());
    frames(2);
    hub_ = TreasureLayer::createInstance(tab);
    // A fatal assertion needs a function returning void, so the failure is recorded here and null
    // is returned for the caller's own ASSERT_NE.
    EXPECT_NE(hub_, nullptr);
    if (!hub_)
      return nullptr;
    SceneManager::getInstance()->pushScene(hub_.get());
    // 40 frames outlast the opening and its guard; 2 are enough to bring the scene up while the
    // guard still holds.
    frames(settled ? 40 : 2);
    return hub_.get();
  }
  engine::Node* content() const { return hub_->getNodeFromMap("nestedNode"); }
  // Null when either the button or the sign under that tag is missing; shows() then reports it as
  // not visible.
  engine::Node* mark(const char* button, int tag) const {
    engine::Node* tabButton = hub_->getNodeFromMap(button);
    return tabButton ? tabButton->getChildByTag(tag) : nullptr;
  }
  bool shows(const char* button, int tag) const {
    engine::Node* sign = mark(button, tag);
    return sign && sign->isVisible();
  }
  static std::string runningName() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || running->getChildren().empty())
      return "<none>";
    return running->getChildren().front()->getName();
  }

  // Holds a reference of its own, so the hub can still be asked after its scene has been left.
  engine::RefPtr<TreasureLayer> hub_;
};

TEST_F(TreasureLayerTest, EachTabKeepsItsPageAndOnlyTheCurrentOneIsShown) {
  ASSERT_NE(open(TreasureLayer::kRouletteTab), nullptr);
  engine::Node* roulette = hub_->findPage(TreasureLayer::kRouletteTab);
  ASSERT_NE(dynamic_cast<TreasureDrawLayer*>(roulette), nullptr);
  // Pages are made when their tab is first chosen, so the wingman page does not exist yet.
  EXPECT_EQ(hub_->findPage(TreasureLayer::kWingmanTab), nullptr);

  struct Step {
    const char* button;
    int tab;
  };
  // The roulette tab comes up twice, so the last step returns to a page that was taken out of the
  // content area earlier.
  const Step steps[] = {
      {"treasureControl", 1}, {"drawControl", 2}, {"boxsControl", 3}, {"drawControl", 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    auto* button = dynamic_cast<engine::ControlButton*>(hub_->getNodeFromMap(step.button));
    ASSERT_NE(button, nullptr);
    // The event goes through the button itself, which also checks that the button is wired to its
    // handler.
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
    frame();
    EXPECT_EQ(hub_->getTab(), step.tab);
    ASSERT_EQ(content()->getChildrenCount(), 1u);
    EXPECT_EQ(content()->getChildren().front(), hub_->findPage(step.tab));
    EXPECT_EQ(content()->getChildByTag(TreasureLayer::kPageTag), hub_->findPage(step.tab));
    for (int tab = 1; tab <= 3; ++tab) {
      auto* each = dynamic_cast<engine::ControlButton*>(hub_->getNodeFromMap(kTabButtons[tab - 1]));
      ASSERT_NE(each, nullptr);
      EXPECT_EQ(each->isEnabled(), tab != step.tab) << "the current tab's button is disabled";
    }
  }
  // The same pointer as at the start: switching tabs takes a page out of view without making a new
  // one later.
  EXPECT_EQ(hub_->findPage(TreasureLayer::kRouletteTab), roulette) << "the page is kept";
  EXPECT_NE(dynamic_cast<WingmanGetLayer*>(hub_->findPage(TreasureLayer::kWingmanTab)), nullptr);
  EXPECT_NE(dynamic_cast<TreasureBoxLayer*>(hub_->findPage(TreasureLayer::kBoxTab)), nullptr);
}

TEST_F(TreasureLayerTest, AnUnknownTabLeavesTheContentAreaEmpty) {
  // The values just outside the valid tabs 1 to 3.
  for (int tab : {0, 4}) {
    SCOPED_TRACE(tab);
    ASSERT_NE(open(tab), nullptr);
    EXPECT_EQ(content()->getChildrenCount(), 0u);
    EXPECT_EQ(hub_->initWithType(tab), nullptr);
  }
}

TEST_F(TreasureLayerTest, LockSignsShowByTheSaveAndOnlyTheBoxesTabStaysClosed) {
  struct Case {
    bool wingmen;
    bool boxes;
  };
  const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wingmen) + " " + std::to_string(c.boxes));
    openFeatures(c.wingmen, c.boxes);
    ASSERT_NE(open(TreasureLayer::kRouletteTab), nullptr);
    // The wingman and roulette buttons both follow the wingman flag, while the boxes button
    // follows its own.
    EXPECT_EQ(shows("treasureControl", TreasureLayer::kLockTag), !c.wingmen);
    EXPECT_EQ(shows("drawControl", TreasureLayer::kLockTag), !c.wingmen);
    EXPECT_EQ(shows("boxsControl", TreasureLayer::kLockTag), !c.boxes);

    // The hub stands on the roulette tab, so reaching the wingman tab is a real switch even with
    // its lock showing.
    hub_->onTreasure(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(hub_->getTab(), TreasureLayer::kWingmanTab) << "a lock sign only shows";
    PopUpDialog* popUp = PopUpDialog::getInstance();
    ASSERT_NE(popUp, nullptr);
    // Any earlier pop-up is cleared first, so the text read below comes from the press on the
    // boxes tab.
    popUp->destroy();
    hub_->onBoxs(nullptr, EventType::TOUCH_UP_INSIDE);
    // With boxes closed the press leaves the hub on the wingman tab, builds no box page and shows
    // the message instead.
    EXPECT_EQ(hub_->getTab(), c.boxes ? TreasureLayer::kBoxTab : TreasureLayer::kWingmanTab);
    EXPECT_EQ(hub_->findPage(TreasureLayer::kBoxTab) != nullptr, c.boxes);
    if (!c.boxes) {
      EXPECT_EQ(popUp->getText(), "Treasure boxes are not open yet");
    }
    popUp->destroy();
  }
}

TEST_F(TreasureLayerTest, RedDotsFollowTheirSourcesAndCheckTips) {
  ASSERT_NE(open(TreasureLayer::kWingmanTab), nullptr);
  // The expected values come from the services and not from constants, so the check holds whatever
  // the sample save contains.
  EXPECT_EQ(shows("treasureControl", TreasureLayer::kRedDotTag),
            PlayerService::getInstance()->isGetWingmanFreeEnable());
  EXPECT_EQ(shows("drawControl", TreasureLayer::kRedDotTag),
            ActivityRewardDao::getInstance()->isRouletteActivityCanReward());
  // The starting point has to be a boxes tab without a dot, or the change further down would prove
  // nothing.
  ASSERT_FALSE(PlayerTreasureDao::getInstance()->isShowTreasureTips(nullptr));
  EXPECT_FALSE(shows("boxsControl", TreasureLayer::kRedDotTag));

  ASSERT_TRUE(PlayerTreasureDao::getInstance()->addTreasure(810));
  // The box was added behind the hub's back; this notification makes it look at its sources again.
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  EXPECT_TRUE(shows("boxsControl", TreasureLayer::kRedDotTag)) << "a box not started yet";
}

TEST_F(TreasureLayerTest, TheOpeningHoldsTabsAndBackUntilItHasRun) {
  ASSERT_NE(open(TreasureLayer::kWingmanTab, false), nullptr);
  // Confirms that the opening is still under way; otherwise the ignored presses below would have
  // another cause.
  ASSERT_TRUE(hub_->isClickGuarded());
  hub_->onDraw(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(hub_->getTab(), TreasureLayer::kWingmanTab);
  hub_->backCallback();
  // Leaving a scene takes effect over the next frames, so they have to run before the hub can be
  // said to have stayed.
  frames(2);
  EXPECT_EQ(runningName(), TreasureLayer::kClassName);

  frames(40);  // "TL_1" and the 0.1 s after it
  ASSERT_FALSE(hub_->isClickGuarded());
  hub_->backCallback();
  frames(2);
  EXPECT_EQ(runningName(), "under");
}

TEST_F(TreasureLayerTest, WhileTheRouletteSpinsTheTabsAndBackWait) {
  // Makes sure that the 38 diamonds for one draw are there, whatever the sample save holds.
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(100, true));
  ASSERT_NE(open(TreasureLayer::kRouletteTab), nullptr);
  auto* roulette = dynamic_cast<TreasureDrawLayer*>(hub_->findPage(TreasureLayer::kRouletteTab));
  ASSERT_NE(roulette, nullptr);
  roulette->drawOnce();
  ASSERT_TRUE(TreasureDrawLayer::getIsRunning());
  // The boxes are open and the hub's own opening has run, so the spin is what holds these two tabs
  // and back.
  hub_->onTreasure(nullptr, EventType::TOUCH_UP_INSIDE);
  hub_->onBoxs(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(hub_->getTab(), TreasureLayer::kRouletteTab);
  hub_->backCallback();
  frames(2);
  EXPECT_EQ(runningName(), TreasureLayer::kClassName);

  for (int i = 0; i < 900 && TreasureDrawLayer::getIsRunning(); ++i) frame();
  ASSERT_FALSE(TreasureDrawLayer::getIsRunning());
  // The press that was ignored during the spin works once the flag is down.
  hub_->onTreasure(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(hub_->getTab(), TreasureLayer::kWingmanTab);
}

TEST_F(TreasureLayerTest, AFileWithoutItsOpeningTimelineFreesTheButtonsAtOnce) {
  // The packaged file without its timelines, read first from the writable folder.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string text = files->getStringFromFile("ui/ccb/Treasure_1Layer.ccbi");
  // The last match is taken because the text is cut from there to its end; the closing brace added
  // afterwards makes it a complete object again.
  const std::size_t timelines = text.rfind(",\n \"timelines\"");
  ASSERT_NE(timelines, std::string::npos);
  text = text.substr(0, timelines) + "\n}\n";
  // SetUp() puts this folder first in the search paths, so the shortened copy is loaded in place
  // of the packaged file.
  const std::string folder = testing_support::writableDir() + "Resources/ui/ccb/";
  ASSERT_TRUE(files->createDirectory(folder));
  ASSERT_TRUE(files->writeStringToFile(text, folder + "Treasure_1Layer.ccbi"));
  // Created before the hub opens, so that it catches the message logged while the file is loaded.
  testing_support::LogCapture log;
  ASSERT_NE(open(TreasureLayer::kWingmanTab, false), nullptr);
  EXPECT_TRUE(log.contains("no \"TL_1\" timeline"));
  // Far fewer frames than the 40 a normal opening is given, as there is no timeline to wait for.
  frames(10);
  EXPECT_FALSE(hub_->isClickGuarded());
  hub_->onDraw(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(hub_->getTab(), TreasureLayer::kRouletteTab);
}

TEST_F(TreasureLayerTest, BackWaitsWhileTheBoxPageHoldsItsGuard) {
  ASSERT_NE(open(TreasureLayer::kBoxTab), nullptr);
  auto* boxes = dynamic_cast<TreasureBoxLayer*>(hub_->findPage(TreasureLayer::kBoxTab));
  ASSERT_NE(boxes, nullptr);
  // The guard is set on the page and not on the hub, so back has to ask the page it is showing.
  boxes->setClickGuarded(true);  // a box action under way
  hub_->backCallback();
  frames(2);
  EXPECT_EQ(runningName(), TreasureLayer::kClassName);
  // Once the guard is released the same call leaves the hub, which shows that nothing else was
  // holding it.
  boxes->setClickGuarded(false);
  hub_->backCallback();
  frames(2);
  EXPECT_EQ(runningName(), "under");
}

}  // namespace
