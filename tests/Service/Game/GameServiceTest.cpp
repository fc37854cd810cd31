#include "Service/Game/GameService.h"

#include <gtest/gtest.h>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Game/SoundService.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

class GameServicePauseTest : public ::testing::Test {
 protected:
  void SetUp() override { SoundService::getInstance()->playBackgroundMusic("bj_BOSS", true); }

  static GameService* game() { return GameService::getInstance(); }
  static bool musicPlays() { return SoundService::getInstance()->isBackgroundMusicPlaying(); }
};

TEST_F(GameServicePauseTest, WithoutABattleNothingPauses) {
  game()->pauseGame();
  EXPECT_FALSE(game()->getPause());
  EXPECT_TRUE(musicPlays());
}

TEST_F(GameServicePauseTest, ABattlePausesOnceAndRepeatsAreHarmless) {
  // No scene runs here, so the pause dialog has nowhere to go.
  testing_support::expectErrorLog("SetDialog not added: no scene runs");
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->pauseGame();
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(musicPlays());
  EXPECT_EQ(SoundService::getInstance()->getBackgroundMusicName(), "bj_BOSS");

  game()->pauseGame();
  EXPECT_TRUE(game()->getPause());
  EXPECT_TRUE(game()->getGameing());
}

TEST_F(GameServicePauseTest, AnEndedBattleIsNotRunning) {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->destroy(true);
  EXPECT_FALSE(game()->getGameing());
  // The ended battle's state is gone; a pause asked now changes nothing.
  game()->setPause(true, true);
  EXPECT_FALSE(game()->getPause());
}

// Who holds the database layer's write queue, and what the end of a battle does with it: it
// commits what the battle queued, unless a tutorial step still holds the queue.
TEST(GameServiceWriteQueueTest, TheBattleAndTheTutorialHoldTheQueueAndTheBattleEndCommits) {
  struct Case {
    const char* what;
    bool tutorial;
  };
  const Case cases[] = {{"a battle alone", false}, {"a battle inside a tutorial step", true}};
  DataBaseService* db = DataBaseService::getInstance();
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* guide = new Guide();
    guide->setId(1);
    if (c.tutorial)
      GuideService::getInstance()->setGuide(guide);
    guide->release();
    EXPECT_EQ(db->writesQueued(), c.tutorial);

    game->startGame(false);

    game->dataLoaded(1.0f);
    EXPECT_TRUE(db->writesQueuedBy(DataBaseService::WriteHolder::BATTLE));
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(7, "battle_score", !db->writesQueued()));
    ASSERT_EQ(db->getQueuedCount(), 1u);
    game->destroy(true);

    EXPECT_FALSE(db->writesQueuedBy(DataBaseService::WriteHolder::BATTLE));
    EXPECT_EQ(db->writesQueued(), c.tutorial);
    // Inside the tutorial the battle's write and the gold balance its end saves stay queued.
    EXPECT_EQ(db->getQueuedCount(), c.tutorial ? 2u : 0u);
    GuideService::getInstance()->setGuide(nullptr);
    EXPECT_FALSE(db->writesQueued());
    ASSERT_TRUE(db->commit());
  }
}

// The pause over a running scene: the pause face of SetDialog, once, opened by the user
// interface's presenter (the rest of the battle's screens stay quiet, so the scene stays).
class GameServicePauseDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  struct PauseDialogScreens : QuietBattleScreens {
    void openPauseDialog() override { BattleScreensPresenter::getInstance()->openPauseDialog(); }
  };

  void SetUp() override {
    ScreenFileFixture::SetUp();
    BattleScenePresenter::registerPresenter(&screens);
  }
  void TearDown() override {
    BattleScenePresenter::registerPresenter(nullptr);
    ScreenFileFixture::TearDown();
  }
  static GameService* game() { return GameService::getInstance(); }
  int pauseDialogs() const {
    int count = 0;
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<SetDialog*>(child) && child->getName() == "SetDialog")
        ++count;
    }
    return count;
  }

  PauseDialogScreens screens;
};

TEST_F(GameServicePauseDialogTest, ABattlePausesBehindOnePauseDialog) {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->pauseGame();
  frame();
  game()->pauseGame();
  frame();
  EXPECT_EQ(pauseDialogs(), 1);
  EXPECT_TRUE(game()->getPause());
}

TEST_F(GameServicePauseDialogTest, AResumedBattlePausesBehindItsDialogAgain) {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->pauseGame();
  frame();
  scene->removeAllChildren();
  game()->setPause(false, true);
  game()->pauseGame();
  frame();
  EXPECT_EQ(pauseDialogs(), 1);
  EXPECT_TRUE(game()->getPause());
}

TEST_F(GameServicePauseDialogTest, WithoutABattleNoDialogOpens) {
  game()->pauseGame();
  frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
