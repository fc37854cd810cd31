// The buff table: sums by id, timed entries that end on their own, deleting an id, and the buffs
// of a configuration type at a level.
#include "Service/Game/BuffHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kAttack = 1;
constexpr int kSpeed = 3;

class BuffHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buffs->setChangeCallback([this](int buffId) { ended.push_back(buffId); });
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  engine::RefPtr<BuffHelper> buffs = BuffHelper::create();
  std::vector<int> ended;
};

TEST_F(BuffHelperTest, SumsByIdAndAnAbsentIdReadsZero) {
  buffs->addBuff(kAttack, 10);
  buffs->addBuff(kAttack, -3);
  buffs->addBuff(kSpeed, 5);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 7);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 5);
  EXPECT_EQ(buffs->getBuffValue(99), 0);
}

TEST_F(BuffHelperTest, TwoTimedEntriesOfOneIdAddUpAndEndSeparately) {
  buffs->addBuff(kAttack, 100);
  buffs->addShortBuff(kAttack, 10, 1.0f);
  buffs->addShortBuff(kAttack, 20, 2.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 130);

  buffs->move(0.5f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 130);
  EXPECT_TRUE(ended.empty());
  buffs->move(0.5f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 120) << "the first entry ends at exactly 0 s left";
  EXPECT_EQ(ended, std::vector<int>{kAttack});
  buffs->move(1.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 100);
  EXPECT_EQ(ended, (std::vector<int>{kAttack, kAttack}));
  buffs->move(10.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 100) << "an ended entry ends once";
}

TEST_F(BuffHelperTest, ANegativeTimedValueIsGivenBackWhenItEnds) {
  buffs->addBuff(kSpeed, 30);
  buffs->addShortBuff(kSpeed, -50, 0.25f);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), -20);
  buffs->move(0.25f);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 30);
}

TEST_F(BuffHelperTest, AZeroDurationNeverEnds) {
  buffs->addShortBuff(kSpeed, 4, 0.0f);
  buffs->move(1000.0f);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 4);
  EXPECT_TRUE(ended.empty());
}

// A deleted buff stays at 0: none of its timed entries is left to take its value off later,
// which would turn the buff into its opposite. Other ids keep theirs.
TEST_F(BuffHelperTest, DeletingAnIdDropsItsSumAndEveryTimedEntry) {
  buffs->addShortBuff(kAttack, 10, 1.0f);
  buffs->addShortBuff(kSpeed, 7, 1.0f);
  buffs->addShortBuff(kAttack, 20, 2.0f);
  buffs->addBuff(kAttack, 5);

  buffs->deleteBuff(kAttack);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 0);
  buffs->move(3.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 0);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 0);
  EXPECT_EQ(ended, std::vector<int>{kSpeed});

  buffs->addShortBuff(kAttack, 8, 1.0f);
  buffs->move(1.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 0) << "a deleted id can be added and timed again";
}

TEST_F(BuffHelperTest, DeletingEverythingDropsTheTimedEntriesToo) {
  buffs->addShortBuff(kAttack, 10, 1.0f);
  buffs->addBuff(kSpeed, 3);
  buffs->deleteAllBuff();
  buffs->move(2.0f);
  EXPECT_EQ(buffs->getBuffValue(kAttack), 0);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 0);
  EXPECT_TRUE(ended.empty());
}

// An owner restores what a buff changed when it ends, and may start or delete buffs of the same
// table from its callback while the step is being taken.
TEST_F(BuffHelperTest, TheCallbackMayChangeTheTableItIsCalledFrom) {
  buffs->addShortBuff(kAttack, 10, 1.0f);
  buffs->addShortBuff(kSpeed, 5, 1.0f);
  buffs->addShortBuff(kSpeed, 6, 3.0f);
  buffs->setChangeCallback([this](int buffId) {
    ended.push_back(buffId);
    if (ended.size() == 1) {
      buffs->deleteBuff(kSpeed);
      buffs->addShortBuff(kAttack, 1, 1.0f);
    }
  });
  buffs->move(1.0f);
  EXPECT_EQ(ended, (std::vector<int>{kAttack, kSpeed}));
  EXPECT_EQ(buffs->getBuffValue(kAttack), 1);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 0);
  buffs->move(5.0f);
  EXPECT_EQ(ended, (std::vector<int>{kAttack, kSpeed, kAttack}));
  EXPECT_EQ(buffs->getBuffValue(kAttack), 0);
  EXPECT_EQ(buffs->getBuffValue(kSpeed), 0) << "the deleted entry of 6 never ends";
}

// The sample package's rows: type 1 gives buff 1 (10 + 2.5 a level) and buff 2 (5 + 0.5 a
// level), type 2 buff 3 (20, no growth). Row 90 is this test's own, growing below zero.
TEST_F(BuffHelperTest, ConfigTypesGiveBaseValuesGrownByLevelCutTowardZero) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO BuffConfigInfo (id, type, buffInfoId, baseValue, growValue) "
      "VALUES (90, 9, 9, 0, -0.5)",
      false, true, false));
  struct Case {
    int type;
    int level;
    std::vector<std::pair<int, int>> values;  // buff id, value
  };
  const Case cases[] = {
      {1, 0, {{1, 10}, {2, 5}, {3, 0}}}, {1, 3, {{1, 17}, {2, 6}}},
      {2, 5, {{3, 20}, {1, 0}}},         {9, 3, {{9, -1}}},
      {77, 4, {{1, 0}, {2, 0}, {3, 0}}},
  };
  for (const Case& c : cases) {
    engine::RefPtr<BuffHelper> table = BuffHelper::create();
    table->addBuffByConfigType(c.type, c.level);
    for (const auto& [buffId, value] : c.values)
      EXPECT_EQ(table->getBuffValue(buffId), value)
          << "type " << c.type << " level " << c.level << " buff " << buffId;
  }
}

TEST_F(BuffHelperTest, ConfigTypesAddToWhatIsThere) {
  buffs->addBuff(1, 5);
  buffs->addBuffByConfigType(1, 0);
  buffs->addBuffByConfigType(1, 0);
  EXPECT_EQ(buffs->getBuffValue(1), 25);
}

}  // namespace
