// The wingman's cooldown timer: an action that did not take place starts no cooldown and is
// tried again at once; one that did waits out the cooldown, counted in whole milliseconds.
#include "GameUI/Sprite/Wingman/SkillBase.h"

#include <gtest/gtest.h>

namespace {

TEST(SkillBaseTest, WithoutAnActionNothingRuns) {
  SkillBase skill;
  EXPECT_FALSE(skill.useSkill());
  skill.setSkill(1000, nullptr);
  EXPECT_FALSE(skill.useSkill());
}

TEST(SkillBaseTest, ARefusedActionStartsNoCooldownAndIsTriedAgain) {
  SkillBase skill;
  int tries = 0;
  bool accept = false;
  skill.setSkill(1000, [&] {
    ++tries;
    return accept;
  });
  EXPECT_TRUE(skill.useSkill());
  EXPECT_EQ(skill.getCoolingTime(), 0);
  skill.AI(1.0f / 60.0f);
  EXPECT_TRUE(skill.useSkill());
  EXPECT_EQ(tries, 2);
  accept = true;
  EXPECT_TRUE(skill.useSkill());
  EXPECT_EQ(skill.getCoolingTime(), 1000);
  EXPECT_FALSE(skill.useSkill());
  EXPECT_EQ(tries, 3);
}

TEST(SkillBaseTest, TheCooldownCountsWholeMillisecondsAndEndsReady) {
  struct Case {
    float dt;
    int steps;
    int left;
  };
  // A step of 1/60 s (16.67 ms) keeps the integer part of what is left, so it takes 17 off:
  // 30 steps leave 490, and a cooldown of 1000 is over after 59 steps.
  const Case cases[] = {{0.5f, 1, 500},         {1.0f / 60.0f, 30, 490},
                        {1.0f / 60.0f, 58, 14}, {1.0f / 60.0f, 59, 0},
                        {0.3f, 4, 0},           {2.0f, 1, 0}};
  for (const Case& c : cases) {
    SkillBase skill;
    skill.setSkill(1000, [] { return true; });
    ASSERT_TRUE(skill.useSkill());
    for (int i = 0; i < c.steps; ++i) skill.AI(c.dt);
    EXPECT_EQ(skill.getCoolingTime(), c.left) << c.dt << " x " << c.steps;
    EXPECT_EQ(skill.useSkill(), c.left == 0) << c.dt << " x " << c.steps;
  }
}

TEST(SkillBaseTest, ANewSkillStartsReady) {
  SkillBase skill;
  skill.setSkill(5000, [] { return true; });
  ASSERT_TRUE(skill.useSkill());
  skill.setSkill(5000, [] { return true; });
  EXPECT_EQ(skill.getCoolingTime(), 0);
  EXPECT_TRUE(skill.useSkill());
}

}  // namespace
