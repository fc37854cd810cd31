// The wingman's movements: requests by priority, the fall-back after a movement in battle and
// the idle alternation on screens.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameUI/Sprite/Wingman/WingmanBattle.h"

namespace {

using wingman_test::WingmanBattleTest;

TEST_F(WingmanBattleTest, ALowerRequestIsRefusedUntilTheActionCompletes) {
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  // An empty movement name is refused whatever its priority, even with nothing of higher priority
  // running.
  EXPECT_FALSE(wingman->playAnimation("", 0, 5));
  // The first number is the priority the running action holds, the second the one the request
  // brings. "cure" brings 1 against the 2 held by "shoot" and is refused; once "shoot" completes,
  // the held priority is 0 and the same request passes.
  ASSERT_TRUE(wingman->playAnimation("shoot", 2, 1));
  EXPECT_EQ(wingman->getPlaybackNeeds(), 2);
  EXPECT_FALSE(wingman->playAnimation("cure", 2, 1));
  // A request by kind gives way to the running action as well.
  wingman->playAnimation(WingmanBase::kBattleWait);
  EXPECT_EQ(playing(*wingman), "shoot");
  runPicture(*wingman, 1.0f);
  EXPECT_EQ(wingman->getPlaybackNeeds(), 0);
  EXPECT_TRUE(wingman->playAnimation("cure", 2, 1));
  EXPECT_EQ(playing(*wingman), "cure");
}

TEST_F(WingmanBattleTest, ARequestAtTheRunningPriorityKeepsAMovementThatPlays) {
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  ASSERT_TRUE(wingman->playAnimation("fly", 0, 0));
  // The picture is moved on first, so that a restart by the second request would show as a
  // different frame index.
  runPicture(*wingman, 0.2f);
  const int frame = wingman->getMain()->getAnimation()->getCurrentFrameIndex();
  ASSERT_TRUE(wingman->playAnimation("fly", 0, 0));
  EXPECT_EQ(wingman->getMain()->getAnimation()->getCurrentFrameIndex(), frame);
}

TEST_F(WingmanBattleTest, InBattleEveryFinishedMovementFallsBackToMovementOne) {
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  // "wait_4" is an idle, but requested by name at priority 2 it falls back like the actions do.
  for (const char* movement : {"shoot", "attack", "dance", "wait_4"}) {
    ASSERT_TRUE(wingman->playAnimation(movement, 2, 1)) << movement;
    runPicture(*wingman, 1.5f);
    EXPECT_EQ(playing(*wingman), "battle_wait") << movement;
    EXPECT_EQ(wingman->getPlaybackNeeds(), 0) << movement;
  }
}

TEST_F(WingmanBattleTest, TheKindsPlayTheRowsIdles) {
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  const std::map<int, std::string> kinds = {{WingmanBase::kComplexWait, "idle"},
                                            {WingmanBase::kSimpleWait, "wait_1"},
                                            {WingmanBase::kBattleWait, "battle_wait"}};
  for (const auto& [kind, name] : kinds) {
    wingman->playAnimation(kind);
    EXPECT_EQ(playing(*wingman), name) << kind;
  }
  wingman->playAnimation(7);
  EXPECT_EQ(playing(*wingman), "battle_wait");
}

TEST_F(WingmanBattleTest, OnScreensTheIdlesAlternateWithAThirdOfTheLaps) {
  // Created without a character, the wingman counts as standing on a screen.
  engine::RefPtr<WingmanBase> wingman =
      WingmanBase::create(wingman_test::kPlainWingman, 0, nullptr);
  ASSERT_TRUE(wingman);
  EXPECT_TRUE(wingman->isOnScreen());
  EXPECT_FLOAT_EQ(wingman->getMain()->getScale(), WingmanBase::kScreenScale);
  EXPECT_EQ(playing(*wingman), "wait_1");
  int variations = 0;
  std::string last = playing(*wingman);
  for (int frame = 0; frame < 60 * 600; ++frame) {
    wingman->getMain()->advance(wingman_test::kFrame);
    const std::string now = playing(*wingman);
    ASSERT_TRUE(now == "wait_1" || now == "wait_4") << now;
    // Only the change into "wait_4" is counted, so a variation that lasts many frames counts once.
    if (last == "wait_1" && now == "wait_4")
      ++variations;
    last = now;
  }
  // A lap of "wait_1" lasts 40 frames at speed 0.2; a "wait_4" 40 as well.
  const int laps = 60 * 600 / 40;
  // There are 36000 / 40 = 900 laps. If one "wait_4" follows every three laps of "wait_1", 225
  // variations stand against 675, a share of 0.33; the bounds allow roughly 150 to 257 variations.
  const double share = static_cast<double>(variations) / (laps - variations);
  EXPECT_GT(share, 0.2);
  EXPECT_LT(share, 0.4);
}

}  // namespace
