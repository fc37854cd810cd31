// The set-up of a battle screen (`GameService::init`) through the real battle screens read
// from the package: the section's flags start afresh, the screen gets its joystick and its
// minimap with the terrain's markers, and the calls that reach them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Battle/HRocker.h"
#include "GameUI/Layer/Battle/ScaleMap.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleJoystick.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Stage 11's first section (map 11, 3200 units wide) and a second one the test adds (map 1).
constexpr int kStage11Section = 110;
constexpr int kStage11SecondSection = 111;

GameService* game() {
  return GameService::getInstance();
}

// Each test runs one battle on the GameService singleton, so whatever SetUp puts into that shared
// service has to be taken out again in TearDown, or the next test would start from this one's
// battle.
class GameServiceInitTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // The loading screen would otherwise migrate the save and restart at the logo.
    DataBaseService::getInstance()->upDateVersion();
    // GameClock stays at this one value until TearDown restores the system clock, so nothing that
    // reads it depends on when the test runs.
    GameClock::setFixedMillis(1000000);
    // The presenter must be registered before a battle starts, because it supplies the screens.
    // The real one is used here, so the joystick and minimap under test are the ones the game
    // builds.
    BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
    // The fixture's RefPtr holds a reference to the stage record for the whole test, while the
    // service is handed the plain pointer.
    cross = firstChapterStage(11);
    game()->setCrossInfo(cross.get());
  }
  // Undoes SetUp in reverse: the battle is destroyed while its presenter and the fixed clock are
  // still in place, and the base fixture goes last.
  void TearDown() override {
    game()->destroy(true);
    BattleScenePresenter::registerPresenter(nullptr);
    GameClock::useSystemClock();
    ScreenFileFixture::TearDown();
  }

  // The condition is checked before each frame, so one that already holds costs no frame. After
  // `limit` frames it is asked once more, so a condition met by the very last frame still counts.
  template <typename Condition>
  bool runUntil(Condition condition, int limit) {
    for (int i = 0; i < limit && !condition(); ++i) frame();
    return condition();
  }

  // Loads the section and returns once the battle runs, within 200 frames. A failed ASSERT here
  // leaves only this helper, not the calling test, which is why the tests check the pointers they
  // get before using them.
  void startBattle(int sectionId) {
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(sectionId));
    game()->startGame(false);
    ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));
  }

  // The service hands out plain nodes. These casts give null both when there is no node and when
  // it is of another type, so one null check covers both.
  static GameLayer* battleScreen() { return dynamic_cast<GameLayer*>(game()->getBattleScreen()); }
  static HRocker* joystick() { return dynamic_cast<HRocker*>(game()->getJoystick()); }
  static ScaleMap* minimap() { return dynamic_cast<ScaleMap*>(game()->getMiniMap()); }

  engine::RefPtr<CrossInfo> cross;
};

TEST_F(GameServiceInitTest, TheScreenGetsAJoystickOfTheConfiguredPicturesRestingAtItsBase) {
  startBattle(kStage11Section);
  ASSERT_NE(battleScreen(), nullptr);
  HRocker* rocker = joystick();
  ASSERT_NE(rocker, nullptr);
  EXPECT_EQ(rocker->getParent(), battleScreen()->getNodeFromMap("operationNode"));
  EXPECT_EQ(rocker->getKnob()->getResourceName(), "ui/battle-controls/rock.png");
  EXPECT_EQ(rocker->getBase()->getResourceName(), "ui/battle-controls/rock_bg.png");
  EXPECT_FALSE(rocker->getKnob()->isShowingPlaceholder());
  EXPECT_FALSE(rocker->getBase()->isShowingPlaceholder());
  // The base picture is 120 units square: the knob rests at its middle.
  EXPECT_EQ(rocker->getCentre(), engine::Vec2(60.0f, 60.0f));
  // Half the width of the 120-unit base: 120 / 2 = 60.
  EXPECT_FLOAT_EQ(rocker->getRadius(), 60.0f);
  EXPECT_FLOAT_EQ(game()->getDirection(), BattleJoystick::kAtRest);

  // A drag to the left of the knob steers the battle left.
  const engine::Vec2 knob = rocker->convertToWorldSpace(rocker->getCentre());
  engine::EventDispatcher* input = director->getEventDispatcher();
  // The same touch id runs through began, moved and ended, so the three calls form one drag. It
  // goes 30 units left, which stays inside the radius of 60, with no vertical part, so the angle
  // is exactly 180 degrees.
  input->dispatchTouchBegan(1, knob);
  input->dispatchTouchMoved(1, knob + engine::Vec2(-30.0f, 0.0f));
  EXPECT_FLOAT_EQ(game()->getDirection(), 180.0f);
  // Lifting the finger puts the direction back to the resting value, even though the touch ends at
  // the knob's centre and not where the drag had got to.
  input->dispatchTouchEnded(1, knob);
  EXPECT_FLOAT_EQ(game()->getDirection(), BattleJoystick::kAtRest);
}

TEST_F(GameServiceInitTest, TheMinimapHangsScaledDownFromTheTopLeftCornerWithTheTerrainOnIt) {
  startBattle(kStage11Section);
  ScaleMap* map = minimap();
  ASSERT_NE(map, nullptr);
  engine::Node* corner = battleScreen()->getNodeFromMap("topLeftNode");
  EXPECT_EQ(map->getParent(), corner);
  EXPECT_FLOAT_EQ(map->getScale(), 0.8f);
  // On the screen: below the corner, 184 x 84.8 units.
  const engine::Rect box = map->getBoundingBox();
  // The box is measured in the corner node's space: it starts at x = 0 and its top edge is at y =
  // 0, so it spans y from -84.8 to 0. With the scale of 0.8 undone, the map is 230 x 106 units.
  EXPECT_NEAR(box.getMinX(), 0.0f, 1e-3f);
  EXPECT_NEAR(box.getMaxY(), 0.0f, 1e-3f);
  EXPECT_NEAR(box.size.width, 184.0f, 1e-3f);
  EXPECT_NEAR(box.size.height, 84.8f, 1e-3f);

  ASSERT_NE(game()->getTerrain(), nullptr);
  const auto& shapes = game()->getTerrain()->getShapes();
  // Without a shape the loop below would check nothing and the test would pass emptily.
  ASSERT_FALSE(shapes.empty());
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape->getId());
    ASSERT_NE(shape->getScaleMapNode(), nullptr);
    EXPECT_EQ(shape->getScaleMapNode()->getParent(), map->getPinLayer());
  }
}

TEST_F(GameServiceInitTest, PinsGoOnTheMinimapAndItScrollsWithTheFramesMovement) {
  startBattle(kStage11Section);
  ScaleMap* map = minimap();
  ASSERT_NE(map, nullptr);
  // The RefPtr keeps the pin alive once it is off the minimap, so its parent can still be read
  // after the removal.
  engine::RefPtr<engine::Node> pin = engine::Node::create();
  game()->addScaleMapGround(pin.get());
  EXPECT_EQ(pin->getParent(), map->getPinLayer());
  game()->removeScaleMapGround(pin.get());
  EXPECT_EQ(pin->getParent(), nullptr);
  // Null is accepted by both calls and must simply do nothing.
  game()->addScaleMapGround(nullptr);
  game()->removeScaleMapGround(nullptr);

  // The character far on the right on the ground: the camera chases it and the pins follow the
  // view.
  game()->getUserRole()->initPoint(engine::Vec2(1500.0f, 64.0f));
  frames(30);
  // The map moves left as the view goes right, hence a negative x. This also proves that the
  // camera has moved: at 0 the comparison below would hold for a pin layer that never scrolled.
  ASSERT_LT(game()->getNowMapX(), 0.0f);
  EXPECT_NEAR(map->getPinLayer()->getPositionX(), game()->getNowMapX() * ScaleMap::kScaleX, 1e-3f);
  // The vertical position carries a fixed offset of 10: with the map at y = 0 the pin layer sits
  // at 10, not at 0.
  EXPECT_NEAR(map->getPinLayer()->getPositionY(), game()->getNowMapY() * ScaleMap::kScaleY + 10.0f,
              1e-3f);
}

// The battle's flags that a new battle screen starts afresh, each dirtied and then read back.
struct FlagCase {
  const char* field;
  std::function<void()> dirty;
  std::function<bool()> isReset;
};

// Everything is dirtied first, then a single `init` runs, then everything is read back, so a
// failure names the field that kept its old value.
TEST_F(GameServiceInitTest, ANewScreenStartsTheSectionsFlagsAfresh) {
  startBattle(kStage11Section);
  // Declared before the table because the goal sprite's case captures it by reference, and held
  // here so the node outlives the checks.
  engine::RefPtr<engine::Node> arrow = engine::Node::create();
  const std::vector<FlagCase> flags = {
      {"attButtonClicked", [] { game()->setAttButtonClicked(true); },
       [] { return !game()->getAttButtonClicked(); }},
      {"mapEnd", [] { game()->setMapEnd(1); }, [] { return game()->getMapEnd() == 0; }},
      {"iswin", [] { game()->setIswin(true); }, [] { return !game()->getIswin(); }},
      {"needShowWin", [] { game()->setNeedShowWin(true); },
       [] { return !game()->getNeedShowWin(); }},
      {"nextCrossNeed", [] { game()->setNextCrossNeed(4); },
       [] { return game()->getNextCrossNeed() == 0; }},
      {"nextCrossCom", [] { game()->setNextCrossCom(3); },
       [] { return game()->getNextCrossCom() == 0; }},
      {"bossX", [] { game()->setBossX(900.0f); }, [] { return game()->getBossX() == 0.0f; }},
      {"bossMoveEnd", [] { game()->setBossMoveEnd(true); },
       [] { return !game()->getBossMoveEnd(); }},
      {"showGoalTip", [] { game()->setShowGoalTip(false); },
       [] { return game()->getShowGoalTip(); }},
      {"goalSprite", [&arrow] { game()->setGoalSprite(arrow.get()); },
       [] { return game()->getGoalSprite() == nullptr; }},
      {"loaded", [] { ASSERT_TRUE(game()->getLoaded()); }, [] { return !game()->getLoaded(); }},
  };
  // The "loaded" case sets nothing: the finished load has already raised that flag, so its step
  // only confirms that there is something to reset.
  for (const FlagCase& flag : flags) flag.dirty();
  engine::Node* oldJoystick = game()->getJoystick();
  engine::Node* oldMinimap = game()->getMiniMap();

  game()->init(battleScreen());
  for (const FlagCase& flag : flags) EXPECT_TRUE(flag.isReset()) << flag.field;
  EXPECT_EQ(game()->getKillTimeState(), false);
  EXPECT_NE(game()->getJoystick(), oldJoystick) << "a joystick of its own";
  EXPECT_NE(game()->getMiniMap(), oldMinimap) << "a minimap of its own";
  // Running is not among the flags reset: setting up a screen in the middle of a battle must not
  // stop it.
  EXPECT_TRUE(game()->getGameing()) << "the battle goes on";
}

TEST_F(GameServiceInitTest, AScreenSetUpAfterLoadingDoesNotStartTheBattleAgain) {
  startBattle(kStage11Section);
  UserRole* role = UserRole::inBattle();
  ASSERT_NE(role, nullptr);
  // An arbitrary spot that serves as a marker: placing the character at the start point again
  // would overwrite it.
  role->setPosition(5.0f, 7.0f);
  game()->setPause(true, true);
  game()->init(battleScreen());
  // With the loaded flag down again, that flag cannot be what turns the reports below away, so the
  // test covers a battle that is already running.
  ASSERT_FALSE(game()->getLoaded());

  // 1 is the smallest report that ends loading, and 100 is what the queued loads report at their
  // end. Neither may place the character or lift the pause here.
  game()->dataLoaded(1.0f);
  game()->dataLoaded(100.0f);
  EXPECT_EQ(game()->getUserRole(), role);
  EXPECT_EQ(role->getPosition(), engine::Vec2(5.0f, 7.0f)) << "the character is not placed again";
  EXPECT_TRUE(game()->getPause()) << "the battle is not resumed by a late report";
}

TEST_F(GameServiceInitTest, ANewSectionsScreenHasItsOwnJoystickAndMinimap) {
  // The row must exist before the battle moves on. It belongs to stage 11 like section 110, so 111
  // becomes the section that follows it.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO CrossmapInfo (id, cross, map, enemy, show_gun_id, center_ground, "
      "back_ground, style, sound) VALUES (?1, 11, 1, 3, 0, 1, 0, 1, 'bj_chapter1')",
      {SqlValue(std::int64_t{kStage11SecondSection})}, true, false));
  startBattle(kStage11Section);
  // Holding the old nodes keeps their memory in use, so a new joystick or minimap cannot get the
  // same address and make the comparisons below misleading.
  engine::RefPtr<engine::Node> oldJoystick = game()->getJoystick();
  engine::RefPtr<engine::Node> oldMinimap = game()->getMiniMap();
  ASSERT_NE(oldMinimap, nullptr);
  // -1 asks for the section after the current one, here 110 to 111, where an actual id would name
  // the section to enter.
  game()->nextLCross(-1);
  // The battle stands still until the new section has slid in, so it has to be waited for a second
  // time.
  ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));
  ASSERT_EQ(game()->getCrossmapInfo()->getId(), kStage11SecondSection);

  ASSERT_NE(minimap(), nullptr);
  EXPECT_NE(game()->getMiniMap(), oldMinimap.get());
  EXPECT_NE(game()->getJoystick(), oldJoystick.get());
  EXPECT_EQ(joystick()->getParent(), battleScreen()->getNodeFromMap("operationNode"));
  ASSERT_NE(game()->getTerrain(), nullptr);
  for (const auto& shape : game()->getTerrain()->getShapes())
    EXPECT_EQ(shape->getScaleMapNode()->getParent(), minimap()->getPinLayer()) << shape->getId();
}

TEST_F(GameServiceInitTest, AScreenWithoutTheJoysticksPicturesGetsNoJoystick) {
  // The row goes before the screen is created, since the pictures are looked up during its set-up.
  // Only the base's entry is removed: one missing picture is enough to leave the joystick out.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "DELETE FROM ResourcesInfo WHERE key = 'ROCK_BG'", {}, true, false));
  game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kStage11Section));
  // The screen is created directly, without starting a battle, and that alone sets up its minimap.
  // The RefPtr holds the screen while the service is queried.
  engine::RefPtr<GameLayer> screen = GameLayer::createInstance();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game()->getJoystick(), nullptr);
  // With no joystick to ask, the direction reads as at rest, so callers need no null check of
  // their own.
  EXPECT_FLOAT_EQ(game()->getDirection(), BattleJoystick::kAtRest);
  EXPECT_NE(game()->getMiniMap(), nullptr) << "the minimap needs no configured picture";
}

// Without a battle screen there is no joystick and no minimap to reach.
class GameServiceWithoutScreenTest : public engine_testing::RunningScene {};

TEST_F(GameServiceWithoutScreenTest, TheForwardersDoNothing) {
  // A null screen is a valid argument and leaves the service with neither control.
  game()->init(nullptr);
  EXPECT_EQ(game()->getJoystick(), nullptr);
  EXPECT_EQ(game()->getMiniMap(), nullptr);
  EXPECT_FLOAT_EQ(game()->getDirection(), BattleJoystick::kAtRest);

  engine::RefPtr<engine::Node> pin = engine::Node::create();
  game()->addScaleMapGround(pin.get());
  EXPECT_EQ(pin->getParent(), nullptr) << "no minimap to put it on";
  game()->addScaleMapGround(nullptr);
  game()->removeScaleMapGround(nullptr);
  // A pin left from an earlier minimap still leaves it.
  engine::RefPtr<engine::Node> earlier = engine::Node::create();
  earlier->addChild(pin.get());
  game()->removeScaleMapGround(pin.get());
  EXPECT_EQ(pin->getParent(), nullptr);
}

}  // namespace
