// The battle screen read from the package: its layers and maps, the camera that follows the
// role, the held melee, the far-map wrap, the boss pan, the section slide and its keys.
#include "GameUI/Layer/Battle/GameLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/CCBLayerLoader.h"
#include "GameUI/Presenter/MapBattleActors.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/ConfigFormat.h"
#include "Util/SceneFactory.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

// A level map 640 points wide (narrower than the screen at the map scale 0.8) and 480 high.
constexpr int kNarrowMap = 90;
// 20 tiles of 32 give the 640 units, which at scale 0.8 are 512 on an 800 wide screen. The ground
// box starts at y 416 and is 64 high, reaching the map's bottom at 480, and the role's start point
// lies on its top edge.
const char* const kNarrowMapText = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="20" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object x="0" y="416" width="640" height="64"><properties>
   <property name="id" value="1"/><property name="type" value="0"/>
  </properties></object>
 </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role"><object name="0" x="100" y="416"/></objectgroup>
</map>
)";

// The joystick and minimap a set-up hands over before the reader has bound the file.
engine::RefPtr<engine::Node> earlyHand;
engine::RefPtr<engine::Node> earlyMiniMap;

// Stands in for the usual creator in the loader's template argument. Such a function takes no
// parameters, so the two nodes reach it through the variables above, which the test fills before
// loading and empties afterwards.
GameLayer* makeWithEarlyHandover() {
  GameLayer* screen = GameLayer::create();
  if (screen) {
    screen->addLeftHand(earlyHand.get());
    screen->addMiniMap(earlyMiniMap.get());
  }
  return screen;
}

class GameLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  // The boss position and the map end both steer the camera, so they are put back to 0 along with
  // the battle. Section 110 is the default; tests that need another map replace it before they
  // build a screen.
  void SetUp() override {
    ScreenFileFixture::SetUp();
    GuideService::getInstance()->setGuide(nullptr);
    game()->destroy(true);
    game()->setBossX(0.0f);
    game()->setMapEnd(0);
    role = UserRole::create();
    game()->setUserRole(role.get());
    useSection(110);
  }
  void TearDown() override {
    // The screen is removed while the service still has its role and section; the service's
    // pointers are cleared after that, before the fixture's role is released.
    scene->removeAllChildren();
    game()->destroy(true);
    game()->setUserRole(nullptr);
    game()->setCrossmapInfo(nullptr);
    game()->setBossX(0.0f);
    game()->setMapEnd(0);
    ScreenFileFixture::TearDown();
  }

  static GameService* game() { return GameService::getInstance(); }

  // The map section of the package's row with that id.
  static void useSection(int id) {
    // An ASSERT in here leaves only this helper, not the test that called it. The id is compared
    // as well, so a lookup that returned another row would be noticed.
    auto* section = static_cast<CrossmapInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        CrossmapInfo::CLAZZ, "id", id, nullptr, true));
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->getId(), id);
    game()->setCrossmapInfo(section);
  }

  // A section of its own showing the narrow test map.
  void useNarrowMap() {
    // The map goes into the writable folder under the same name pattern as the package's maps, and
    // the section points to it by its number, 90. The section itself exists only in memory.
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->createDirectory(testing_support::writableDir() + "map"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        kNarrowMapText,
        testing_support::writableDir() + "map/map_" + std::to_string(kNarrowMap) + ".tmx"));
    engine::RefPtr<CrossmapInfo> section = engine::makeRef<CrossmapInfo>();
    section->setId(9000);
    section->setMap(kNarrowMap);
    section->setCenterGround(1);
    section->setSound("bj_chapter1");
    game()->setCrossmapInfo(section.get());
  }

  // The battle screen as the controller builds it, on the running scene.
  GameLayer* showBattle() {
    // The same order as in play: the service has its data, the screen is created, then it joins
    // the scene. A failed creation is reported and returned as null, since a function with a
    // result cannot use ASSERT.
    GameLayer* screen = GameLayer::createInstance();
    EXPECT_NE(screen, nullptr);
    if (!screen)
      return nullptr;
    scene->addChild(screen);
    frame(0.0f);
    return screen;
  }

  // The role placed so that its centre is `screenX` units right of the map's left end on the
  // screen.
  void placeRole(float screenX, float y = 0.0f) {
    // A node's position is its left edge here, so half the width is taken off to centre the role.
    // For screen x 600 at scale 0.8 the centre lies at 750 on the map.
    role->setPosition(screenX / game()->getMapScale() - role->getContentSize().width / 2, y);
  }

  // Camera steps by hand, one a frame.
  void runCamera(GameLayer* screen, int count, float dt = kFrame) {
    // The battle's own frame steps the camera too; it is taken off so that each step here
    // moves the camera once, by exactly dt.
    director->getScheduler()->unschedule("GameService::gameLogic", game());
    for (int i = 0; i < count; ++i) {
      // The step comes first and the frame after it, so the frame runs on a camera that has
      // already moved.
      screen->move(dt);
      frame(dt);
    }
  }

  // Counts log lines that contain the text, one per line however often it occurs there. The tests
  // use it where an event leaves no other trace they can read.
  static int linesWith(const testing_support::LogCapture& log, const std::string& text) {
    const std::vector<std::string>& lines = log.lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(),
                      [&text](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

  static engine::Label* label(GameLayer* screen, const char* name) {
    auto* found = dynamic_cast<engine::Label*>(screen->getNodeFromMap(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  engine::RefPtr<UserRole> role;
};

// Walks the finished tree from the level map outwards: the map in the front layer, the far maps in
// the back layer, both layers in one world node, and that node in the file's middle node. The
// shared world node matters because moving it moves both layers together.
TEST_F(GameLayerTest, BuildsTheFarMapsTheLevelMapAndTheBackdropFromTheStage) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  for (const char* member : {"middleNode", "operationNode", "topLeftNode", "combatControl"}) {
    EXPECT_NE(screen->getNodeFromMap(member), nullptr) << member;
  }

  engine::TMXTiledMap* levelMap = screen->getFrontGround();
  ASSERT_NE(levelMap, nullptr);
  EXPECT_EQ(levelMap->getContentSize().width, 3200.0f) << "map 11 of section 110";
  EXPECT_EQ(game()->getMapWidth(), 3200.0f);
  // These tile layers are drawn over the actors, so their z-order has to be the one reserved above
  // kActorZOrder.
  for (const char* layer : {"zd1", "zd2", "hide"}) {
    ASSERT_NE(levelMap->getLayer(layer), nullptr) << layer;
    EXPECT_EQ(levelMap->getLayer(layer)->getLocalZOrder(), GameLayer::kOverActorsZOrder) << layer;
  }

  engine::Layer* front = screen->getFrontLayer();
  EXPECT_EQ(front->getScale(), 0.8f);
  EXPECT_EQ(front->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(front->getPosition(), engine::Vec2(0.0f, -64.0f));
  EXPECT_EQ(levelMap->getParent(), front);
  EXPECT_EQ(levelMap->getPosition(),
            engine::Vec2(front->getContentSize().width / 2, front->getContentSize().height / 2));

  engine::TMXTiledMap* farA = screen->getFarMapA();
  engine::TMXTiledMap* farB = screen->getFarMapB();
  ASSERT_NE(farA, nullptr);
  ASSERT_NE(farB, nullptr);
  EXPECT_NE(farA, farB);
  EXPECT_EQ(farA->getParent(), screen->getBackLayer());
  EXPECT_EQ(farA->getPositionX(), 0.0f);
  // The second far map starts one width to the right of the first, so the two cover the view
  // without a gap as the layer slides left.
  EXPECT_EQ(farB->getPositionX(), farB->getContentSize().width);
  EXPECT_EQ(screen->getBackLayer()->getPositionY(), -64.0f);

  engine::Node* world = screen->getBackLayer()->getParent();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world, front->getParent());
  EXPECT_EQ(world->getParent(), screen->getNodeFromMap("middleNode"));

  // The screen's first child is the one drawn first, so the backdrop must be at the front of this
  // list.
  const std::vector<engine::Node*>& children = screen->getChildren();
  auto* backdrop = dynamic_cast<engine::Sprite*>(children.front());
  ASSERT_NE(backdrop, nullptr) << "the backdrop lies below everything else";
  EXPECT_FALSE(backdrop->isShowingPlaceholder());
  // The centre of the 800 by 480 screen.
  EXPECT_EQ(backdrop->getPosition(), engine::Vec2(400.0f, 240.0f));
  EXPECT_EQ(game()->getLevelSpawner() != nullptr, true) << "the controller read the level map";
}

// Goes through the section table rather than one example, so a row that points to a missing
// picture fails here and not in play. The trace names the section and the message names the path.
TEST_F(GameLayerTest, EverySectionOfThePackageHasItsFarBackgroundsAndBackdrop) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string farPattern = dictionary->findInfoPathValue("MAP_M_D");
  ASSERT_FALSE(farPattern.empty());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  for (ModelBase* row : DataBaseService::getInstance()->findAll(CrossmapInfo::CLAZZ)) {
    const auto* section = static_cast<CrossmapInfo*>(row);
    SCOPED_TRACE(section->getId());
    // The far maps come in three variants per background number, and a section needs the files of
    // all three.
    for (int variant = 1; variant <= 3; ++variant) {
      const std::string far =
          ConfigFormat::format(farPattern, 256, section->getCenterGround(), variant);
      EXPECT_TRUE(files->isFileExist(far)) << far;
    }
    // A background number of 0 means that the section has no backdrop, so there is no file to look
    // for.
    if (section->getBackGround() != 0) {
      const std::string backdrop =
          dictionary->findInfoPathValue("MAP_BG", section->getBackGround());
      EXPECT_TRUE(files->isFileExist(backdrop)) << backdrop;
    }
  }
  EXPECT_TRUE(files->isFileExist(dictionary->findInfoPathValue("XINGDE")));
}

// A node with z-order 0 is given the actors' order, while one that already has its own, such as 7,
// keeps it. A null node handed to the middle node must be ignored without a crash.
TEST_F(GameLayerTest, ActorsGoOnTheLevelMapUnderItsFrontTileLayers) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::Node* plain = engine::Node::create();
  engine::Node* raised = engine::Node::create();
  raised->setLocalZOrder(7);
  screen->addChildToBg(plain);
  screen->addChildToBg(raised);
  EXPECT_EQ(plain->getParent(), screen->getFrontGround());
  EXPECT_EQ(plain->getLocalZOrder(), GameLayer::kActorZOrder);
  EXPECT_EQ(raised->getLocalZOrder(), 7);

  engine::Node* overlay = engine::Node::create();
  screen->addChildToMiddleNode(overlay, 3);
  EXPECT_EQ(overlay->getParent(), screen->getNodeFromMap("middleNode"));
  EXPECT_EQ(overlay->getLocalZOrder(), 3);
  screen->addChildToMiddleNode(nullptr, 3);
}

TEST_F(GameLayerTest, JoystickAndMinimapHandedOverBeforeLoadingArePlacedOnceLoaded) {
  earlyHand = engine::Node::create();
  earlyMiniMap = engine::Node::create();
  // Loads through the scene factory instead of createInstance, because only this way can the test
  // supply its own creator and hand the nodes over before the file's members are bound.
  auto* screen = dynamic_cast<GameLayer*>(
      SceneFactory::getLayer(GameLayer::kFileName, GameLayer::kClassName,
                             CCBLayerLoader<GameLayer, &makeWithEarlyHandover>::loader()));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(earlyHand->getParent(), screen->getNodeFromMap("operationNode"));
  EXPECT_EQ(earlyMiniMap->getParent(), screen->getNodeFromMap("topLeftNode"));

  // Once the file is bound there is nothing to wait for, so a later joystick goes to its place at
  // once.
  engine::Node* laterHand = engine::Node::create();
  screen->addLeftHand(laterHand);
  EXPECT_EQ(laterHand->getParent(), screen->getNodeFromMap("operationNode"));
  // These variables outlive the test, so they are emptied here to let the nodes go.
  earlyHand.reset();
  earlyMiniMap.reset();
}

// Each case: where the role stands (its screen x at X_down 0), the boss x, the frame step and
// the number of camera steps, and where the front layer ends.
struct CameraCase {
  const char* name;
  bool narrowMap;
  bool battleRuns;
  // At X_down 0 the role's target is screen x 400, so this number less 400 is the offset that the
  // camera has to close.
  float roleScreenX;
  float bossX;
  float dt;
  int steps;
  float expectedXDown;
};

TEST_F(GameLayerTest, TheCameraKeepsTheRoleAtItsMarginWithinTheMapsEnds) {
  const float f2 = 2 * kFrame;
  const std::vector<CameraCase> cases = {
      {"a role left of the margin keeps the map's left end", false, true, 96, 0, kFrame, 60, 0},
      {"a narrow map ends at its right limit", true, true, 300, 0, kFrame, 5, 800 - 512},
      {"a boss moves the target to the left edge", false, true, 400, 1000, kFrame, 400, -400},
      {"without a boss the same role stands at its target", false, true, 400, 0, kFrame, 30, 0},
      {"an offset under 10 snaps in one step", false, true, 409.5f, 0, kFrame, 1, -9.5f},
      {"an offset of 15 waits at 60 frames per second", false, true, 415, 0, kFrame, 30, 0},
      {"an offset of 15 snaps in a step of two frames", false, true, 415, 0, f2, 1, -15},
      {"the chase moves d/40 at the map scale per frame", false, true, 600, 0, kFrame, 1, -4},
      {"the chase closes the offset down to the snap", false, true, 600, 0, kFrame, 600, -200},
      {"dt 0 places the camera without a battle", true, false, 300, 0, 0.0f, 1, 800 - 512},
      {"a frame step without a battle does nothing", true, false, 300, 0, kFrame, 5, 0},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    // Each row starts from an ended battle, so that a camera or boss position from the row before
    // cannot carry over into the new screen.
    game()->destroy(true);
    game()->setUserRole(role.get());  // a full end lets the character go
    if (c.narrowMap)
      useNarrowMap();
    else
      useSection(110);
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    // Set after the full end of the previous battle and after the screen is built, so the row's
    // own value is the one the camera reads.
    game()->setBossX(c.bossX);
    if (c.battleRuns) {
      game()->startGame(false);
      game()->dataLoaded(1.0f);
    }
    placeRole(c.roleScreenX);
    // With dt 0 the camera is placed at once and needs no battle; with a real frame step and no
    // battle it stays where it was.
    runCamera(screen, c.steps, c.dt);
    EXPECT_FLOAT_EQ(screen->getX_down(), c.expectedXDown);
    if (c.steps > 0 && (c.battleRuns || c.dt == 0.0f)) {
      // The far maps move at two fifths of the front layer's speed, which gives the view its
      // depth: at X_down -200 the back layer stands at -80.
      EXPECT_FLOAT_EQ(screen->getX_up(), 2 * c.expectedXDown / 5);
      EXPECT_FLOAT_EQ(screen->getFrontLayer()->getPositionX(), c.expectedXDown);
      EXPECT_FLOAT_EQ(screen->getBackLayer()->getPositionX(), 2 * c.expectedXDown / 5);
    }
  }
}

// The level map's enemies and obstacles go on the screen that shows it: each screen registers
// its own actors, and an old screen going away leaves a newer screen's actors registered.
TEST_F(GameLayerTest, EachScreenRegistersTheActorsOfItsMap) {
  // The registered actors are reached through a global place, and each new screen takes it over.
  // The risk lies in the old screen's end, which must not clear an entry that belongs to its
  // successor.
  GameLayer* first = showBattle();
  ASSERT_NE(first, nullptr);
  auto* actors = dynamic_cast<MapBattleActors*>(BattleActors::registered());
  ASSERT_NE(actors, nullptr);
  // An empty property map is enough for an obstacle; what counts is that the new node lands on the
  // first screen's level map.
  EXPECT_TRUE(actors->placeObstacle(1, engine::ValueMap{}));
  ASSERT_FALSE(actors->getObstacles().empty());
  EXPECT_EQ(actors->getObstacles().back()->getParent(), first->getFrontGround());

  // Holds the first screen past its removal from the scene, so that the moment it is destroyed is
  // the assignment of null below and not earlier.
  engine::RefPtr<GameLayer> old(first);
  GameLayer* second = showBattle();
  ASSERT_NE(second, nullptr);
  BattleActors* secondActors = BattleActors::registered();
  EXPECT_NE(secondActors, actors);
  old->removeFromParent();
  old = nullptr;
  EXPECT_EQ(BattleActors::registered(), secondActors);
  // The battle's end lets go of the last screen, and its actors leave with it.
  second->removeFromParent();
  // The battle holds the last screen as well, so removing it from the scene does not free it;
  // ending the battle does.
  game()->destroy(false);
  EXPECT_EQ(BattleActors::registered(), nullptr);
}

// The camera is not stepped by hand here. One ordinary frame has to move it by the same 4 units as
// a manual step, which shows that the battle's own frame calls it once and not twice.
TEST_F(GameLayerTest, TheBattlesFrameStepsTheCamera) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  placeRole(600);
  frame(kFrame);
  EXPECT_FLOAT_EQ(screen->getX_down(), -4.0f) << "one chase step of d/40 at the map scale";
  EXPECT_FLOAT_EQ(game()->getNowMapX(), -4.0f) << "the battle's view follows the camera";
  EXPECT_FLOAT_EQ(game()->getNowMapY(), screen->getY_down());
}

// The map is 3200 * 0.8 = 2560 wide on the screen, so the camera may go no further than 2560 - 800
// = 1760 to the left. Following a role at 2500 would need 2100, so the limit decides. On the way
// back, a role at 200 stands left of the margin and the camera stops at 0.
TEST_F(GameLayerTest, TheCameraFollowsTheRoleToTheMapsRightEnd) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  placeRole(2500);
  // 1200 steps are 20 s, enough for a chase that slows down as it closes in to reach its end.
  runCamera(screen, 1200);
  EXPECT_FLOAT_EQ(screen->getX_down(), -(3200 * 0.8f - 800)) << "the right limit";
  placeRole(200);
  runCamera(screen, 1200);
  EXPECT_FLOAT_EQ(screen->getX_down(), 0.0f) << "back at the left end";
}

// The role is placed on the ground, at 100 and at 400, and the height must make no difference.
// With Y_down at 0 the back layer keeps its resting height of -64.
TEST_F(GameLayerTest, TheFrontLayerNeverShowsBelowTheMapsTopEdge) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  for (float y : {0.0f, 100.0f, 400.0f}) {
    SCOPED_TRACE(y);
    placeRole(400, y);
    runCamera(screen, 1);
    EXPECT_FLOAT_EQ(screen->getY_down(), 0.0f) << "a map as high as the screen";
    EXPECT_FLOAT_EQ(screen->getBackLayer()->getPositionY(), -64.0f);
  }
}

// The buff is a percentage added to the melee speed: 0 leaves a period of 20 frames and 100 makes
// it 10, so 60 frames give 3 or 6 strikes.
struct MeleeCase {
  const char* name;
  bool held;
  bool paused;
  int roleMeleeBuff;
  int frames;
  int expectedMelees;
};

// The 19 frame row fixes the start: the first strike comes after a full period and not with the
// press. In the rows that are paused or not held, the timer must also be back at 0, so that no
// part of a period is saved up for the next press.
TEST_F(GameLayerTest, HoldingTheMeleeButtonRepeatsTheMelee) {
  const std::vector<MeleeCase> cases = {
      {"19 frames held: not yet", true, false, 0, 19, 0},
      {"one melee every 20 frames", true, false, 0, 60, 3},
      {"a buff of 100 halves the period", true, false, 100, 60, 6},
      {"not held", false, false, 0, 60, 0},
      {"paused", true, true, 0, 60, 0},
  };
  for (const MeleeCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    game()->destroy(true);
    game()->setUserRole(role.get());  // a full end lets the character go
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    game()->setPause(c.paused, false);
    engine::RefPtr<BuffHelper> buffs = BuffHelper::create();
    // The row without a buff leaves the helper empty, so it also checks that a missing entry
    // counts as no bonus.
    if (c.roleMeleeBuff != 0)
      buffs->addBuff(GameLayer::kMeleeSpeedBuff, c.roleMeleeBuff);
    role->setBuffHelper(buffs.get());
    auto* button = dynamic_cast<engine::ControlButton*>(screen->getNodeFromMap("combatControl"));
    ASSERT_NE(button, nullptr);
    // The highlight is how the screen knows that the button is held, so setting it replaces a
    // finger on the button.
    button->setHighlighted(c.held);
    // At its target position the role gives the camera nothing to do, so the steps only advance
    // the melee timer.
    placeRole(400);
    testing_support::LogCapture log;
    runCamera(screen, c.frames);
    EXPECT_EQ(linesWith(log, "battle: the character strikes"), c.expectedMelees);
    if (c.expectedMelees == 0 && (c.paused || !c.held)) {
      // The timer is read from the class and not from the screen, so its value could outlast one
      // row and reach the next.
      EXPECT_EQ(GameLayer::getMeleeRepeatTimer(), 0.0f);
    }
    button->setHighlighted(false);
  }
}

// Both far maps are 800 wide. At -799 map A still has 1 unit on the screen and stays. At -801 it
// has left and moves to 1600, behind map B. At -1601 map B has left too and moves to 2400, behind
// map A, so the pair can go on without a gap.
TEST_F(GameLayerTest, FarMapsWrapRoundAsTheyLeaveTheScreen) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  engine::TMXTiledMap* farA = screen->getFarMapA();
  engine::TMXTiledMap* farB = screen->getFarMapB();
  ASSERT_NE(farA, nullptr);
  const float width = farA->getContentSize().width;
  ASSERT_EQ(width, 800.0f);

  // The offset is set by hand, one unit before and one after the edge, so no role or battle is
  // needed to reach it.
  screen->setX_up(-width + 1);
  screen->move(0.0f);
  EXPECT_EQ(farA->getPositionX(), 0.0f) << "still partly on the screen";

  screen->setX_up(-width - 1);
  screen->move(0.0f);
  EXPECT_EQ(farA->getPositionX(), 2 * width) << "map A moves behind map B";
  EXPECT_EQ(farB->getPositionX(), width);

  screen->setX_up(-2 * width - 1);
  screen->move(0.0f);
  EXPECT_EQ(farB->getPositionX(), 3 * width) << "then map B behind map A";
  EXPECT_EQ(farA->getPositionX(), 2 * width);
}

// The target is 800 - 2003 = -1203. At 5 units a frame 240 frames reach -1200, not yet there, and
// the 241st goes to -1205 and ends the pan. X_down then takes the exact target, while the layer
// keeps the last step's place.
TEST_F(GameLayerTest, TheBossPanSlidesFiveUnitsAFrameAndEndsAt800MinusTheBossX) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->setBossX(2003.0f);
  placeRole(400, 200);
  // Starting the pan also pauses the battle and sets the map end, so the role and its enemies
  // stand still while the view moves.
  screen->statMoveLayer(true);
  EXPECT_TRUE(screen->isBossPanRunning());
  EXPECT_TRUE(game()->getPause());
  EXPECT_EQ(game()->getMapEnd(), 1);

  // The step of 0.5 s is far from a real frame on purpose: a pan that used the time would be long
  // finished after 240 of them.
  frames(240, 0.5f);  // the pan moves by frames, not by time
  EXPECT_FLOAT_EQ(screen->getX_down(), -1200.0f);
  EXPECT_FLOAT_EQ(screen->getFrontLayer()->getPositionX(), -1200.0f);
  EXPECT_FLOAT_EQ(screen->getX_up(), -480.0f);
  EXPECT_FALSE(game()->getBossMoveEnd());

  frame();
  EXPECT_FLOAT_EQ(screen->getX_down(), 800.0f - 2003.0f);
  EXPECT_TRUE(game()->getBossMoveEnd());
  EXPECT_FALSE(screen->isBossPanRunning());
  EXPECT_FLOAT_EQ(screen->getFrontLayer()->getPositionX(), -1205.0f) << "the pan's last x";
  EXPECT_FLOAT_EQ(screen->getFrontLayer()->getPositionY(), -64.0f);
  // The back layer takes two fifths of the height as well: -64 * 2 / 5 is -25.6, and with its
  // resting height of -64 it ends at -89.6.
  EXPECT_FLOAT_EQ(screen->getBackLayer()->getPositionY(), 2 * -64.0f / 5 - 64.0f);

  frames(10);
  EXPECT_FLOAT_EQ(screen->getX_down(), 800.0f - 2003.0f) << "the pan has stopped";
}

// The slide takes 1 s and then waits 0.1 s. At 61 frames the cover has arrived, at 65 (1.08 s) the
// end has not been announced, and at 68 (1.13 s) it has. By then the old screen has been emptied,
// which must not happen while it can still be seen.
TEST_F(GameLayerTest, TheSectionSlideCoversTheSceneAndEndsInTheControllersHandover) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  const std::size_t before = scene->getChildrenCount();
  testing_support::LogCapture log;
  screen->nextAction(scene);
  // Both nodes are added to the scene and not to the screen, so they survive when the screen loses
  // its children.
  ASSERT_EQ(scene->getChildrenCount(), before + 2);
  engine::Node* cover = nullptr;
  engine::Node* picture = nullptr;
  for (engine::Node* child : scene->getChildren()) {
    // The two nodes carry no name, so they are told apart by their z-orders; the picture has the
    // higher one and draws over the cover.
    if (child->getLocalZOrder() == 1000011)
      cover = child;
    if (child->getLocalZOrder() == 10000011)
      picture = child;
  }
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(cover->getPosition(), engine::Vec2(1200.0f, 0.0f));
  EXPECT_EQ(cover->getContentSize(), engine::Size(800.0f, 480.0f));
  EXPECT_FALSE(static_cast<engine::Sprite*>(picture)->isShowingPlaceholder());

  frames(61);
  EXPECT_NEAR(cover->getPositionX(), 0.0f, 0.01f);
  EXPECT_NEAR(picture->getPositionX(), -400.0f, 0.01f);
  frames(4);  // 1.08 s
  EXPECT_EQ(linesWith(log, "battle: section slide ended"), 0) << "it waits 0.1 s more";
  EXPECT_GT(screen->getChildrenCount(), 0u);

  frames(3);  // 1.13 s
  EXPECT_EQ(linesWith(log, "battle: section slide ended"), 1);
  EXPECT_EQ(screen->getChildrenCount(), 0u);
}

// Registers one listener of each kind, by fixed priority and by scene node, because the screen has
// to silence both. A listener left in place would act on the same back key as the battle.
TEST_F(GameLayerTest, ItReplacesEveryKeyboardListenerWithItsOwn) {
  engine::EventDispatcher* dispatcher = director->getEventDispatcher();
  int heardByOthers = 0;
  engine::EventListenerKeyboard* fixed = engine::EventListenerKeyboard::create();
  fixed->onKeyReleased = [&heardByOthers](engine::KeyCode, engine::Event*) { ++heardByOthers; };
  dispatcher->addEventListenerWithFixedPriority(fixed, 1);
  engine::Node* holder = show(engine::Node::create());
  engine::EventListenerKeyboard* byNode = engine::EventListenerKeyboard::create();
  byNode->onKeyReleased = [&heardByOthers](engine::KeyCode, engine::Event*) { ++heardByOthers; };
  dispatcher->addEventListenerWithSceneGraphPriority(byNode, holder);

  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  testing_support::LogCapture log;
  dispatcher->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  // The checks come one frame after the key, so a reaction put off until the next frame is counted
  // too.
  frame();
  EXPECT_EQ(heardByOthers, 0);
  EXPECT_EQ(linesWith(log, "battle: paused"), 1) << "the screen's own listener heard it";
}

struct BackKeyCase {
  const char* name;
  bool battleRuns;
  bool guiding;
  engine::KeyCode key;
  bool pauses;
};

// The first row is the one that pauses, and each of the others changes a single condition: the
// key, the tutorial or the battle. A failure therefore points to the condition that is not
// respected.
TEST_F(GameLayerTest, TheBackKeyPausesARunningBattleOutsideATutorialStep) {
  const std::vector<BackKeyCase> cases = {
      {"a running battle", true, false, engine::KeyCode::KEY_BACK, true},
      {"another key", true, false, engine::KeyCode::KEY_MENU, false},
      {"a tutorial step", true, true, engine::KeyCode::KEY_BACK, false},
      {"no battle", false, false, engine::KeyCode::KEY_BACK, false},
  };
  for (const BackKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    game()->destroy(true);
    game()->setUserRole(role.get());  // a full end lets the character go
    GuideService::getInstance()->setGuide(nullptr);
    GameLayer* screen = showBattle();
    ASSERT_NE(screen, nullptr);
    if (c.battleRuns) {
      game()->startGame(false);
      game()->dataLoaded(1.0f);
    }
    // The tutorial step is set after the screen is built and the battle is running, so it affects
    // only how the key is answered.
    engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
    guide->setId(1);
    if (c.guiding)
      GuideService::getInstance()->setGuide(guide.get());
    testing_support::LogCapture log;
    director->getEventDispatcher()->dispatchKeyReleased(c.key);
    frame();
    EXPECT_EQ(linesWith(log, "battle: paused"), c.pauses ? 1 : 0);
    GuideService::getInstance()->setGuide(nullptr);
  }
}

// The screen is never added to the scene, so the test's reference and the battle's are the ones
// that count. Once both are gone its key listener has to be gone too, or the key would reach a
// destroyed screen.
TEST_F(GameLayerTest, AScreenThatIsGoneHearsNoKey) {
  engine::RefPtr<GameLayer> screen = GameLayer::createInstance();
  ASSERT_NE(screen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  // The battle holds the screen its sprites go on until it lets go of its layers.
  screen.reset();
  game()->setBattleLayers(nullptr, nullptr);
  frame();
  // The capture starts after the screen has gone, so lines written while the battle was loading
  // cannot be mistaken for an answer to the key.
  testing_support::LogCapture log;
  director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  frame();
  EXPECT_EQ(linesWith(log, "battle: paused"), 0);
}

// Both screens exist for a while, as they do between two sections. The expected single line rules
// out two mistakes: 0 would mean that the old screen took the new one's listener with it, 2 that
// the old one still listens.
TEST_F(GameLayerTest, TheNextSectionsScreenKeepsHearingKeysWhenTheOldOneGoes) {
  engine::RefPtr<GameLayer> oldScreen = GameLayer::createInstance();
  engine::RefPtr<GameLayer> newScreen = GameLayer::createInstance();
  ASSERT_NE(oldScreen, nullptr);
  ASSERT_NE(newScreen, nullptr);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  oldScreen.reset();
  frame();
  testing_support::LogCapture log;
  director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  frame();
  EXPECT_EQ(linesWith(log, "battle: paused"), 1);
}

// The screen goes on ticking through its own pause, so its camera and actions are not stopped,
// while the cool-down overlay stands still: 3 ticks against 0. After the resume the overlay gets
// its 3 ticks.
TEST_F(GameLayerTest, PauseAndResumeReachOnlyTheCoolDownOverlays) {
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  int screenTicks = 0;
  int overlayTicks = 0;
  screen->schedule([&screenTicks](float) { ++screenTicks; }, "probe");
  engine::Node* overlay = engine::Node::create();
  screen->addChild(overlay);
  overlay->schedule([&overlayTicks](float) { ++overlayTicks; }, "probe");
  screen->setBloodCDLayer(overlay);
  screen->pause();
  frames(3);
  EXPECT_EQ(screenTicks, 3);
  EXPECT_EQ(overlayTicks, 0);
  screen->resume();
  frames(3);
  EXPECT_EQ(overlayTicks, 3);
  // With no overlay set, both calls have nothing to reach and must return without touching a null
  // node.
  screen->setBloodCDLayer(nullptr);
  screen->pause();
  screen->resume();
}

// A chapter 1 stage of 20 targets for the heads-up display.
engine::RefPtr<CrossInfo> hudStage() {
  engine::RefPtr<CrossInfo> cross = engine::makeRef<CrossInfo>();
  cross->setId(11);
  cross->setBcrossId(1);
  cross->setCrossType(CROSS_TYPE_STORY);
  cross->setTargetNum(20);
  cross->setWinDesc("WIN_KILL");
  return cross;
}

// Follows one battle through the display from loading to the win. The role's values are set before
// the screen exists, so the bars must start at the right length: 400 of 1000 health is 40 %, 20 of
// 80 armour is 25 %. Later changes go to the service or the role and never to the screen, so a
// correct label proves that the battle passed them on.
TEST_F(GameLayerTest, TheBattleReachesTheHudOfTheScreenItWasHandedFromLoadingOn) {
  const engine::RefPtr<CrossInfo> cross = hudStage();
  game()->setCrossInfo(cross.get());
  game()->setGameModel(1);
  UserSkinService::getInstance()->setMaxArmor(80);
  role->setMaxHp(1000);
  role->setHp(400);
  role->setArmor(20);
  role->setSP(15000);
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game()->getBattleScreen(), static_cast<BattleScreen*>(screen));
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  EXPECT_TRUE(screen->isArmatureReady());
  EXPECT_EQ(screen->getSp(), 15000);
  ASSERT_NE(screen->getHpBar(), nullptr);
  ASSERT_NE(screen->getArmorBar(), nullptr);
  EXPECT_FLOAT_EQ(screen->getHpBar()->getPercentage(), 40.0f) << "set at once as it loads";
  EXPECT_FLOAT_EQ(screen->getArmorBar()->getPercentage(), 25.0f);

  // 5 of the 20 targets are done, which leaves the 15 checked below.
  game()->setTargetNowSize(5);
  game()->setPurgatoryTime(9);
  // 100 of 1000 is low enough for the hint that points at the blood bag.
  role->setHp(100);
  frame();
  EXPECT_EQ(screen->getTarget(), 15);
  EXPECT_EQ(label(screen, "targetLabel")->getString(), "15");
  EXPECT_EQ(label(screen, "poisonLabel")->getString(), "8")
      << "hard mode's poison timer after the frame's first second ticked";
  EXPECT_TRUE(screen->isHpGuideShown()) << "10 % of the health in chapter 1";

  // The win overrides the real remainder: 15 targets were left, yet the label has to show 0.
  game()->setNeedShowWin(true);
  frame();
  EXPECT_EQ(label(screen, "targetLabel")->getString(), "0") << "a won battle shows no target left";
  EXPECT_FALSE(screen->isHpGuideShown()) << "the win's pause hides the hint";
  // This fixture's TearDown does not reset the game model, and hard mode would change the panels
  // in the tests that follow.
  game()->setGameModel(0);
}

// Catches a renamed or dropped member in the screen file before it becomes a control that silently
// does nothing. Besides being found, a member has to hang on the screen, draw above the world and
// start within the visible area.
TEST_F(GameLayerTest, TheFileBindsEveryMemberOfTheHudOnTheScreenOverTheWorld) {
  // The sprites the screen replaces by its bars and dial leave the screen; the rest stay.
  const std::vector<const char*> replaced = {"barSprite1", "barSprite2", "stripSprite"};
  const std::vector<const char*> members = {
      "middleNode",     "topLeftNode",   "topRightNode", "downLeftNode",   "downRightNode",
      "gunSprite",      "skill1",        "skill2",       "moneyLabel",     "timeLabel",
      "targetDesLabel", "targetLabel",   "healingLabel", "cengLabel",      "scoreLabel",
      "poisonLabel",    "pauseControl",  "skillControl", "healingControl", "grenadeControl",
      "switchControl",  "combatControl", "jumpControl",  "operationNode",  "shootNode",
      "targetScale9"};
  testing_support::LogCapture log;
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(linesWith(log, "has no"), 0) << "no member is missing";
  const engine::Rect design(0.0f, 0.0f, GameLayer::kScreenWidth, 480.0f);
  const int worldZ = screen->getNodeFromMap("middleNode")->getLocalZOrder();
  for (const char* name : members) {
    SCOPED_TRACE(name);
    engine::Node* node = screen->getNodeFromMap(name);
    ASSERT_NE(node, nullptr);
    // Climbs to the ancestor directly under the screen, because only the z-orders of siblings can
    // be compared with the world's.
    engine::Node* corner = node;
    while (corner->getParent() && corner->getParent() != screen) corner = corner->getParent();
    EXPECT_EQ(corner->getParent(), screen);
    // The middle node is the world itself and cannot lie above itself.
    if (node != screen->getNodeFromMap("middleNode")) {
      EXPECT_GT(corner->getLocalZOrder(), worldZ);
    }
    const engine::Vec2 place = node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    // A corner node may have its origin exactly on the right or top edge, at x 800 or y 480, and
    // that counts as on the screen.
    EXPECT_TRUE(design.containsPoint(place) ||
                (place.x == design.getMaxX() || place.y == design.getMaxY()))
        << place.x << " " << place.y;
  }
  for (const char* name : replaced) {
    // The replaced sprites can still be looked up by name but have no parent, which means that the
    // bars and the dial have taken their places and nothing is drawn twice.
    ASSERT_NE(screen->getNodeFromMap(name), nullptr) << name;
    EXPECT_EQ(screen->getNodeFromMap(name)->getParent(), nullptr) << name;
  }
  for (engine::Node* made : {static_cast<engine::Node*>(screen->getHpBar()),
                             static_cast<engine::Node*>(screen->getArmorBar()),
                             static_cast<engine::Node*>(screen->getSkillDial())}) {
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->getParent(), nullptr);
  }
  engine::Node* panels = screen->getNodeFromMap("topRightNode");
  for (int tag :
       {GameLayer::kGoalPanelTag, GameLayer::kPoisonPanelTag, GameLayer::kEndlessPanelTag})
    EXPECT_NE(panels->getChildByTag(tag), nullptr) << "panel " << tag;
}

struct TargetShownCase {
  const char* name;
  int remaining;
  bool won;
  const char* shown;
};

// An overrun of -3 is stored and shown as 0. After a win the label shows 0 whatever is passed in,
// here 7, and the stored count is left unchecked for that row.
TEST_F(GameLayerTest, TheTargetLabelShowsTheRemainingCountNeverBelowZero) {
  const std::vector<TargetShownCase> cases = {
      {"targets left", 7, false, "7"},
      {"none left", 0, false, "0"},
      {"overrun", -3, false, "0"},
      {"won", 7, true, "0"},
  };
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  for (const TargetShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The win flag goes in first, because setTarget reads it when it writes the label.
    game()->setIswin(c.won);
    screen->setTarget(c.remaining);
    if (!c.won) {
      EXPECT_EQ(screen->getTarget(), std::max(c.remaining, 0));
    }
    EXPECT_EQ(label(screen, "targetLabel")->getString(), c.shown);
  }
  // The flag belongs to the shared service, and the last row leaves it on.
  game()->setIswin(false);
}

// A slot value of 0 means an empty slot. The last field is the gun expected on the button, again 0
// for none.
struct GunButtonCase {
  const char* name;
  int firstSlot;
  int secondSlot;
  int current;
  int shown;
};

// With two guns the button shows the one not in hand: holding 110 it shows 120, and the other way
// round. With a single gun there is nothing to switch to, so it shows the one carried, whichever
// slot that is in.
TEST_F(GameLayerTest, TheWeaponButtonShowsTheGunASwitchWouldTakeUp) {
  const std::vector<GunButtonCase> cases = {
      {"one gun: the current weapon", 110, 0, 110, 110},
      {"one gun in the second slot", 0, 120, 120, 120},
      {"two guns, the first current", 110, 120, 110, 120},
      {"two guns, the second current", 110, 120, 120, 110},
      {"no gun", 0, 0, 0, 0},
  };
  GameLayer* screen = showBattle();
  ASSERT_NE(screen, nullptr);
  PlayerService* player = PlayerService::getInstance();
  for (const GunButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, c.firstSlot);
    player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, c.secondSlot);
    player->setCurrnetWeapon(c.current);
    // The button does not follow the player service by itself here; it is refreshed after the
    // slots and the current weapon have been set.
    screen->initGunSprite();
    EXPECT_EQ(screen->getSwitchGunId(), c.shown);
  }
}

}  // namespace
