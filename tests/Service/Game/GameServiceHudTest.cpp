// The battle's calls to its screen's heads-up display, the placing of the character and the
// pending win, driven through a recording battle screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleFixture.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Game/UserSkinService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

// A floor and the character's start point.
const char* const kMapText = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="20" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object x="0" y="416" width="640" height="64"><properties>
   <property name="id" value="1"/><property name="type" value="0"/>
  </properties></object>
 </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role"><object name="0" x="120" y="200"/></objectgroup>
</map>
)";

GameService* game() {
  return GameService::getInstance();
}

// A character whose jumping and skill use the test sets, recording the calls of its placing.
class TestRole : public UserRole {
 public:
  // The list is borrowed, not owned: the character and the screen write into the same one, which
  // is what lets a test check the order of calls between them. It has to outlive both.
  explicit TestRole(std::vector<std::string>* calls) : calls_(calls) {}
  // Only recorded, without passing on to UserRole, unlike initPoint, whose real placing the tests
  // check afterwards.
  void reloadEnd() override { calls_->push_back("reloadEnd"); }
  void initPoint(const engine::Vec2& point) override {
    calls_->push_back("initPoint");
    UserRole::initPoint(point);
  }
  // Answers from a plain field, so a test can hold the character in the air or in a skill for as
  // many frames as it likes without driving the real movement.
  bool getJumping() const override { return jumping; }
  bool getSkilling() const override { return skilling; }

  bool jumping = false;
  bool skilling = false;

 private:
  std::vector<std::string>* calls_;
};

// Stands in for the battle screen: records every call of the heads-up display in order, the
// skill points with where the character stood then.
class RecordingScreen : public BattleScreen {
 public:
  explicit RecordingScreen(std::vector<std::string>* calls)
      : map_(engine::TMXTiledMap::createWithText(kMapText, "map/map_hud.tmx")), calls_(calls) {}

  engine::TMXTiledMap* getFrontGround() const override { return map_.get(); }
  void addLeftHand(engine::Node* /*node*/) override {}
  void addMiniMap(engine::Node* /*node*/) override {}
  void setTarget(int remaining) override {
    calls_->push_back("setTarget " + std::to_string(remaining));
  }
  void updatePurTime() override { calls_->push_back("updatePurTime"); }
  // Written as one line of text, with the last word only when the bar is to jump: 25, 50 and true
  // give "setUserRoleHp 25 50 instant", and with false the line ends after the 50.
  void setUserRoleHp(float hp, float armor, bool instant) override {
    calls_->push_back("setUserRoleHp " + std::to_string(static_cast<int>(hp)) + " " +
                      std::to_string(static_cast<int>(armor)) + (instant ? " instant" : ""));
  }
  // Looks up the character's parent at the moment of the call, so the recorded line itself proves
  // that the character was already on the map when its points were shown.
  void setSp(int points) override {
    const engine::Node* role = game()->getUserRoleNode();
    const bool onMap = role && role->getParent() == map_.get();
    calls_->push_back("setSp " + std::to_string(points) + (onMap ? " on the map" : ""));
  }
  void initGunSprite() override { calls_->push_back("initGunSprite"); }
  void showHpGuide(bool show) override { calls_->push_back(show ? "hint on" : "hint off"); }
  void initArmature() override { calls_->push_back("initArmature"); }
  void changeCount(int kind) override { calls_->push_back("changeCount " + std::to_string(kind)); }
  void createBossHpBar() override { calls_->push_back("createBossHpBar"); }
  void addBossHp(float maxHp, float hp, float change) override {
    calls_->push_back("addBossHp " + std::to_string(static_cast<int>(maxHp)) + " " +
                      std::to_string(static_cast<int>(hp)) + " " +
                      std::to_string(static_cast<int>(change)));
  }
  void changeBullet(int current, int maximum) override {
    calls_->push_back("changeBullet " + std::to_string(current) + " " + std::to_string(maximum));
  }
  void changeTime(int seconds) override {
    calls_->push_back("changeTime " + std::to_string(seconds));
  }
  void refScore() override { calls_->push_back("refScore"); }
  void chengeGunTex(int gunId) override {
    calls_->push_back("chengeGunTex " + std::to_string(gunId));
  }
  void playMoneyByIndex() override { calls_->push_back("playMoneyByIndex"); }
  void refNianShouHurt() override { calls_->push_back("refNianShouHurt"); }
  void showGuideItem(int kind) override {
    calls_->push_back("showGuideItem " + std::to_string(kind));
  }
  void showJoystickGuide() override { calls_->push_back("showJoystickGuide"); }
  void useBloodSuccess() override { calls_->push_back("useBloodSuccess"); }
  void addCountDown() override { calls_->push_back("addCountDown"); }
  // Counted apart from the recorded calls, as the camera's steps would otherwise fill the list
  // that tests compare line by line.
  void move(float /*dt*/) override { ++moves; }

  int moves = 0;  // the camera's steps

 private:
  engine::RefPtr<engine::TMXTiledMap> map_;
  std::vector<std::string>* calls_;
};

// The screens of the battle: the battle scene hands the recording screen and its map to the
// battle as the battle screen does while it sets itself up.
class RecordingScreens : public QuietBattleScreens {
 public:
  // Hands the same list to the screen and to the character it makes, so their calls end up in one
  // sequence.
  explicit RecordingScreens(std::vector<std::string>* calls) : calls_(calls) {}

  engine::Scene* makeBattleScene() override {
    // A new screen replaces the one of the battle before, which is freed here; that battle must
    // have let go of it by then, which the looping tests ensure by destroying it first.
    screen = std::make_unique<RecordingScreen>(calls_);
    screenLayer = engine::Node::create();
    screenLayer->addChild(screen->getFrontGround());
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screenLayer.get());
    // Has to come before init: giving the battle new layers drops the screen it knew, so the other
    // order would leave it without one.
    game()->setBattleLayers(screenLayer.get(), screen->getFrontGround());
    game()->init(screen.get());
    return scene;
  }
  // The values are chosen for round shares: 250 of 1000 health is 25 percent, and 30 armour
  // against the maximum of 60 set in SetUp is 50 percent. The reference kept in role lets a test
  // change the character while the battle uses it.
  engine::Node* makeUserRole() override {
    calls_->push_back("makeUserRole");
    role = engine::makeRef<TestRole>(calls_);
    role->setMaxHp(1000);
    role->setHp(250);
    role->setArmor(30);
    role->setSP(12000);
    return role.get();
  }
  engine::Node* makeBigSkill() override {
    calls_->push_back("makeBigSkill");
    return engine::Node::create();
  }

  std::unique_ptr<RecordingScreen> screen;
  engine::RefPtr<engine::Node> screenLayer;
  engine::RefPtr<TestRole> role;

 private:
  std::vector<std::string>* calls_;
};

class GameServiceHudTest : public BattleFixture {
 protected:
  // The base fixture is set up first, as setUpBattle and the stage changed below depend on it. The
  // target of 30 and the armour maximum of 60 are the figures the expected calls are worked out
  // from.
  void SetUp() override {
    BattleFixture::SetUp();
    setUpBattle(&screens, 11);
    cross->setTargetNum(30);
    UserSkinService::getInstance()->setMaxArmor(60);
  }

  // Starts the battle and stops where the battle screen was made, before loading ends.
  void startUntilScreen() {
    // Starting only begins the battle; the frame after it is what makes the battle scene and with
    // it the screen. Loading is left unfinished so that a test can watch what dataLoaded does.
    game()->startGame(false);
    frame();
    ASSERT_NE(game()->getBattleScreen(), nullptr);
  }
  // A running battle whose calls so far are forgotten.
  void startBattle() {
    startUntilScreen();
    game()->dataLoaded(1.0f);
    ASSERT_TRUE(game()->getGameing());
    // Drops the calls made by the loading, so a test sees only what it causes itself.
    calls.clear();
  }
  // The calls of the health hint.
  std::vector<std::string> hintCalls() const {
    std::vector<std::string> hints;
    for (const std::string& call : calls) {
      // A search that may only match at position 0, which makes it a test for the prefix; it picks
      // up both "hint on" and "hint off".
      if (call.rfind("hint", 0) == 0)
        hints.push_back(call);
    }
    return hints;
  }

  // Declared before screens, which takes its address: the list is built first and destroyed last,
  // so the recorders do not outlive it.
  std::vector<std::string> calls;
  RecordingScreens screens{&calls};
};

TEST_F(GameServiceHudTest, LoadingBuildsTheOverlaysThenPlacesTheCharacterInItsOrder) {
  startUntilScreen();
  // The making of the screen has left calls of its own; the list compared below is to hold those
  // of dataLoaded alone.
  calls.clear();
  game()->dataLoaded(1.0f);
  // The order carries the rules: the character is on the map before its skill points are shown,
  // the bars are filled at once and without moving, and the character is put at its start point
  // only after the big skill and the gun display exist.
  const std::vector<std::string> expected = {
      "initArmature", "makeUserRole", "setSp 12000 on the map", "reloadEnd",
      "setUserRoleHp 25 50 instant", "makeBigSkill", "initGunSprite", "initPoint",
      // the start's refill of the guns fills the clip
      "reloadEnd"};
  EXPECT_EQ(calls, expected);

  TestRole* role = screens.role.get();
  engine::Node* map = screens.screen->getFrontGround();
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->getParent(), map);
  EXPECT_EQ(role->getLocalZOrder(), 101);
  const engine::Vec2 start = game()->getLevelMap().startPoint;
  // A guard for the comparisons after it: with a start point of zero, a character that was not
  // placed at all could pass them.
  EXPECT_NE(start, engine::Vec2::ZERO) << "the map names a start point";
  EXPECT_EQ(role->getPosition(), start);
  // The node's position, the character's own coordinates and its origin are kept separately, so
  // each has to be checked against the start point.
  EXPECT_EQ(engine::Vec2(role->getX(), role->getY()), start);
  EXPECT_EQ(role->getOrigin(), start);
  engine::Node* bigSkill = game()->getBigSkill();
  ASSERT_NE(bigSkill, nullptr);
  EXPECT_EQ(bigSkill->getParent(), map);
  // Higher than the character's 101, so within the same map the big skill is drawn over the
  // character.
  EXPECT_EQ(bigSkill->getLocalZOrder(), 2000);
  EXPECT_FALSE(game()->getPause()) << "the placed character's battle runs";
}

TEST_F(GameServiceHudTest, TheBigSkillLayerGoesWithTheBattleScreen) {
  startBattle();
  // Holds its own reference, so the node can still be asked for its parent after the battle has
  // let go of it.
  engine::RefPtr<engine::Node> bigSkill = game()->getBigSkill();
  ASSERT_NE(bigSkill, nullptr);
  game()->destroy(false);
  EXPECT_EQ(bigSkill->getParent(), nullptr);
  EXPECT_EQ(game()->getBigSkill(), nullptr);
  EXPECT_EQ(game()->getBattleScreen(), nullptr);
}

TEST_F(GameServiceHudTest, TheTargetCountIsTheStagesTargetMinusTheProgressEachFrame) {
  startBattle();
  // With the stage's target of 30 this leaves 30 - 12 = 18.
  game()->setTargetNowSize(12);
  frame();
  ASSERT_GE(calls.size(), 2u);
  const std::vector<std::string> expected = {"setTarget 18", "updatePurTime"};
  // A frame makes other calls too, so the two lines are looked for as a neighbouring pair in this
  // order, anywhere in the list.
  EXPECT_NE(std::search(calls.begin(), calls.end(), expected.begin(), expected.end()), calls.end());

  calls.clear();
  // 30 - 35 gives -5, which is passed on without being held at 0. Calling setTarget directly, with
  // no frame, allows the whole list to be compared.
  game()->setTargetNowSize(35);
  game()->setTarget();
  EXPECT_EQ(calls, (std::vector<std::string>{"setTarget -5", "updatePurTime"}))
      << "an overrun target reaches the screen as it is";
}

TEST_F(GameServiceHudTest, WithoutABattleScreenTheHudCallsDoNothing) {
  startBattle();
  // New layers without a screen face: the battle no longer reaches the old screen.
  engine::RefPtr<engine::Node> layer = engine::Node::create();
  game()->setBattleLayers(layer.get(), layer.get());
  ASSERT_EQ(game()->getBattleScreen(), nullptr);
  game()->setTarget();
  game()->updateHp(100, true);
  game()->showGuideAddHp(true);
  // 10 of 1000 health would bring up the hint, and the frames would report the target, if the
  // battle still reached a screen.
  screens.role->setHp(10);
  frames(3);
  EXPECT_TRUE(calls.empty());
}

struct HpShareCase {
  const char* name;
  int hp;
  int maxHp;
  int armor;
  int maxArmor;
  bool instant;
  const char* expected;
};

// Shares are cut, not rounded: 333 of 1000 gives 33, and 59 of 60, which is 98.3 percent, gives
// 98. A maximum of 0 must give 0 instead of a division by zero. In the last row 30000000 times 100
// is 3000000000, more than a 32-bit int can hold, and the result still has to be 75.
TEST_F(GameServiceHudTest, TheHealthAndArmourSharesAreWholePercentsOfTheirMaximum) {
  const std::vector<HpShareCase> cases = {
      {"a quarter and a half, at once", 250, 1000, 30, 60, true, "setUserRoleHp 25 50 instant"},
      {"whole percents, moving there", 333, 1000, 59, 60, false, "setUserRoleHp 33 98"},
      {"full health", 1000, 1000, 60, 60, true, "setUserRoleHp 100 100 instant"},
      {"no maximum health shows 0", 250, 0, 30, 60, true, "setUserRoleHp 0 50 instant"},
      {"no maximum armour shows 0", 250, 1000, 30, 0, true, "setUserRoleHp 25 0 instant"},
      {"large values do not wrap", 30000000, 40000000, 0, 60, false, "setUserRoleHp 75 0"},
  };
  startBattle();
  for (const HpShareCase& c : cases) {
    SCOPED_TRACE(c.name);
    screens.role->setMaxHp(c.maxHp);
    screens.role->setArmor(c.armor);
    UserSkinService::getInstance()->setMaxArmor(c.maxArmor);
    calls.clear();
    // Only the health comes from the argument; its maximum and the armour are read from the
    // character and the armour's maximum from the skin service, which is why those are set just
    // before.
    game()->updateHp(c.hp, c.instant);
    EXPECT_EQ(calls, std::vector<std::string>{c.expected});
  }
}

struct HintCase {
  const char* name;
  int chapter;
  int hp;
  int maxHp;
  // An empty list means that the screen is not called about the hint at all, which differs from
  // being told to hide it.
  std::vector<std::string> expected;
};

// The limit itself does not count as below: 299 of 1000 shows the hint, 300 hides it. The third
// row lies one billionth under 0.3, a gap that a float cannot hold, so the comparison passes only
// in double precision. With no maximum there is no share to judge, and the hint is hidden.
TEST_F(GameServiceHudTest, TheHealthHintShowsInChapterOneBelowThirtyPercent) {
  const std::vector<HintCase> cases = {
      {"below 30 %", 1, 299, 1000, {"hint on"}},
      {"exactly 30 %", 1, 300, 1000, {"hint off"}},
      {"just under 30 % in double precision", 1, 299999999, 1000000000, {"hint on"}},
      {"no maximum health", 1, 0, 0, {"hint off"}},
      {"another chapter", 2, 10, 1000, {}},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on the stage before its battle starts, so the whole battle runs in this chapter.
    cross->setBcrossId(c.chapter);
    startBattle();
    screens.role->setMaxHp(c.maxHp);
    screens.role->setHp(c.hp);
    calls.clear();
    frame();
    EXPECT_EQ(hintCalls(), c.expected);
    game()->destroy(true);
    // Ending the battle fully is followed by handing over the stage again, so that the next row
    // starts from the same point as the first.
    game()->setCrossInfo(cross.get());
  }
}

TEST_F(GameServiceHudTest, ThePauseHidesTheHealthHintAndAPausedFrameShowsNone) {
  startBattle();
  screens.role->setHp(10);
  game()->setPause(true, false);
  frames(2);
  // The single call comes from the pause itself. At 10 of 1000 health a running frame would ask
  // for the hint, so the two paused frames must have stayed silent.
  EXPECT_EQ(hintCalls(), std::vector<std::string>{"hint off"});
}

struct PendingWinCase {
  const char* name;
  bool jumping;
  bool skilling;
};

TEST_F(GameServiceHudTest, APendingWinWaitsForTheCharacterToLandOrEndItsSkill) {
  const std::vector<PendingWinCase> cases = {
      {"jumping", true, false},
      {"using a skill", false, true},
  };
  for (const PendingWinCase& c : cases) {
    SCOPED_TRACE(c.name);
    startBattle();
    screens.role->jumping = c.jumping;
    screens.role->skilling = c.skilling;
    // Only a request: the win waits in this flag, and the frames check whether the character is
    // free to celebrate.
    game()->setNeedShowWin(true);
    frames(3);
    EXPECT_FALSE(game()->getIswin());
    EXPECT_TRUE(game()->getNeedShowWin());
    // While the win is waiting the battle goes on unpaused, since a stopped character could
    // neither land nor finish its skill.
    EXPECT_FALSE(game()->getPause());

    screens.role->jumping = false;
    screens.role->skilling = false;
    // One frame is enough once the character is free, and the request is cleared in the same frame
    // in which the win is set.
    frame();
    EXPECT_TRUE(game()->getIswin());
    EXPECT_FALSE(game()->getNeedShowWin());
    game()->destroy(true);
    game()->setCrossInfo(cross.get());
  }
}

TEST_F(GameServiceHudTest, AWinIsShownOnceUnderASoftPause) {
  startBattle();
  // Opened before the frame that shows the win, so the line that frame writes is among those
  // counted at the end.
  testing_support::LogCapture log;
  game()->setNeedShowWin(true);
  frame();
  EXPECT_TRUE(game()->getIswin());
  EXPECT_FALSE(game()->getNeedShowWin());
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(game()->getFullStop()) << "the world keeps moving while the win is celebrated";
  EXPECT_EQ(calls.back(), "updatePurTime") << "the target count shows its end";

  // Asks again in both ways, by the flag and by the direct call; the count of log lines below must
  // stay at 1 even so.
  game()->setNeedShowWin(true);
  game()->showWin();
  frames(3);
  int shown = 0;
  for (const std::string& line : log.lines())
    shown += line.find("won; the celebration plays") != std::string::npos ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(GameServiceHudTest, ANewBattleScreenStartsWithoutAWin) {
  startBattle();
  game()->setNeedShowWin(true);
  game()->setIswin(true);
  // The same screen object is handed over again, so it is the call to init that clears both flags
  // and not a change of screen.
  game()->init(screens.screen.get());
  EXPECT_FALSE(game()->getIswin());
  EXPECT_FALSE(game()->getNeedShowWin());
}

// Each forwarder of the battle reaches its screen's heads-up display with its values; the
// tutorial's first control is the joystick's, which the screen shows apart.
TEST_F(GameServiceHudTest, TheForwardersReachTheScreenWithTheirValues) {
  startBattle();
  // The calls sit in a table because they run twice: first with a screen, each compared with its
  // own lines, and then without one, where together they must leave the list empty.
  struct Case {
    std::function<void()> call;
    std::vector<std::string> reaches;
  };
  const Case cases[] = {
      {[] { game()->addProp(3); }, {"changeCount 3"}},
      {[] { game()->updateLayer(); },
       {"changeCount 1", "changeCount 2", "changeCount 3", "changeCount 4"}},
      {[] { game()->createBossHpBar(); }, {"createBossHpBar"}},
      {[] { game()->setBossBloodVlaue(900.0f, 600.0f, -300.0f); }, {"addBossHp 900 600 -300"}},
      {[] { game()->changeBullet(12, -1); }, {"changeBullet 12 -1"}},
      {[] { game()->changeTime(9); }, {"changeTime 9"}},
      {[] { game()->refScore(); }, {"refScore"}},
      {[] { game()->changerGunTex(110); }, {"chengeGunTex 110"}},
      {[] { game()->playMoneyAnmation(); }, {"playMoneyByIndex"}},
      {[] { game()->refNianShouHurt(); }, {"refNianShouHurt"}},
      {[] { game()->showGuideItem(1); }, {"showJoystickGuide"}},
      {[] { game()->showGuideItem(5); }, {"showGuideItem 5"}},
      {[] { game()->countDown(); }, {"addCountDown"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    c.call();
    EXPECT_EQ(calls, c.reaches);
  }
  // Without a screen none of them reaches anything.
  engine::RefPtr<engine::Node> layer = engine::Node::create();
  // New layers make the battle forget its screen, although the recording screen itself still
  // exists and would note a call that reached it.
  game()->setBattleLayers(layer.get(), layer.get());
  calls.clear();
  for (const Case& c : cases) c.call();
  EXPECT_TRUE(calls.empty());
}

// However a blood bag comes to be used (the button, or right after buying bags with none left)
// the screen hears of it, so the button's cool-down starts; a bag not used reports nothing.
TEST_F(GameServiceHudTest, ABloodBagUsedIsReportedToTheScreenWhoeverUsedIt) {
  startBattle();
  GoodsDao* goods = GoodsDao::getInstance();
  const int held = goods->getGamePlayerPropsNumById(GameService::kBloodBag);
  // Adds the difference to reach exactly one bag whatever was held before: with 3 held it adds -2.
  static_cast<void>(goods->addGoods(GameService::kBloodBag, 1 - held, false));
  ASSERT_EQ(goods->getGamePlayerPropsNumById(GameService::kBloodBag), 1);
  // Counts in the list as it stands, so the list is cleared between the steps and each number
  // belongs to one step.
  const auto reported = [this] {
    return std::count(calls.begin(), calls.end(), "useBloodSuccess");
  };
  EXPECT_TRUE(game()->addHp(nullptr));
  EXPECT_EQ(reported(), 1);
  calls.clear();
  // The bag used above was the last one; this buys one and uses it at once, without going through
  // the button.
  game()->buyBloodBagCallBack(1);
  EXPECT_EQ(reported(), 1);
  calls.clear();
  screens.role->setHp(screens.role->getMaxHp());
  EXPECT_FALSE(game()->addHp(nullptr));
  EXPECT_EQ(reported(), 0);
}

// The zoom on the character owns the map while it runs: the camera stands, then follows again.
TEST_F(GameServiceHudTest, TheCameraStandsWhileTheMapZoomsOnTheCharacter) {
  startBattle();
  RecordingScreen& screen = *screens.screen;
  // Shows first that an ordinary frame moves the camera; otherwise the zeros during the zoom would
  // prove nothing.
  frame();
  EXPECT_GT(screen.moves, 0);
  game()->runScaleAction(0);
  ASSERT_TRUE(game()->isMapZooming());
  screen.moves = 0;
  // The zoom's 1.3 s run mostly in slow motion; the camera stands in every frame it runs.
  int standingFrames = 0;
  // The bound keeps a zoom that does not end from hanging the test: the loop stops after 600
  // frames and the check after it fails.
  for (; standingFrames < 600; ++standingFrames) {
    frame();
    // Asked before the camera is checked, because in the frame that ends the zoom the camera may
    // already be following again.
    if (!game()->isMapZooming())
      break;
    ASSERT_EQ(screen.moves, 0) << "frame " << standingFrames;
  }
  // A zoom that ended at once would pass the loop with hardly a frame checked; this demands that
  // it really ran.
  EXPECT_GT(standingFrames, 60);
  EXPECT_FALSE(game()->isMapZooming());
  screen.moves = 0;
  frame();
  EXPECT_GT(screen.moves, 0);
}

}  // namespace
