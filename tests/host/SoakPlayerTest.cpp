// The soak's random player, in the test process: what it may do over a paused battle.
#include "SoakPlayer.h"

#include <gtest/gtest.h>

#include "Service/Game/BattleFixture.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"

namespace {

class SoakPlayerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    setUpBattle(&screens, 11);
    game()->startGame(false);
    for (int i = 0; i < 120 && !game()->getGameing(); ++i) frame();
    ASSERT_TRUE(game()->getGameing());
  }

  static GameService* game() { return GameService::getInstance(); }
  // The developer's presses among the inputs the player picks for that many frames.
  static int pressesIn(SoakPlayer& player, long frames) {
    int presses = 0;
    for (long at = 0; at < frames; ++at) {
      for (const InputScript::Event& event : player.inputsFor(at))
        presses += event.command == InputScript::Command::kPress ? 1 : 0;
    }
    return presses;
  }

  QuietBattleScreens screens;
};

// A developer's press reaches its button whatever covers it: over a prompt that paused the
// battle it once played the big skill, whose end resumed the battle under the prompt (found by
// the soak of seed 5). The player presses only while the battle runs unpaused.
TEST_F(SoakPlayerTest, PressesTheBattlesButtonsOnlyWhileTheBattleIsNotPaused) {
  SoakPlayer player(5, {});
  game()->setPause(true, true);
  EXPECT_EQ(pressesIn(player, 20000), 0);
  game()->setPause(false, true);
  EXPECT_GT(pressesIn(player, 20000), 0);
}

}  // namespace
