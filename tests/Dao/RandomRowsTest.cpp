// Random picks over table rows: distinct rows, never more than there are, replayed by the seed.
#include "Dao/RandomRows.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Model/Config/CrossDrawInfo.h"
#include "Util/GameRandom.h"
#include "engine/base/RefPtr.h"

namespace {

class RandomRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 1 weighs 0 and rows 2 to 5 weigh 10 each, so only a weighted pick has cause to leave row
    // 1 out.
    for (int id = 1; id <= 5; ++id) {
      const auto row = engine::makeRef<CrossDrawInfo>();
      row->setId(id);
      row->setProbability(id == 1 ? 0 : 10);
      // The local reference ends with each pass, so the rows live on through the one the array
      // holds.
      rows_.pushBack(row.get());
    }
  }
  static std::vector<int> idsOf(const ModelArray& rows) {
    std::vector<int> ids;
    for (ModelBase* row : rows) ids.push_back(static_cast<CrossDrawInfo*>(row)->getId());
    return ids;
  }
  ModelArray rows_;
};

TEST_F(RandomRowsTest, PicksDistinctRowsAndNeverMoreThanThereAre) {
  GameRandom::seed(3);
  // From none to more than the five rows there are: asking for 8 gives min(8, 5) = 5, each row
  // once.
  for (int count : {0, 1, 3, 5, 8}) {
    const std::vector<int> ids = idsOf(RandomRows::pick(rows_, count));
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(std::min(count, 5))) << count;
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << count;
  }
  EXPECT_EQ(RandomRows::pickOne(ModelArray()), nullptr);
}

TEST_F(RandomRowsTest, TheSameSeedPicksTheSameRows) {
  GameRandom::seed(42);
  const std::vector<int> first = idsOf(RandomRows::pick(rows_, 3));
  GameRandom::seed(42);
  EXPECT_EQ(idsOf(RandomRows::pick(rows_, 3)), first);
}

TEST_F(RandomRowsTest, AWeightedPickNeverTakesARowOfWeightZero) {
  const auto weight = [](ModelBase* row) {
    return static_cast<CrossDrawInfo*>(row)->getProbability();
  };
  GameRandom::seed(5);
  // A pick blind to the weights would take row 1 about once in five tries, so 200 picks would
  // hardly miss it.
  for (int i = 0; i < 200; ++i) {
    const auto* row = static_cast<CrossDrawInfo*>(RandomRows::pickWeighted(rows_, weight));
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getId(), 1);
  }
  EXPECT_EQ(RandomRows::pickWeighted(ModelArray(), weight), nullptr);
}

}  // namespace
