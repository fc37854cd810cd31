// The walks over a gun's skill line by star (gun level 0 to 5).
#include "Model/Config/GunHaveSkillInfo.h"

#include <gtest/gtest.h>

namespace {

// Skills by star 0..5: 1, 1, 2, 2, 3, 3.
class GunHaveSkillInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const int skills[] = {1, 1, 2, 2, 3, 3};
    const char* columns[] = {"star0_skillId", "star1_skillId", "star2_skillId",
                             "star3_skillId", "star4_skillId", "star5_skillId"};
    for (int star = 0; star < 6; ++star)
      line_.setPropertyValue(columns[star], std::to_string(skills[star]));
  }
  GunHaveSkillInfo line_;
};

TEST_F(GunHaveSkillInfoTest, NextNeedStarIsTheFirstStarWithAnotherSkill) {
  const struct {
    int star;
    int skillId;
    int expected;
  } cases[] = {
      {0, 1, 2},  // stars 0 and 1 hold skill 1
      {2, 2, 4},  //
      {4, 3, 0},  // no star after holds another skill
      {0, 7, 0},  // star 0 itself differs: answers star 0, the same as none
      {6, 3, 0},  // beyond the last star
      {5, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_.getNextNeedStar(c.star, c.skillId), c.expected)
        << "from star " << c.star << " skill " << c.skillId;
  }
}

TEST_F(GunHaveSkillInfoTest, NextSkillIdIsTheFirstOtherSkillAfterTheStar) {
  EXPECT_EQ(line_.getNextSkillId(0), 2);
  EXPECT_EQ(line_.getNextSkillId(1), 2);
  EXPECT_EQ(line_.getNextSkillId(3), 3);
  EXPECT_EQ(line_.getNextSkillId(4), 0);
  EXPECT_EQ(line_.getNextSkillId(5), 0);
  EXPECT_EQ(line_.getNextSkillId(6), 0);
}

}  // namespace
