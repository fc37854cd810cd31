// The lobby's buttons as one table: where each leads (the scene pushed or the dialog added, by
// name), whether the click guard holds after it, and the toasts of the locked areas; two quick
// taps on two guarded buttons push one screen; a screen that cannot be made leaves the buttons
// working; the lobby's first entry opens one dialog, and none while a tutorial runs.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::setSavedInt;
using Handler = void (MainLayer::*)(engine::Ref*, engine::Control::EventType);

class MainLayerButtonsTest : public lobby_test::LobbyScene {
 protected:
  void openLobby(bool showGift) {
    lobby_ = MainLayer::createInstance();
    ASSERT_NE(lobby_, nullptr);
    lobby_->setIsShowGift(showGift);
    show(lobby_.get());
    frames(kEntryFrames);
    ASSERT_FALSE(lobby_->isClickGuarded());
  }

  // The name of the layer of the scene on top of the lobby's, or "" when none was pushed.
  std::string pushedScreen() const {
    if (director->getSceneCount() < 2)
      return "";
    engine::Scene* top = director->getRunningScene();
    return top && top != scene && top->getChildrenCount() > 0
               ? top->getChildren().front()->getName()
               : "<not running>";
  }
  // The dialogs on the lobby's scene and on the lobby, by name.
  int dialogsNamed(const std::string& name) const {
    int found = 0;
    const engine::Node* holders[] = {scene, lobby_.get()};
    for (const engine::Node* holder : holders) {
      for (engine::Node* child : holder->getChildren()) found += child->getName() == name ? 1 : 0;
    }
    return found;
  }

  // The dialogs the first entry may open by itself, counted.
  int autoOpened() const {
    int count = 0;
    for (const char* name : {"ReturnDialog", "GiftPackageDialog", "ActivityDialog"})
      count += dialogsNamed(name);
    return count;
  }
  // Replaces the packaged screen file with one that cannot be read.
  static void breakScreenFile(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = testing_support::writableDir() + "Resources/ui/ccb/";
    ASSERT_TRUE(files->createDirectory(folder));
    ASSERT_TRUE(files->writeStringToFile("not a screen file", folder + file));
  }
};

struct ButtonCase {
  const char* name;
  Handler handler;
  const char* lockKey;  // the save value set to 0 first; null: none
  const char* screen;   // the scene pushed; null: none
  const char* dialog;   // the dialog added; null: none
  bool guardedAfter;    // the guard right after the click
  const char* toast;    // the toast's text key; null: none
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
  *out << c.name;
}

class MainLayerButtonTable : public MainLayerButtonsTest,
                             public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MainLayerButtonTable, LeadsWhereItShould) {
  const ButtonCase& c = GetParam();
  for (const char* key : {"isSkinOpen", "isWingmanOpen", "isEndlessOpen", "isPvpOpen"})
    setSavedInt(key, 1);
  if (c.lockKey)
    setSavedInt(c.lockKey, 0);
  openLobby(false);
  (lobby_.get()->*c.handler)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(lobby_->isClickGuarded(), c.guardedAfter);
  frame();
  EXPECT_EQ(pushedScreen(), c.screen ? c.screen : "");
  if (c.dialog) {
    EXPECT_EQ(dialogsNamed(c.dialog), 1) << c.dialog;
  }
  if (c.toast) {
    frames(20);
    PopUpDialog* toast = PopUpDialog::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getText(), LanguageService::getInstance()->getInternationString(c.toast));
    toast->destroy();
  }
  director->popToRootScene();
  frame();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MainLayerButtonTable,
    ::testing::Values(
        ButtonCase{"Plot", &MainLayer::onPlot, nullptr, "MapLayer", nullptr, true, nullptr},
        ButtonCase{"Battle", &MainLayer::onBattle, nullptr, "BattleChallengeLayer", nullptr, true,
                   nullptr},
        ButtonCase{"BattleLocked", &MainLayer::onBattle, "isPvpOpen", nullptr, nullptr, true,
                   "not_open4"},
        ButtonCase{"Endless", &MainLayer::onEndless, nullptr, "EndlessLayerNew", nullptr, true,
                   nullptr},
        ButtonCase{"EndlessLocked", &MainLayer::onEndless, "isEndlessOpen", "VipLayer", nullptr,
                   true, "not_open5"},
        ButtonCase{"Weapon", &MainLayer::onWeapon, nullptr, "WeaponLayer", nullptr, true, nullptr},
        ButtonCase{"Hero", &MainLayer::onHero, nullptr, "SkinLayer", nullptr, true, nullptr},
        ButtonCase{"HeroLocked", &MainLayer::onHero, "isSkinOpen", nullptr, nullptr, false,
                   "not_open1"},
        ButtonCase{"Treasure", &MainLayer::onTreasure, nullptr, "TreasureLayer", nullptr, true,
                   nullptr},
        ButtonCase{"TreasureLocked", &MainLayer::onTreasure, "isWingmanOpen", nullptr, nullptr,
                   false, "not_open3"},
        ButtonCase{"Activity", &MainLayer::onActivity, nullptr, nullptr, "ActivityDialog", true,
                   nullptr},
        ButtonCase{"Reward", &MainLayer::onReward, nullptr, nullptr, "ActivityDialog", true,
                   nullptr},
        ButtonCase{"Gift", &MainLayer::onGift, nullptr, nullptr, "GiftPackageDialog", false,
                   nullptr},
        ButtonCase{"Achievement", &MainLayer::onAchievement, nullptr, "AchievementLayer", nullptr,
                   true, nullptr},
        ButtonCase{"Task", &MainLayer::onTask, nullptr, "TaskLayer", nullptr, true, nullptr},
        ButtonCase{"Vip", &MainLayer::onVip, nullptr, "VipLayer", nullptr, true, nullptr},
        ButtonCase{"Rank", &MainLayer::onRank, nullptr, nullptr, "RankDialog", false, nullptr},
        ButtonCase{"Mail", &MainLayer::onMail, nullptr, "MailLayer", nullptr, true, nullptr},
        ButtonCase{"Setting", &MainLayer::onSetting, nullptr, nullptr, "SetDialog", false, nullptr},
        ButtonCase{"Role", &MainLayer::onRole, nullptr, "RoleDetailLayer", nullptr, false, nullptr},
        ButtonCase{"Money", &MainLayer::onMoney, nullptr, nullptr, "ShopDialog", false, nullptr},
        ButtonCase{"Diamond", &MainLayer::onDiamond, nullptr, nullptr, "ShopDialog", false,
                   nullptr},
        ButtonCase{"Mall", &MainLayer::onMall, nullptr, nullptr, "ShopDialog", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLayerButtonsTest, TwoQuickTapsOnTwoGuardedButtonsPushOneScreen) {
  openLobby(false);
  lobby_->onTask(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  lobby_->onMail(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(director->getSceneCount(), 2u);
  EXPECT_EQ(pushedScreen(), "TaskLayer");
  // Popping back runs the entry hook again, which opens the buttons.
  director->popScene();
  frames(kEntryFrames);
  EXPECT_FALSE(lobby_->isClickGuarded());
}

// The arena and activity buttons clear the guard a tenth of a second after their click, over
// the toast or the dialog they opened.
TEST_F(MainLayerButtonsTest, TheArenaAndActivityButtonsClearTheGuardATenthOfASecondLater) {
  const Handler handlers[] = {&MainLayer::onBattle, &MainLayer::onActivity};
  openLobby(false);
  for (Handler handler : handlers) {
    (lobby_.get()->*handler)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(lobby_->isClickGuarded());
    frames(2);
    EXPECT_TRUE(lobby_->isClickGuarded()) << "still within the tenth";
    frames(10);
    EXPECT_FALSE(lobby_->isClickGuarded());
  }
}

// The sign-in dialog holds the guard until it closes.
TEST_F(MainLayerButtonsTest, TheSignInDialogClearsTheGuardWhenItCloses) {
  openLobby(false);
  lobby_->onReward(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(20);
  EXPECT_TRUE(lobby_->isClickGuarded());
  auto* signIn = dynamic_cast<CCBLayer*>(scene->getChildByName("ActivityDialog"));
  ASSERT_NE(signIn, nullptr);
  signIn->removeSelf();
  frame();
  EXPECT_FALSE(lobby_->isClickGuarded());
}

// The first lobby after the start screen opens exactly one dialog, a frame after its entry
// hook; a lobby entered otherwise opens none.
TEST_F(MainLayerButtonsTest, TheFirstEntryOpensOneDialogAndOnlyOnce) {
  openLobby(false);
  EXPECT_EQ(autoOpened(), 0);
  lobby_->removeFromParent();

  openLobby(true);
  EXPECT_EQ(autoOpened(), 1);
  EXPECT_FALSE(lobby_->getIsShowGift());
  lobby_->removeFromParent();
  show(lobby_.get());
  frames(kEntryFrames);
  EXPECT_EQ(autoOpened(), 1) << "a second entry opens nothing more";
}

// The lobby that a screen's way home makes starts with nothing to open.
TEST_F(MainLayerButtonsTest, ALobbyMadeOnTheWayHomeOpensNothingByItself) {
  SceneManager::getInstance()->returnToMainScene();
  frames(kEntryFrames);
  engine::Scene* home = director->getRunningScene();
  ASSERT_NE(home, scene);
  ASSERT_GT(home->getChildrenCount(), 0u);
  auto* lobby = dynamic_cast<MainLayer*>(home->getChildren().front());
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(lobby->getIsShowGift());
  for (const char* name : {"ReturnDialog", "GiftPackageDialog", "ActivityDialog"}) {
    EXPECT_EQ(home->getChildByName(name), nullptr) << name;
    EXPECT_EQ(lobby->getChildByName(name), nullptr) << name;
  }
}

// While a tutorial guide runs the first entry opens nothing and keeps its wish; the first entry
// after the guide opens the one dialog.
TEST_F(MainLayerButtonsTest, NothingOpensByItselfWhileATutorialRuns) {
  const auto guide = engine::makeRef<Guide>();
  guide->setId(2);
  GuideService::getInstance()->setGuide(guide.get());
  openLobby(true);
  frames(5);
  EXPECT_EQ(autoOpened(), 0);
  EXPECT_TRUE(lobby_->getIsShowGift());

  GuideService::getInstance()->setGuide(nullptr);
  lobby_->removeFromParent();
  show(lobby_.get());
  frames(kEntryFrames);
  EXPECT_EQ(autoOpened(), 1);
  EXPECT_FALSE(lobby_->getIsShowGift());
}

// A button whose screen or dialog cannot be made logs it and clears the guard: the next button
// still works.
struct UnmadeCase {
  const char* name;
  Handler handler;
  const char* file;    // the screen file made unreadable
  const char* logged;  // the lobby's line
};

void PrintTo(const UnmadeCase& c, std::ostream* out) {
  *out << c.name;
}

class MainLayerUnmadeScreenTest : public MainLayerButtonsTest,
                                  public ::testing::WithParamInterface<UnmadeCase> {};

TEST_P(MainLayerUnmadeScreenTest, ClearsTheGuardAndTheNextButtonWorks) {
  const UnmadeCase& c = GetParam();
  openLobby(false);
  ASSERT_NO_FATAL_FAILURE(breakScreenFile(c.file));
  const std::string file = c.file;
  testing_support::expectErrorLog("ui/ccb/" + file.substr(0, file.find('.')));
  testing_support::LogCapture log;
  (lobby_.get()->*c.handler)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(lobby_->isClickGuarded());
  frame();
  EXPECT_EQ(pushedScreen(), "");
  EXPECT_TRUE(log.contains(c.logged)) << c.logged;

  lobby_->onMail(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(pushedScreen(), "MailLayer");
  director->popToRootScene();
  frame();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainLayerUnmadeScreenTest,
    ::testing::Values(UnmadeCase{"Task", &MainLayer::onTask, "TaskLayer.ccbi",
                                 "the TaskLayer screen could not be made"},
                      UnmadeCase{"Activity", &MainLayer::onActivity, "Activity_1Dialog.ccbi",
                                 "the ActivityDialog dialog could not be made"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
