// The wingman lottery's queries on the sample rows (categories 0 and 1: rows 1, 5, 6, 7;
// wingman goods 330 and 331: rows 9 and 4, both of diamond weight 5; no row of goods 611 to
// 616): the groups, the random rows replayed by the seed, and null where no row qualifies.
#include "Dao/LuckDrawDao.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using economy_test::runConfig;

// Fixture for queries whose random part comes from the shared GameRandom source. A test that
// checks a draw fixes the seed first, through draws().
class LuckDrawDaoTest : public ::testing::Test {
 protected:
  // Clears the pool after each test, so that objects autoreleased by one test do not live on into
  // the next.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static std::vector<int> idsOf(const ModelArray& rows) {
    std::vector<int> ids;
    for (ModelBase* row : rows) ids.push_back(static_cast<LuckDrawInfo*>(row)->getId());
    return ids;
  }
  // The ids of 100 draws from the seed.
  static std::vector<int> draws(unsigned seed, const std::function<LuckDrawInfo*()>& draw) {
    // Seeding inside the helper starts every call from the same state, so two calls with one seed
    // can be compared element by element.
    GameRandom::seed(seed);
    std::vector<int> ids;
    for (int i = 0; i < 100; ++i) {
      const LuckDrawInfo* row = draw();
      // A draw that finds no row is kept as id 0. It then shows up as a foreign element in the
      // sets below instead of crashing the test.
      ids.push_back(row ? row->getId() : 0);
    }
    return ids;
  }

  LuckDrawDao* dao = LuckDrawDao::getInstance();
};

TEST_F(LuckDrawDaoTest, TheGroupsInIdOrder) {
  EXPECT_EQ(idsOf(dao->findcategory(3)), (std::vector<int>{3, 4, 8, 9}));
  EXPECT_EQ(idsOf(dao->findFreeData()), (std::vector<int>{1, 5, 6, 7}));
  EXPECT_EQ(idsOf(dao->findGreetData()), (std::vector<int>{4, 9}));
  EXPECT_EQ(dao->findtollPaiData(), nullptr);
}

TEST_F(LuckDrawDaoTest, TheRandomRowsComeFromTheirRowsAndReplay) {
  const struct {
    const char* name;
    std::function<LuckDrawInfo*()> draw;
  } cases[] = {
      {"randLuckDraw", [this] { return dao->randLuckDraw(0); }},
      {"findDiamondTenData", [this] { return dao->findDiamondTenData(); }},
  };
  for (const auto& c : cases) {
    const std::vector<int> first = draws(21, c.draw);
    // Collapsing the 100 ids to a set checks two things at once: no other row, nor the 0 of a null
    // draw, was returned, and both rows do come up.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{4, 9})) << c.name;
    // The whole vector is compared here, not the set: the order of the 100 draws must repeat too.
    EXPECT_EQ(draws(21, c.draw), first) << c.name;
  }
}

TEST_F(LuckDrawDaoTest, TheGoldTenDrawTakesOnlyCountThreeOfGoods611To616) {
  const std::vector<int> sample = draws(5, [this] { return dao->findGoldTenData(); });
  EXPECT_EQ(std::set<int>(sample.begin(), sample.end()), (std::set<int>{10, 11, 12}));
  runConfig("DELETE FROM LuckDrawInfo WHERE itemid >= 611 AND itemid <= 616");
  EXPECT_EQ(dao->findGoldTenData(), nullptr) << "no row qualifies";
  // The three rows differ only in what the query filters on. Row 40 passes, row 41 has number 2,
  // and row 42 has number 3 but goods 617, one past the range.
  runConfig(
      "INSERT INTO LuckDrawInfo (id, itemid, number, path, weight_gold, weight_diamond, "
      "category, scale) VALUES (40, 612, 3, '', 0, 0, 5, 100), "
      "(41, 612, 2, '', 0, 0, 5, 100), (42, 617, 3, '', 0, 0, 5, 100)");
  const std::vector<int> drawn = draws(5, [this] { return dao->findGoldTenData(); });
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{40}));
}

TEST_F(LuckDrawDaoTest, WithoutAQualifyingRowTheDrawsAnswerNull) {
  // The bound 310 lies below goods 330, 331 and 611 to 616, so one delete takes the candidates of
  // all three draws.
  runConfig("DELETE FROM LuckDrawInfo WHERE itemid >= 310");
  EXPECT_EQ(dao->randLuckDraw(0), nullptr);
  EXPECT_EQ(dao->findDiamondTenData(), nullptr);
  EXPECT_EQ(dao->findGoldTenData(), nullptr);
}

}  // namespace
