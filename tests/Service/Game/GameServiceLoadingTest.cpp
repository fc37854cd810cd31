#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleFixture.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Util/GameClock.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

// Stands in for the screens: records what the battle asks of them. Its battle scene hands
// its screen and map layers to the battle as the battle screen does while it is set up.
class RecordingScreens : public QuietBattleScreens {
 public:
  void showLoadingScreen() override { ++loadingScreens; }
  engine::Scene* makeBattleScene() override {
    ++battleScenes;
    engine::Scene* scene = engine::Scene::create();
    screenLayer = engine::Node::create();
    mapLayer = engine::Node::create();
    screenLayer->addChild(mapLayer.get());
    scene->addChild(screenLayer.get());
    GameService::getInstance()->setBattleLayers(screenLayer.get(), mapLayer.get());
    battleScene = scene;
    return scene;
  }
  // The slide ends at once.
  void playSectionSlide(engine::Node* /*battleScreen*/) override {
    ++slides;
    GameService::getInstance()->sceneActionEnd();
  }
  // The new section is uncovered a second later.
  void coverNewSection(engine::Scene* scene, std::function<void()> onUncovered) override {
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                              engine::CallFunc::create(std::move(onUncovered))));
  }
  engine::Node* makeUserRole() override { return UserRole::create(); }
  engine::Node* makeEnterStageBanner(int kind, std::function<void()> /*onClosed*/) override {
    bannerKinds.push_back(kind);
    return engine::Node::create();
  }

  int loadingScreens = 0;
  int battleScenes = 0;
  int slides = 0;
  std::vector<int> bannerKinds;
  engine::RefPtr<engine::Node> screenLayer;
  engine::RefPtr<engine::Node> mapLayer;
  engine::RefPtr<engine::Scene> battleScene;
};

class GameServiceLoadingTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    setUpBattle(&screens, 11);
  }

  static GameService* game() { return GameService::getInstance(); }
  // Frames until the battle runs; -1 when it does not within the limit.
  int framesUntilRunning(int limit) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (game()->getGameing())
        return i;
    }
    return -1;
  }

  RecordingScreens screens;
};

TEST_F(GameServiceLoadingTest, TheBattleLoadsBehindTheLoadingScreenOneStepAFrameThenRuns) {
  game()->startGame(false);
  EXPECT_FALSE(game()->getGameing()) << "nothing runs before the battle is loaded";
  EXPECT_EQ(screens.loadingScreens, 1);
  EXPECT_EQ(screens.battleScenes, 0) << "the battle scene is made on the next frame";

  const int frames = framesUntilRunning(120);
  ASSERT_GT(frames, 2) << "the loads run one a frame, not all at once";
  EXPECT_EQ(screens.battleScenes, 1);
  EXPECT_TRUE(game()->getLoaded());
  EXPECT_FALSE(game()->getPause());

  UserRole* role = UserRole::inBattle();
  ASSERT_NE(role, nullptr) << "the character is made when there is none";
  EXPECT_EQ(role->getParent(), screens.mapLayer.get());
  EXPECT_EQ(role->getLocalZOrder(), 101);
  // Placed at the start point (its own step has moved it since, falling towards the ground).
  EXPECT_EQ(role->getOrigin(), game()->getLevelMap().startPoint);
  EXPECT_TRUE(director->getScheduler()->isScheduled("GameService::gameLogic", game()));
  frame();
  EXPECT_EQ(director->getRunningScene(), screens.battleScene.get());
  EXPECT_TRUE(screens.bannerKinds.empty()) << "only an endless level shows the entry banner";
}

TEST_F(GameServiceLoadingTest, TheFirstReportOfAtLeastOneEndsLoadingAndLaterOnesChangeNothing) {
  game()->startGame(false);
  frame();  // the battle scene is made and the loads are queued
  ASSERT_EQ(screens.battleScenes, 1);
  game()->dataLoaded(0.5f);
  EXPECT_FALSE(game()->getGameing()) << "a report below 1 changes nothing";

  game()->dataLoaded(1.0f);
  ASSERT_TRUE(game()->getGameing());
  UserRole* role = UserRole::inBattle();
  ASSERT_NE(role, nullptr);
  role->setPosition(5.0f, 7.0f);
  game()->setPause(true, true);
  // The queued loads still run to their end, which reports 100 again.
  frames(60);
  game()->dataLoaded(100.0f);
  EXPECT_EQ(game()->getUserRole(), role) << "the character is made once";
  EXPECT_EQ(role->getPosition(), engine::Vec2(5.0f, 7.0f)) << "and placed once";
  EXPECT_TRUE(game()->getPause()) << "a later report does not start the battle again";
}

TEST_F(GameServiceLoadingTest, ASecondStartWhileLoadingChangesNothing) {
  game()->startGame(false);
  game()->startGame(false);
  EXPECT_EQ(screens.loadingScreens, 1);
  ASSERT_GT(framesUntilRunning(120), 0);
  EXPECT_EQ(screens.battleScenes, 1);
}

TEST_F(GameServiceLoadingTest, ABattleLeftWhileLoadingNeverRuns) {
  game()->startGame(false);
  frame();
  game()->destroy(true);
  frames(60);
  EXPECT_FALSE(game()->getGameing());
  EXPECT_FALSE(game()->getLoaded());
}

// The loads a battle started report through callbacks bound to its queue: one that ends after
// the battle was left (and the next battle loads) reports nothing, while the next battle's own
// loads still end its loading.
TEST_F(GameServiceLoadingTest, ALoadOfABattleLeftDoesNotEndTheNextBattlesLoading) {
  game()->startGame(false);
  frame();
  const std::function<void(float)> leftBattlesLoad = game()->loadProgressCallback();
  game()->destroy(true);
  game()->startGame(false);
  frame();
  ASSERT_EQ(screens.battleScenes, 2);
  leftBattlesLoad(1.0f);
  EXPECT_FALSE(game()->getGameing()) << "the battle runs without its loads";

  game()->loadProgressCallback()(1.0f);
  EXPECT_TRUE(game()->getGameing()) << "its own loads end its loading";
}

TEST_F(GameServiceLoadingTest, AnEndlessLevelShowsItsEntryBannerOnTheBattleScreen) {
  cross->setCrossType(CROSS_TYPE_ENDLESS);
  game()->startGame(false);
  ASSERT_GT(framesUntilRunning(120), 0);
  ASSERT_EQ(screens.bannerKinds, std::vector<int>{1});
  engine::Node* banner = screens.screenLayer->getChildByTag(10000);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getLocalZOrder(), 2000);
}

// A battle of the sample stage 12, whose first section 120 has a second one, 121.
class GameServiceSectionTest : public GameServiceLoadingTest {
 protected:
  void SetUp() override {
    GameServiceLoadingTest::SetUp();
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(120));
    ASSERT_NE(game()->getCrossmapInfo(), nullptr);
    game()->startGame(false);
    ASSERT_GT(framesUntilRunning(120), 0);
  }
  int sectionId() const { return game()->getCrossmapInfo()->getId(); }
  // The slide-in of the new section: the new scene runs from the next frame; then its cover slides
  // off in a second.
  void slideIn() { frames(62); }
};

TEST_F(GameServiceSectionTest, ANewSectionKeepsTheCharacterAndItsHealthAndRunsAfterItsSlide) {
  UserRole* role = UserRole::inBattle();
  ASSERT_NE(role, nullptr);
  role->setHp(345);
  game()->nextLCross(-1);
  EXPECT_EQ(screens.slides, 1);
  EXPECT_EQ(sectionId(), 121);
  EXPECT_EQ(game()->getUserRoleHp(), 345);
  EXPECT_EQ(screens.battleScenes, 2) << "the next section has its own battle screen";
  EXPECT_FALSE(game()->getGameing()) << "the battle waits for the slide-in";

  slideIn();
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());
  EXPECT_EQ(game()->getUserRole(), role);
  EXPECT_EQ(role->getHp(), 345);
  EXPECT_EQ(role->getParent(), screens.mapLayer.get()) << "on the new section's map";
  EXPECT_TRUE(director->getScheduler()->isScheduled("GameService::gameLogic", game()));
}

TEST_F(GameServiceSectionTest, LeavingThePortalGoesOnAfterTheSectionItWasEnteredFrom) {
  game()->setIsPortal(true);
  game()->nextLCross(50001);
  EXPECT_EQ(sectionId(), 50001);
  slideIn();
  // The portal map shows no banner (its map number is under 100): the battle still resumes.
  EXPECT_TRUE(screens.bannerKinds.empty());
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());

  game()->nextLCross(-1);
  EXPECT_EQ(sectionId(), 121);
  EXPECT_FALSE(game()->getIsPortal());
}

TEST_F(GameServiceSectionTest, ASectionTheConfigurationLacksIsNotEntered) {
  game()->nextLCross(99999);
  EXPECT_EQ(sectionId(), 120);
  EXPECT_TRUE(game()->getGameing());
  EXPECT_EQ(screens.slides, 0);
}

TEST_F(GameServiceLoadingTest, LeavingAnEndlessLevelBuildsTheNextAndAddsItsScore) {
  ASSERT_TRUE(game()->showReadyToEndlessMode());
  ASSERT_NE(game()->getCrossInfo(), nullptr);
  EXPECT_EQ(game()->getCrossInfo()->getCrossType(), CROSS_TYPE_ENDLESS);
  EXPECT_EQ(game()->getEndlessNum(), 1);
  game()->startGame(false);
  ASSERT_GT(framesUntilRunning(120), 0);

  game()->setEndlessNum(3);
  const CrossInfo* third = game()->getCrossInfo();
  game()->nextLCross(-1);
  EXPECT_EQ(game()->getScore(), 1600);
  EXPECT_EQ(game()->getEndlessNum(), 4);
  ASSERT_NE(game()->getCrossInfo(), nullptr);
  EXPECT_NE(game()->getCrossInfo(), third) << "the next level has its own stage record";
  EXPECT_EQ(game()->getCrossInfo()->getActiveCoefficient(), 4);
  frames(62);
  EXPECT_TRUE(game()->getGameing());
}

}  // namespace
