// The strengthening steps and the stone fusion table on the sample weapons and stones.
//
// Sample fusions: rows 1, 2 and 3 need 3 stones of the level below, row 4 needs 4, row 5
// needs 5; row 0 is no fusion step. Pistol 10 has steps to levels 1 and 2 only.
#include "Dao/StrengthenDao.h"

#include <gtest/gtest.h>

#include <vector>

#include "Model/Config/StoneComposeInfo.h"
#include "Model/Config/StrengthenInfo.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// The tests ask the shared Dao for steps and fusion rows, and setNeeded() alters a fusion row
// through the record the Dao hands out.
class StrengthenDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Changes the cached fusion row, as every later read sees it.
  void setNeeded(int row, int number) { dao->getStoneComposeInfo(row)->setNumber(number); }

  StrengthenDao* dao = StrengthenDao::getInstance();
};

TEST_F(StrengthenDaoTest, AStepIsFoundByWeaponAndTheLevelItLeadsTo) {
  struct Case {
    int weaponId, ssLevel;
    bool found;
    int attack;
  };
  const Case cases[] = {
      {10, 1, true, 5},   {10, 2, true, 10},
      {110, 3, true, 26}, {10, 3, false, 0},  // fully strengthened
      {999, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weaponId << " level " << c.ssLevel);
    StrengthenInfo* step = dao->getStrengthenInfo(c.weaponId, c.ssLevel);
    // Stops the test on a mismatch, so the block below runs just for a step that was expected.
    ASSERT_EQ(step != nullptr, c.found);
    if (step) {
      EXPECT_EQ(step->getWeaponId(), c.weaponId);
      EXPECT_EQ(step->getSSLevel(), c.ssLevel);
    }
    // Asked for missing steps too, where the attack has to be 0.
    EXPECT_EQ(dao->getStrengthenAtt(c.weaponId, c.ssLevel), c.attack);
  }
}

TEST_F(StrengthenDaoTest, TheFusionListLeavesRowZeroOut) {
  std::vector<int> ids;
  for (ModelBase* row : dao->getStoneComposeInfoList())
    ids.push_back(static_cast<StoneComposeInfo*>(row)->getId());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(dao->getStoneComposeInfo(0)->getId(), 0) << "row 0 is still read by id";
  // Past the last row the Dao answers a record with id -1 and not null, so the id can be read
  // directly.
  EXPECT_EQ(dao->getStoneComposeInfo(6)->getId(), -1);
}

TEST_F(StrengthenDaoTest, StonesFuseUpwardWhileEachStepIsCovered) {
  struct Case {
    const char* what;
    int count, level;
    int row1Needs, row2Needs;
    int reachedLevel, reachedCount;
  };
  // Nine stones of level 0 at 3 each make 3 of level 1, and those make 1 of level 2. From 108 the
  // chain goes 36, 12, 4 and ends at level 3, although row 4 needs just 4. Starting at level 3, 12
  // stones make 3 of level 4. When nothing fuses, the count is kept from level 0 but answered as 0
  // from the other start levels listed.
  const Case cases[] = {
      {"two fusions, the third not covered", 9, 0, 3, 3, 2, 1},
      {"no fusion from level 0 keeps the stones", 2, 0, 3, 3, 0, 2},
      {"the second step needs more", 9, 0, 3, 4, 1, 3},
      {"no fusion from a higher level answers no stones", 3, 1, 3, 4, 1, 0},
      {"the chain stops after level 3", 108, 0, 3, 3, 3, 4},
      {"from level 3 one fusion only", 12, 3, 3, 3, 4, 3},
      {"no stones", 0, 0, 3, 3, 0, 0},
      {"the top level has no next step", 10, 5, 3, 3, 5, 0},
      {"row 0 is no fusion step", 9, -1, 3, 3, -1, 0},
      {"a step that asks for no stones is no step", 9, 0, 0, 3, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both rows are set for each case because the change stays in the cached records: the need of
    // 4 from one case would otherwise carry into the next. Rows 3 to 5 keep their sample needs.
    setNeeded(1, c.row1Needs);
    setNeeded(2, c.row2Needs);
    const StrengthenVo reach = dao->getStrengthenVo(c.count, c.level);
    EXPECT_EQ(reach.level, c.reachedLevel);
    EXPECT_EQ(reach.count, c.reachedCount);
  }
}

}  // namespace
