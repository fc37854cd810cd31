// A steady battle frame on the real battle screen allocates nothing: the heads-up display read
// from its file with its joystick, fire button and minimap, refreshed every frame with the
// values it shows already (the goal count, the poison timer of a hard-mode stage, the bullet
// counters; the character reports its health as it heals), the boss bar standing still. The
// section's map holds only ground, so that what is measured is the screen's own work.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGroundMap = 95;
const char* const kGroundMapText = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="40" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object x="0" y="416" width="1280" height="64"><properties>
   <property name="id" value="1"/><property name="type" value="0"/>
  </properties></object>
 </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role"><object name="0" x="160" y="416"/></objectgroup>
</map>
)";

TEST(HudFrameAllocationTest, ASteadyBattleFrameOnTheRealHudAllocatesNothing) {
  GameClock::setFixedMillis(1000000);
  const bool effectsWereMuted = SoundService::effectMute;
  SoundService::effectMute = false;
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::create("hud");
  view->setFrameSize(800, 480);
  view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
  director->setOpenGLView(view);
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);

  GameService* game = GameService::getInstance();
  const engine::RefPtr<CrossInfo> stage = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
  stage->setTargetNum(10);
  stage->setWinDesc("WIN_KILL");
  game->setCrossInfo(stage.get());
  game->setGameModel(1);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({testing_support::writableDir(), "Resources/"});
  ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "map"));
  ASSERT_TRUE(files->writeStringToFile(kGroundMapText, testing_support::writableDir() + "map/map_" +
                                                           std::to_string(kGroundMap) + ".tmx"));
  const engine::RefPtr<CrossmapInfo> section = engine::makeRef<CrossmapInfo>();
  section->setId(9500);
  section->setMap(kGroundMap);
  section->setCenterGround(1);
  section->setSound("bj_chapter1");
  game->setCrossmapInfo(section.get());
  engine::RefPtr<UserRole> role = UserRole::create();
  game->setUserRole(role.get());
  GameLayer* screen = GameLayer::createInstance();
  ASSERT_NE(screen, nullptr);
  scene->addChild(screen);
  game->startGame(false);
  game->dataLoaded(1.0f);
  ASSERT_TRUE(game->getGameing());
  screen->initArmature();
  screen->addBossHp(5000.0f, 4000.0f, -1000.0f);

  // What the character tells the display every frame of a steady fight.
  auto step = [&]() {
    screen->changeBullet(12, 30);
    director->mainLoop(kFrame);
  };
  for (int i = 0; i < 60; ++i) step();
  const long before = counting_new::allocations.load();
  for (int i = 0; i < 60; ++i) step();
  const long made = counting_new::allocations.load() - before;
  EXPECT_EQ(made, 0) << made << " allocations in 60 frames";

  scene->removeAllChildren();
  game->destroy(true);
  game->setUserRole(nullptr);
  game->setGameModel(0);
  SoundService::effectMute = effectsWereMuted;
}

}  // namespace
