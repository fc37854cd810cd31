// The battle screen's heads-up display read from the package's file: the skill dial, the
// counters, the goal text, the stage panels, what PVP and the tutorial hide, the weapon
// button, the boss bar's place and a file that lacks members.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Layer/Battle/CDLayer.h"
#include "GameUI/Layer/Battle/GameButton.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Checks what the heads-up display shows for a given stage, role, tutorial step or counter value.
// The tests set up the shared services first and then build the screen through the fixture,
// because the kind of stage, the portal flag and the tutorial step decide what is visible at
// creation. After that they call the screen's methods directly and read the result from the nodes
// that the screen file names. Tests with several rows remove the old screen before they change the
// stage for the next one. TearDown puts the shared services back, so no test sees the settings of
// another.
GameService* game() {
  return GameService::getInstance();
}

class GameLayerHudTest : public engine_testing::ScreenFileFixture {
 protected:
  // The tutorial step is cleared first because a step left over from another test would hide
  // controls on the new screen. A story stage with 20 targets is set as the default; a test that
  // needs another kind calls useStage again before showBattle.
  void SetUp() override {
    ScreenFileFixture::SetUp();
    GuideService::getInstance()->setGuide(nullptr);
    game()->destroy(true);
    role = UserRole::create();
    game()->setUserRole(role.get());
    auto* section = static_cast<CrossmapInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        CrossmapInfo::CLAZZ, "id", 110, nullptr, true));
    ASSERT_NE(section, nullptr);
    game()->setCrossmapInfo(section);
    useStage(CROSS_TYPE_STORY, "WIN_KILL");
  }
  void TearDown() override {
    // The screen leaves the scene while the battle data still exists, and the service lets go of
    // the role and stage before the fixture's own references to them end.
    scene->removeAllChildren();
    GuideService::getInstance()->setGuide(nullptr);
    game()->destroy(true);
    game()->setUserRole(nullptr);
    game()->setCrossInfo(nullptr);
    game()->setCrossmapInfo(nullptr);
    game()->setGameModel(0);
    game()->setIsPortal(false);
    ScreenFileFixture::TearDown();
  }

  // A stage of 20 targets of that kind and goal text.
  void useStage(int crossType, const char* winDesc) {
    // The fixture holds its own reference, so the stage outlives this call whatever the service
    // does with the pointer. A second call replaces the stage, which is why the looping tests
    // remove the old screen beforehand.
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(crossType);
    stage->setTargetNum(20);
    stage->setWinDesc(winDesc);
    game()->setCrossInfo(stage.get());
  }

  // Uses EXPECT because the ASSERT macros need a function that returns void. A failed creation
  // therefore returns null, and the caller has to stop on it with its own ASSERT.
  GameLayer* showBattle() {
    GameLayer* screen = GameLayer::createInstance();
    EXPECT_NE(screen, nullptr);
    if (screen)
      scene->addChild(screen);
    frame(0.0f);
    return screen;
  }

  // The member of the file with that name, as its kind.
  template <typename T = engine::Node>
  static T* member(GameLayer* screen, const char* name) {
    // The cast gives null both for a name the file lacks and for a node of another kind, so the
    // reported name covers either failure.
    auto* node = dynamic_cast<T*>(screen->getNodeFromMap(name));
    EXPECT_NE(node, nullptr) << name;
    return node;
  }
  static engine::Label* label(GameLayer* screen, const char* name) {
    return member<engine::Label>(screen, name);
  }
  static engine::Node* grenadeCount(GameLayer* screen) {
    return member(screen, "grenadeControl")->getChildByTag(GameLayer::kGrenadeCountTag);
  }

  engine::RefPtr<UserRole> role;
  engine::RefPtr<CrossInfo> stage;
};

// One big skill costs 10000 points. With no base, 5000 points fill half the dial and store
// nothing, while 20000 store two skills and leave the dial full.
struct SkillCase {
  const char* name;
  int base;  // what the running big skill started from (setLeftSp)
  int points;
  int stored;
  float dial;
  bool skill1;
  bool skill2;
};

// The edges matter most here. Exactly 10000 points read as a full dial and not as an empty one,
// yet 10001 start the next round: the 1 point over is 0.01 %, and the dial is expected at exactly
// 0. With a base of 25000, 20000 points give one stored skill and half a dial; with a base of
// 15000, 3000 points give neither.
TEST_F(GameLayerHudTest, SkillPointsFillTheDialAndStoreBigSkills) {
  const std::vector<SkillCase> cases = {
      {"none", 0, 0, 0, 0.0f, false, false},
      {"half a skill", 0, 5000, 0, 50.0f, false, false},
      {"exactly one skill", 0, 10000, 1, 100.0f, true, false},
      {"one point beyond", 0, 10001, 1, 0.0f, true, false},
      {"two skills", 0, 20000, 2, 100.0f, true, true},
      {"below a base", 15000, 3000, 0, 0.0f, false, false},
      {"above a base", 25000, 20000, 1, 50.0f, true, false},
  };
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->getSkillDial(), nullptr);
  ASSERT_NE(screen->getBigSkillButton(), nullptr);
  EXPECT_EQ(screen->getSkillDial()->getType(), engine::ProgressTimer::Type::RADIAL);
  EXPECT_TRUE(screen->getSkillDial()->isReverseDirection());
  // The sprite stays in the name map after it has left the tree, so the lookup still succeeds and
  // only its parent is gone.
  EXPECT_EQ(screen->getNodeFromMap("stripSprite")->getParent(), nullptr)
      << "the dial takes the sprite's place";
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The base goes in first so that setSp runs with this row's value. The rows share one screen,
    // and the base of the row before would otherwise still apply.
    screen->setLeftSp(c.base);
    screen->setSp(c.points);
    EXPECT_EQ(screen->getStoredSkills(), c.stored);
    EXPECT_FLOAT_EQ(screen->getSkillDial()->getPercentage(), c.dial);
    EXPECT_EQ(screen->getBigSkillButton()->isVisible(), c.stored > 0);
    EXPECT_EQ(member(screen, "skill1")->isVisible(), c.skill1);
    EXPECT_EQ(member(screen, "skill2")->isVisible(), c.skill2);
  }
}

// A maximum of -1 stands for endless and shows as the infinity sign, while 0 is an ordinary number
// and shows as "/0".
struct BulletCase {
  int current;
  int maximum;
  const char* shown;
  const char* shownMaximum;
};

TEST_F(GameLayerHudTest, TheBulletCountersShowAnEndlessMaximumAsInfinity) {
  const std::vector<BulletCase> cases = {
      {12, 30, "12", "/30"}, {0, -1, "0", "/∞"}, {5, 0, "5", "/0"}};
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::Node* shoot = member(screen, "shootNode");
  for (const BulletCase& c : cases) {
    SCOPED_TRACE(c.shownMaximum);
    screen->changeBullet(c.current, c.maximum);
    // The two counters have no names in the file's map; they are found by tag, 1 for the rounds
    // left and 2 for the maximum.
    EXPECT_EQ(static_cast<engine::Label*>(shoot->getChildByTag(1))->getString(), c.shown);
    EXPECT_EQ(static_cast<engine::Label*>(shoot->getChildByTag(2))->getString(), c.shownMaximum);
  }
}

// The count has its place only when the goal text holds a placeholder for it. A portal section
// replaces the stage's text altogether, so its row hides the count although WIN_KILL would show
// one.
struct GoalCase {
  const char* name;
  const char* winDesc;
  bool portal;
  bool countShown;
};

TEST_F(GameLayerHudTest, TheGoalTextLeavesRoomForTheCountOrHidesIt) {
  const std::vector<GoalCase> cases = {
      {"a count in the text", "WIN_KILL", false, true},
      {"a text without a count", "WIN_REACH", false, false},
      {"a portal section", "WIN_KILL", true, false},
  };
  LanguageService* language = LanguageService::getInstance();
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    useStage(CROSS_TYPE_STORY, c.winDesc);
    // The portal flag is set before the screen is built, since the goal text is chosen during
    // creation.
    game()->setIsPortal(c.portal);
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    engine::Label* count = label(screen, "targetLabel");
    engine::Label* text = label(screen, "targetDesLabel");
    EXPECT_EQ(count->isVisible(), c.countShown);
    // The raw placeholder must not reach the player in any row: it is either turned into blanks or
    // was not in the text to begin with.
    EXPECT_EQ(text->getString().find("%s"), std::string::npos);
    if (c.portal) {
      EXPECT_EQ(text->getString(), language->getInternationString("PortaltargetString"));
    } else if (c.countShown) {
      // The count is a label of its own laid over this gap, so the blanks have to be wide enough
      // to hold its digits.
      EXPECT_NE(text->getString().find("          "), std::string::npos) << "ten blanks";
      EXPECT_LT(count->getPositionX(), text->getPositionX()) << "the count stands in the text";
    } else {
      EXPECT_EQ(text->getString(), language->getInternationString(c.winDesc));
    }
    // The frame behind the text follows the text's width with 26 units to spare: a text 200 wide
    // needs a frame 226 wide.
    EXPECT_FLOAT_EQ(member<engine::Scale9Sprite>(screen, "targetScale9")->getPreferredSize().width,
                    text->getContentSize().width + 26.0f);
  }
}

// Game model 1 is hard mode. The last three fields say which panel is expected to show, and more
// than one can be on at once.
struct PanelCase {
  const char* name;
  int crossType;
  int gameModel;
  bool portal;
  bool goal;
  bool poison;
  bool endless;
};

// Hard mode adds the poison panel to the goal, but not in a portal section. Endless mode drops the
// goal and shows the other two panels. The poison stage itself has no timer panel, because its fog
// is there from the start and nothing is left to count down to.
TEST_F(GameLayerHudTest, TheStageKindChoosesThePanelsAtTheTopRight) {
  const std::vector<PanelCase> cases = {
      {"story", CROSS_TYPE_STORY, 0, false, true, false, false},
      {"hard story", CROSS_TYPE_STORY, 1, false, true, true, false},
      {"hard story, second kind", CROSS_TYPE_STORY_B, 1, false, true, true, false},
      {"hard story's portal", CROSS_TYPE_STORY, 1, true, true, false, false},
      {"endless", CROSS_TYPE_ENDLESS, 0, false, false, true, true},
      {"poison stage", CROSS_TYPE_POISON, 0, false, true, false, false},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    useStage(c.crossType, "WIN_KILL");
    game()->setGameModel(c.gameModel);
    game()->setIsPortal(c.portal);
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    // No battle is loaded in this test, so the step that the loading would trigger is called by
    // hand; the fog is looked for after it.
    screen->initArmature();
    engine::Node* corner = member(screen, "topRightNode");
    EXPECT_EQ(corner->getChildByTag(GameLayer::kGoalPanelTag)->isVisible(), c.goal);
    EXPECT_EQ(corner->getChildByTag(GameLayer::kPoisonPanelTag)->isVisible(), c.poison);
    EXPECT_EQ(corner->getChildByTag(GameLayer::kEndlessPanelTag)->isVisible(), c.endless);
    // Comparing the two truth values checks both directions: the fog must exist on a poison stage
    // and must be absent on the others.
    EXPECT_EQ(screen->getChildByTag(GameLayer::kFogTag) != nullptr,
              c.crossType == CROSS_TYPE_POISON)
        << "a poison stage starts its fog";
  }
}

// With 7 seconds left the panel shows the number and there is no fog. At 0 the panel hides and the
// fog appears. The later addSystem call asks for the fog again and must find the one already
// there, so the count stays at 1.
TEST_F(GameLayerHudTest, ThePoisonTimerCountsDownAndItsEndStartsTheFogOnce) {
  game()->setGameModel(1);
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  screen->initArmature();
  engine::Node* panel = member(screen, "topRightNode")->getChildByTag(GameLayer::kPoisonPanelTag);
  ASSERT_TRUE(panel->isVisible());
  game()->setPurgatoryTime(7);
  screen->updatePurTime();
  EXPECT_EQ(label(screen, "poisonLabel")->getString(), "7");
  EXPECT_EQ(screen->getChildByTag(GameLayer::kFogTag), nullptr);
  game()->setPurgatoryTime(0);
  screen->updatePurTime();
  EXPECT_FALSE(panel->isVisible());
  engine::Node* fog = screen->getChildByTag(GameLayer::kFogTag);
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->getLocalZOrder(), GameLayer::kFogZOrder);
  screen->addSystem();
  int fogs = 0;
  for (engine::Node* child : screen->getChildren()) fogs += child->getTag() == GameLayer::kFogTag;
  EXPECT_EQ(fogs, 1);
}

// The stage is switched to PVP before the screen is built. The second list guards the other side:
// the controls a PVP player needs must not vanish along with the hidden ones.
TEST_F(GameLayerHudTest, PvpHidesTheSkillTheBloodBagTheGrenadeCountAndPause) {
  useStage(CROSS_TYPE_PVP, "WIN_KILL");
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  for (const char* name : {"skillControl", "healingControl", "pauseControl"})
    EXPECT_FALSE(member(screen, name)->isVisible()) << name;
  EXPECT_FALSE(grenadeCount(screen)->isVisible());
  // The count has no visibility check of its own; as a child of the button it disappears with it.
  EXPECT_EQ(member(screen, "healingLabel")->getParent(), member(screen, "healingControl"))
      << "the blood bags' count hides with its button";
  for (const char* name : {"grenadeControl", "jumpControl", "combatControl", "switchControl",
                           "shootNode", "operationNode"})
    EXPECT_TRUE(member(screen, name)->isVisible()) << name;
}

struct TutorialCase {
  const char* name;
  int step;
  std::vector<const char*> hidden;
};

// The first row expects the whole list to be hidden, the second only the skill and pause controls.
// Both walk through the same nine names, so a control hidden by mistake fails as well as one left
// showing.
TEST_F(GameLayerHudTest, TheFirstTutorialsSecondStepHidesTheNineControls) {
  const std::vector<const char*> controls = {"operationNode",  "shootNode",     "healingControl",
                                             "skillControl",   "pauseControl",  "jumpControl",
                                             "grenadeControl", "combatControl", "switchControl"};
  const std::vector<TutorialCase> cases = {
      {"step index 1", 1, controls},
      {"another step", 4, {"skillControl", "pauseControl"}},
  };
  for (const TutorialCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
    guide->setId(1);
    guide->setGuideindex(c.step);
    // The step must be known before showBattle, because the controls are hidden while the screen
    // is being made.
    GuideService::getInstance()->setGuide(guide.get());
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    for (const char* name : controls) {
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
      EXPECT_EQ(member(screen, name)->isVisible(), !hidden) << name;
    }
    // Cleared before the local guide ends with this pass of the loop, so the service does not go
    // on with a finished step.
    GuideService::getInstance()->setGuide(nullptr);
  }
}

// Step index 1 starts with the controls hidden, and the kinds 2 to 6 bring them back one by one.
// Checking that a control is hidden just before its own call proves that no earlier kind has
// already shown it.
TEST_F(GameLayerHudTest, ATutorialStepShowsOneControlAgain) {
  engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
  guide->setId(1);
  guide->setGuideindex(1);
  GuideService::getInstance()->setGuide(guide.get());
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  const std::vector<std::pair<int, const char*>> steps = {{2, "shootNode"},
                                                          {3, "jumpControl"},
                                                          {4, "combatControl"},
                                                          {5, "healingControl"},
                                                          {6, "grenadeControl"}};
  for (const auto& [kind, name] : steps) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(member(screen, name)->isVisible());
    screen->showGuideItem(kind);
    EXPECT_TRUE(member(screen, name)->isVisible());
  }
  screen->showGuideItem(7);
  EXPECT_FALSE(member(screen, "switchControl")->isVisible()) << "other kinds show nothing";
}

// Kind 4 refreshes the money label from the player service, so the amount is set there first.
// After 6 frames (0.1 s) the label is still enlarged; after 18 (0.3 s) it must be back at scale 1
// in its usual colour, or repeated changes would leave it bigger.
TEST_F(GameLayerHudTest, ACounterPopsWhenItChanges) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  PlayerService::getInstance()->setMoney(1234);
  screen->changeCount(4);
  engine::Label* money = label(screen, "moneyLabel");
  EXPECT_EQ(money->getString(), "1234");
  EXPECT_NE(money->getActionByTag(GameLayer::kCountPopTag), nullptr);
  frames(6);
  EXPECT_GT(money->getScale(), 1.0f);
  frames(12);
  EXPECT_FLOAT_EQ(money->getScale(), 1.0f);
  EXPECT_EQ(money->getColor(), engine::Color3B(255, 159, 44));
}

// The z-order of -1 keeps the button behind the counters that share its parent, and position 0,0
// puts it at the parent's origin, so moving the shoot node moves both together.
TEST_F(GameLayerHudTest, TheFireButtonSitsInTheShootNodeUnderTheBulletCounters) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::Node* shoot = member(screen, "shootNode");
  auto* button = dynamic_cast<GameButton*>(shoot->getChildByTag(GameLayer::kFireButtonTag));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button, screen->getFireButton());
  EXPECT_EQ(button->getLocalZOrder(), -1);
  EXPECT_EQ(button->getPosition(), engine::Vec2(0.0f, 0.0f));
  EXPECT_TRUE(button->isActive());
  EXPECT_FALSE(button->isFollow());
}

// The total is in milliseconds, so 3000 is a cool-down of 3 s. A total of 0 means that the cover
// exists but never blocks the button.
struct CoverCase {
  const char* name;
  int crossType;
  bool grenade;
  int totalMillis;
  float fontSize;
};

TEST_F(GameLayerHudTest, AnItemButtonsFirstPressLaysItsCoolDownCoverOverIt) {
  const std::vector<CoverCase> cases = {
      {"blood bag", CROSS_TYPE_STORY, false, 3000, 25.0f},
      {"grenade outside PVP: no cool-down", CROSS_TYPE_STORY, true, 0, 28.0f},
      {"grenade in PVP", CROSS_TYPE_PVP, true, 10000, 28.0f},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    useStage(c.crossType, "WIN_KILL");
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    engine::Node* button = member(screen, c.grenade ? "grenadeControl" : "healingControl");
    // Pressed twice so that the second press has to find the cover of the first; a second cover on
    // top would show in the count below.
    for (int press = 0; press < 2; ++press) {
      // The two buttons answer different events: the grenade as the finger goes down, the blood
      // bag when it is lifted inside the button.
      if (c.grenade)
        screen->onLandmine(button, engine::Control::EventType::TOUCH_DOWN);
      else
        screen->onBlood(button, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    auto* cover = dynamic_cast<CDLayer*>(c.grenade ? screen->getlandmineCDLayer()
                                                   : screen->getBloodCDLayer());
    ASSERT_NE(cover, nullptr);
    int covers = 0;
    for (engine::Node* sibling : button->getParent()->getChildren())
      covers += dynamic_cast<CDLayer*>(sibling) != nullptr;
    EXPECT_EQ(covers, 1) << "made on the first press and kept";
    EXPECT_EQ(cover->getPosition(), button->getPosition());
    // The cover has to lie above its button, since it is what stops touches while the item cools
    // down.
    EXPECT_GT(cover->getLocalZOrder(), button->getLocalZOrder());
    EXPECT_EQ(cover->getTotal(), c.totalMillis);
    EXPECT_FLOAT_EQ(cover->getTimeLabel()->getSystemFontSize(), c.fontSize);
    // A press alone does not start the cool-down here; reporting the item as used does. The frame
    // after it lets the cover take up its state before it is checked.
    if (c.grenade)
      screen->useGrenadeSuccess();
    else
      screen->useBloodSuccess();
    frame();
    EXPECT_EQ(cover->isCooling(), c.totalMillis > 0) << "without a cool-down touches pass";
  }
}

TEST_F(GameLayerHudTest, TheHealthHintPointsAtTheBloodBagOnceAndGoesAgain) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::Node* holder = member(screen, "healingControl")->getParent();
  // The hint is recognised by its node name among the siblings of the blood bag, so asking for it
  // twice would show up as a count of 2.
  auto hands = [holder]() {
    int count = 0;
    for (engine::Node* child : holder->getChildren())
      count += child->getName() == GuideDialog::kNodeName;
    return count;
  };
  screen->showHpGuide(true);
  screen->showHpGuide(true);
  EXPECT_EQ(hands(), 1);
  screen->showHpGuide(false);
  EXPECT_EQ(hands(), 0);
}

// Gun 110 fills the first slot and the second is empty. The battle is running when the button is
// pressed, so an idle battle cannot be the reason that nothing changes.
TEST_F(GameLayerHudTest, AWeaponSwitchWithOneGunDoesNothing) {
  PlayerService* player = PlayerService::getInstance();
  player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, 110);
  player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, 0);
  player->setCurrnetWeapon(110);
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  ASSERT_TRUE(game()->getGameing());
  // A role without a gun counts as 0, which keeps the comparison valid whether or not the battle
  // handed one out.
  const int held = role->getGun() ? role->getGun()->getGunId() : 0;
  testing_support::LogCapture log;
  screen->onWeapon(member(screen, "switchControl"), engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(role->getGun() ? role->getGun()->getGunId() : 0, held);
  EXPECT_EQ(screen->getSwitchGunId(), 110) << "the button still shows the one gun";
}

// The frame is anchored at the middle of its right edge, so x 785 leaves 15 units to the right end
// of the 800 wide screen whatever the frame's width. The bar sits in the frame's centre, and
// removing the bar must take the frame away too.
TEST_F(GameLayerHudTest, TheBossBarHangsAtTheTopRightUnderItsFrame) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getBossHpBar(), nullptr);
  screen->addBossHp(1003.0f, 803.0f, -200.0f);
  EnemyHpBar* bar = screen->getBossHpBar();
  ASSERT_NE(bar, nullptr);
  // From here on the name frame means this node and hides the fixture's frame() method until the
  // end of the test.
  engine::Node* frame = bar->getParent();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getParent(), screen);
  EXPECT_EQ(frame->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
  EXPECT_EQ(frame->getPosition(), engine::Vec2(785.0f, 390.0f));
  EXPECT_EQ(bar->getPosition(),
            engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
  EXPECT_EQ(bar->getLayerCapacities().size(), 5u);
  EXPECT_EQ(bar->getPendingChange(), -200);
  screen->createBossHpBar();
  EXPECT_EQ(screen->getBossHpBar(), bar) << "one bar a screen";
  screen->removeBossHpBar();
  EXPECT_EQ(screen->getBossHpBar(), nullptr);
  EXPECT_EQ(frame->getParent(), nullptr);
}

// The result dialogs and prompts open over the battle screen at z-order 2000: the minimap, the
// joystick, the boss bar and the HUD's corners all draw below them.
TEST_F(GameLayerHudTest, TheMinimapJoystickBossBarAndCornersDrawUnderTheDialogs) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::RefPtr<engine::Node> minimap(engine::Node::create());
  engine::RefPtr<engine::Node> joystick(engine::Node::create());
  screen->addMiniMap(minimap.get());
  screen->addLeftHand(joystick.get());
  screen->createBossHpBar();
  ASSERT_NE(screen->getBossHpBar(), nullptr);
  constexpr int kDialogZOrder = 2000;
  for (engine::Node* node :
       {minimap.get(), joystick.get(), static_cast<engine::Node*>(screen->getBossHpBar())}) {
    // Z-orders compare only between siblings, so the search climbs to the ancestor that is a
    // direct child of the screen and checks that one against the dialogs.
    engine::Node* onScreen = node;
    while (onScreen && onScreen->getParent() != screen) onScreen = onScreen->getParent();
    ASSERT_NE(onScreen, nullptr) << "on the battle screen";
    EXPECT_LT(onScreen->getLocalZOrder(), kDialogZOrder);
  }
  for (engine::Node* child : screen->getChildren())
    EXPECT_LT(child->getLocalZOrder(), kDialogZOrder) << child->getName();
}

// The replacement file has just the middle node, so nearly every update below meets a missing
// member. Three rounds separate one warning per name from one warning per call, and the log is
// captured before the screen is built so that warnings from loading count as well.
TEST_F(GameLayerHudTest, OperationsOnMembersTheFileLacksDoNothingAndWarnOnce) {
  writeScreen("BattleLayer", R"({"root": {"kind": "Layer", "class": "BattleLayer",
      "children": [{"kind": "Node", "member": "middleNode"}]}})");
  testing_support::LogCapture log;
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 3; ++i) {
    screen->setTarget(i);
    screen->changeBullet(i, 10);
    screen->setUserRoleHp(50.0f, 50.0f, i == 0);
    screen->changeCount(4);
    screen->refScore();
    screen->setSp(10000 * i);
    screen->showGuideItem(3);
    screen->changeTime(i);
    screen->initGunSprite();
    screen->initArmature();
  }
  for (const char* name : {"targetLabel", "shootNode", "barSprite1", "moneyLabel", "scoreLabel"}) {
    int lines = 0;
    for (const std::string& line : log.lines())
      lines += line.find(std::string("has no ") + name + ";") != std::string::npos;
    EXPECT_EQ(lines, 1) << name;
  }
}

}  // namespace
