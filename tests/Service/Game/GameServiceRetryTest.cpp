// Leaving a battle another way than back to the map: the retry of a lost stage, the end of the
// tutorial battle; and the battle screen pausing with the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleFixture.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Battle scenes with a plain screen layer carrying the children that pause with the battle,
// and a record of the start screen shown.
class RetryScreens : public QuietBattleScreens {
 public:
  void showStartScreen() override { ++startScreens; }
  // Every battle start and every retry builds a new scene and replaces `layer`, so the tests look
  // at the layer of the latest battle. `battleScenes` counts how often that happened.
  engine::Scene* makeBattleScene() override {
    ++battleScenes;
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Node::create();
    scene->addChild(layer.get());
    // The first three tags mark children that pause with the battle; 42 is an ordinary child that
    // must keep running.
    for (int tag : {301, 3005, 679, 42}) {
      engine::Node* child = engine::Node::create();
      child->setTag(tag);
      layer->addChild(child);
    }
    // One node serves as both battle layers, so a pause of either reaches the node the tests look
    // at.
    GameService::getInstance()->setBattleLayers(layer.get(), layer.get());
    return scene;
  }

  int startScreens = 0;
  int battleScenes = 0;
  engine::RefPtr<engine::Node> layer;
};

class GameServiceRetryTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    setUpBattle(&screens, 11);
    // Section 110 is where the battle starts and where a retry has to return.
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(110));
  }
  static GameService* game() { return GameService::getInstance(); }
  void runBattle() {
    game()->startGame(false);
    // Loading is spread over frames, so they run until the battle is on, with 120 as the limit in
    // case it never starts. A failed assertion here leaves only this helper, not the test calling
    // it.
    for (int i = 0; i < 120 && !game()->getGameing(); ++i) frame();
    ASSERT_TRUE(game()->getGameing());
  }
  bool paused(int tag) const {
    return director->getScheduler()->isTargetPaused(screens.layer->getChildByTag(tag));
  }

  RetryScreens screens;
};

TEST_F(GameServiceRetryTest, ARetryStartsTheStageAnewAtItsFirstSection) {
  runBattle();
  // The battle had gone on to another section and scored.
  game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(10));
  // Section and score are both moved off their starting values, so that the checks for 110 and 0
  // can tell a real reset from values that never changed.
  game()->setScore(700);
  game()->reStart();
  EXPECT_FALSE(game()->getGameing()) << "the stage loads again";
  EXPECT_EQ(game()->getScore(), 0);
  ASSERT_NE(game()->getCrossmapInfo(), nullptr);
  EXPECT_EQ(game()->getCrossmapInfo()->getId(), 110);
  for (int i = 0; i < 120 && !game()->getGameing(); ++i) frame();
  EXPECT_TRUE(game()->getGameing());
  // One scene comes from the first start and one from the retry.
  EXPECT_EQ(screens.battleScenes, 2);
}

TEST_F(GameServiceRetryTest, ARetryOfAnEndlessLevelBuildsTheLevelAgain) {
  game()->setEndlessNum(3);
  ASSERT_TRUE(game()->showReadyToEndlessMode());
  // The number is set again after the level is prepared, so the battle and its retry run at level
  // 3 whatever that call left in it.
  game()->setEndlessNum(3);
  runBattle();
  game()->reStart();
  ASSERT_NE(game()->getCrossInfo(), nullptr);
  EXPECT_TRUE(game()->isEndlessLevel());
  // The coefficient equals the level number, which shows that the retry built level 3 and not
  // another one.
  EXPECT_EQ(game()->getCrossInfo()->getActiveCoefficient(), 3) << "the level of the same number";
}

TEST_F(GameServiceRetryTest, TheTutorialsEndLeavesTheBattleForTheStartScreen) {
  runBattle();
  // Ending the tutorial tears the battle down, role included, before the checks below, and shows
  // the start screen exactly once.
  game()->guide1Finish();
  EXPECT_FALSE(game()->getGameing());
  EXPECT_EQ(game()->getUserRole(), nullptr);
  EXPECT_EQ(screens.startScreens, 1);
}

TEST_F(GameServiceRetryTest, TheBattleScreenAndItsMarkedChildrenPauseWithTheBattle) {
  runBattle();
  // An empty callback is enough, as the test asks only whether something is scheduled under the
  // held-fire key.
  director->getScheduler()->schedule([](float) {}, game(), 0.1f, false, GameService::kHeldFireKey);
  game()->setPause(true, false);
  for (int tag : {301, 3005, 679}) EXPECT_TRUE(paused(tag)) << tag;
  EXPECT_FALSE(paused(42)) << "other children keep on";
  EXPECT_TRUE(director->getScheduler()->isTargetPaused(screens.layer.get()));
  // The held fire is removed from the scheduler and not merely paused, unlike the layer and its
  // marked children, which resume below.
  EXPECT_FALSE(director->getScheduler()->isScheduled(GameService::kHeldFireKey, game()))
      << "a pause ends the held fire";
  game()->setPause(false, false);
  for (int tag : {301, 3005, 679}) EXPECT_FALSE(paused(tag)) << tag;
  EXPECT_FALSE(director->getScheduler()->isTargetPaused(screens.layer.get()));
}

}  // namespace
