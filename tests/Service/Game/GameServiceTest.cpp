#include "Service/Game/GameService.h"

#include <gtest/gtest.h>

#include "Service/Game/SoundService.h"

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

}  // namespace
