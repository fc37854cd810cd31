#include "Service/Game/GameService.h"

#include <gtest/gtest.h>

#include "GameUI/Layer/Setting/SetDialog.h"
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
  game()->destroy(true);
  EXPECT_FALSE(game()->getGameing());
  game()->setPause(false, true);
  EXPECT_TRUE(game()->getPause());
}

// The pause over a running scene: the pause face of SetDialog, once.
class GameServicePauseDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  static GameService* game() { return GameService::getInstance(); }
  int pauseDialogs() const {
    int count = 0;
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<SetDialog*>(child) && child->getName() == "SetDialog")
        ++count;
    }
    return count;
  }
};

TEST_F(GameServicePauseDialogTest, ABattlePausesBehindOnePauseDialog) {
  game()->startGame(false);
  game()->pauseGame();
  frame();
  game()->pauseGame();
  frame();
  EXPECT_EQ(pauseDialogs(), 1);
  EXPECT_TRUE(game()->getPause());
}

TEST_F(GameServicePauseDialogTest, AResumedBattlePausesBehindItsDialogAgain) {
  game()->startGame(false);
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
