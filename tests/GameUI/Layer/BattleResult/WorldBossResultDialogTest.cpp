// The world-boss result read from the package: the cool-down start stored as a time of day
// (just before midnight about 86399), and a touch that leaves the battle at once, even while
// the numbers count up, and only once.
#include "GameUI/Layer/BattleResult/WorldBossResultDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Dao/WorldBossDao.h"
#include "Util/GameClock.h"
#include "support/TestEnvironment.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

using battle_result_testing::Stage;

constexpr Stage kWorldBossStage{4000, 0, 0, CROSS_TYPE_WORLD_BOSS, 60, 0, 0, 0};

class WorldBossResultDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  WorldBossResultDialog* finish(const char* moment) {
    EXPECT_TRUE(GameClock::setFixedFromText(moment));
    play(kWorldBossStage, 30, 0);
    dialog = WorldBossResultDialog::createInstance();
    EXPECT_NE(dialog.get(), nullptr);
    if (dialog)
      scene->addChild(dialog.get());
    frame();
    return dialog.get();
  }
  void touch() { static_cast<void>(dialog->onTouchBegan(nullptr, nullptr)); }

  engine::RefPtr<WorldBossResultDialog> dialog;
};

TEST_F(WorldBossResultDialogTest, TheCoolDownStartsAtTheTimeOfDay) {
  struct Case {
    const char* moment;
    int stored;
  };
  const Case cases[] = {
      {"2026-01-09 23:59:59", 86399}, {"2026-01-10 00:00:00", 0}, {"2026-01-09 10:30:15", 37815}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    ASSERT_NE(finish(c.moment), nullptr);
    EXPECT_EQ(saved(WorldBossDao::kCoolDownKey), c.stored);
    dialog->removeFromParent();
  }
}

TEST_F(WorldBossResultDialogTest, ATouchDuringTheCountUpsLeavesOnce) {
  testing_support::LogCapture log;
  ASSERT_NE(finish("2026-01-09 12:00:00"), nullptr);
  touch();
  touch();
  EXPECT_TRUE(dialog->hasLeft());
  const auto leaves =
      std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("returns to WorldBossLayer") != std::string::npos;
      });
  EXPECT_EQ(leaves, 1);
}

}  // namespace
