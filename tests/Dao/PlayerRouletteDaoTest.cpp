// The roulette draw on the sample package: distinct rows, weights raised by the lucky points,
// rows of weight 0, and tables too small or too light for the draw asked.
#include "Dao/PlayerRouletteDao.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Model/Config/RouletteInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using economy_test::runConfig;

// Every seed is one reseeded draw, so the number of draws per test is fixed and the same picks
// come back on each run.
constexpr int kSeeds = 200;

class PlayerRouletteDaoTest : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::seed(11); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The cast is unchecked: the rows have to come from a roulette draw, since another model type
  // would be read as RouletteInfo.
  static std::vector<int> idsOf(const ModelArray& rows) {
    std::vector<int> ids;
    for (ModelBase* row : rows) ids.push_back(static_cast<RouletteInfo*>(row)->getId());
    return ids;
  }
  // Read from the table at the time of the call, so it follows what runConfig has just changed. It
  // leaves the lucky points out, which is why the tests add those themselves.
  static int probabilitySum() {
    return DataBaseService::getInstance()->findByAggregate(
        "SELECT sum(probability) FROM RouletteInfo", true, false);
  }
  static int rowCount() {
    return DataBaseService::getInstance()->findByAggregate("SELECT count(*) FROM RouletteInfo",
                                                           true, false);
  }
  // The ids that came up over many draws of the size.
  std::set<int> idsDrawn(bool three) {
    // Ids gather over all the seeds, so a row missing from the set came up in none of the 200
    // draws.
    std::set<int> seen;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
      GameRandom::seed(seed);
      const std::vector<int> ids = idsOf(dao->getReward(three));
      seen.insert(ids.begin(), ids.end());
    }
    return seen;
  }

  PlayerRouletteDao* dao = PlayerRouletteDao::getInstance();
};

TEST_F(PlayerRouletteDaoTest, ATripleDrawNeverRepeatsARow) {
  for (uint32_t seed = 0; seed < kSeeds; ++seed) {
    GameRandom::seed(seed);
    const std::vector<int> ids = idsOf(dao->getReward(true));
    ASSERT_EQ(ids.size(), 3u) << "seed " << seed;
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << "seed " << seed;
  }
  GameRandom::seed(3);
  EXPECT_EQ(dao->getReward(false).size(), 1);
}

TEST_F(PlayerRouletteDaoTest, LuckyPointsRaiseEveryRowsWeight) {
  // With no lucky points held, the total weight is the plain sum of the table's probabilities.
  EXPECT_EQ(dao->getRouletteWeight(), probabilitySum());
  const std::set<int> unlucky = idsDrawn(true);
  EXPECT_EQ(unlucky.count(8), 0u) << "the sample's row of weight 0 never comes up";
  // All rows but the one of weight 0 have to turn up somewhere in the 200 triple draws.
  EXPECT_EQ(unlucky.size(), static_cast<size_t>(rowCount() - 1));

  ASSERT_EQ(GoodsDao::getInstance()->setPlayerProps(PlayerRouletteDao::kLuckyPoints, 100, true),
            100);

  // The points are added to each row and not once to the total: 100 points over 10 rows would add
  // 1000.
  EXPECT_EQ(dao->getRouletteWeight(), probabilitySum() + 100 * rowCount());
  // The latest draw ran before the points were granted, so this total has to come from the
  // getRouletteWeight call just above.
  EXPECT_EQ(dao->getLastRouletteWeight(), probabilitySum() + 100 * rowCount());
  EXPECT_EQ(idsDrawn(true).count(8), 1u) << "with luck the row of weight 0 weighs 100";
  // With the table's own weights gone, only the luck is left in the total, so the value kept by
  // the next draw can be told apart from the earlier one.
  runConfig("UPDATE RouletteInfo SET probability = 0");
  GameRandom::seed(5);
  dao->getReward(false);
  EXPECT_EQ(dao->getLastRouletteWeight(), 100 * rowCount()) << "the draw keeps its total";
}

TEST_F(PlayerRouletteDaoTest, EqualWeightsComeUpAlike) {
  runConfig("DELETE FROM RouletteInfo WHERE id > 2");
  runConfig("UPDATE RouletteInfo SET probability = 1");
  int first = 0;
  for (uint32_t seed = 0; seed < kSeeds; ++seed) {
    GameRandom::seed(seed);
    // The comparison adds 1 when row 1 was drawn and 0 otherwise. With two rows of equal weight
    // about 100 of the 200 draws should count, and the bounds below accept 51 to 149.
    first += idsOf(dao->getReward(false)) == std::vector<int>{1};
  }
  EXPECT_GT(first, kSeeds / 4);
  EXPECT_LT(first, kSeeds * 3 / 4);
}

// A draw answers what it can pick without repeats: it ends even when the rows left weigh
// nothing or are fewer than asked.
TEST_F(PlayerRouletteDaoTest, ADrawThatCannotBeFilledAnswersWhatItCould) {
  // The cases run in this order on one table that is not restored between them, so each starts
  // from what the earlier ones left. After the two cases with every weight 0, the fourth has to
  // set the weights to 10 again, and the last removes the rows that remain.
  const struct {
    const char* what;
    std::vector<std::string> changes;
    bool three;
    size_t drawn;
  } cases[] = {
      {"two rows with a weight among four",
       {"DELETE FROM RouletteInfo WHERE id > 4",
        "UPDATE RouletteInfo SET probability = 0 WHERE id IN (2, 3)"},
       true,
       2},
      {"every weight 0", {"UPDATE RouletteInfo SET probability = 0"}, true, 0},
      {"every weight 0, one row asked", {"UPDATE RouletteInfo SET probability = 0"}, false, 0},
      {"two rows for three",
       {"DELETE FROM RouletteInfo WHERE id > 2", "UPDATE RouletteInfo SET probability = 10"},
       true,
       2},
      {"no rows", {"DELETE FROM RouletteInfo"}, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& change : c.changes) runConfig(change);
    for (uint32_t seed = 0; seed < 20; ++seed) {
      GameRandom::seed(seed);
      const std::vector<int> ids = idsOf(dao->getReward(c.three));
      EXPECT_EQ(ids.size(), c.drawn);
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    }
  }
}

}  // namespace
