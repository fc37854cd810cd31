// The weighted choice of a RandomAction group over its rows.
#include "Model/Config/RandomActionInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "Model/Config/TriggerInfo.h"
#include "Util/GameRandom.h"

namespace {

// The fixture owns the rows, so the pointers placed in a group stay valid for the whole test.
class RandomActionInfoTest : public ::testing::Test {
 protected:
  RandomActionInfo* row(int index, int weight) {
    rows_[index].setWeight(weight);
    rows_[index].setId(index + 1);
    return &rows_[index];
  }
  RandomActionInfo rows_[3];
};

// The weights add up to 60. Taken in order, draws 0 to 9 belong to the first row, 10 to 29 to the
// second and 30 to 59 to the third, so 0 and 59 are the two ends and 11 falls in the middle row.
TEST_F(RandomActionInfoTest, DrawsPickRowsByTheirWeightsInOrder) {
  const std::vector<RandomActionInfo*> group = {row(0, 10), row(1, 20), row(2, 30)};
  EXPECT_EQ(RandomActionInfo::chooseByWeight(group, 0), group.front());
  EXPECT_EQ(RandomActionInfo::chooseByWeight(group, 11), group[1]);
  EXPECT_EQ(RandomActionInfo::chooseByWeight(group, 59), group.back());
}

TEST_F(RandomActionInfoTest, AGroupWhoseWeightsAreAllZeroChoosesItsFirstRow) {
  GameRandom::seed(7);
  const std::vector<RandomActionInfo*> group = {row(0, 0), row(1, 0)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RandomActionInfo::choose(group), group.front());
}

TEST_F(RandomActionInfoTest, ATwoWayBranchOfWeightsOneAndOneTakesBothWays) {
  // The fixed seed makes the 40 draws repeatable. Both bounds are strict: 0 or 40 would mean that
  // one row took every draw.
  GameRandom::seed(11);
  const std::vector<RandomActionInfo*> group = {row(0, 1), row(1, 1)};
  int second = 0;
  for (int i = 0; i < 40; ++i) second += RandomActionInfo::choose(group) == group.back() ? 1 : 0;
  EXPECT_GT(second, 0);
  EXPECT_LT(second, 40);
}

TEST_F(RandomActionInfoTest, NoRowsChooseNothing) {
  EXPECT_EQ(RandomActionInfo::choose({}), nullptr);
}

// With a single row of positive weight the choice is certain, so the trigger id must come back
// through the chosen pointer.
TEST_F(RandomActionInfoTest, TheChosenRowCarriesItsTrigger) {
  RandomActionInfo* only = row(0, 5);
  only->getTriggerInfo()->setId(200020);
  EXPECT_EQ(RandomActionInfo::choose({only})->getTriggerInfo()->getId(), 200020);
}

}  // namespace
