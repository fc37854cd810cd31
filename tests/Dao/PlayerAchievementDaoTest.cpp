// The achievement rows made at first use (every row in one commit, or none when the save
// cannot take them), the chain keys, how each kind of type code advances its rows, the red dot
// and the list the achievement screen shows.
#include "Dao/PlayerAchievementDao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

// The flag chooses the file: true counts in the configuration, false in the player's save.
int rows(const char* table, bool info) {
  return DataBaseService::getInstance()->findByAggregate(
      std::string("SELECT count(*) FROM ") + table, info, false);
}

TEST(PlayerAchievementDaoTest, FirstUseMakesEveryRowInOneCommit) {
  ASSERT_EQ(rows("PlayerAchievement", false), 0);
  // With a single achievement one commit would prove nothing, so the sample must hold at least
  // two.
  ASSERT_GT(rows("AchievementInfo", true), 1);
  // The counter has to exist before the Dao is first asked for, as that first getInstance makes
  // the rows.
  write_fixtures::SaveCommitCounter counter;

  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();

  EXPECT_EQ(counter.commits(), 1);
  EXPECT_EQ(rows("PlayerAchievement", false), rows("AchievementInfo", true));
  EXPECT_NE(dao->findAchievementInfoByType(1), nullptr);
}

TEST(PlayerAchievementDaoTest, RowsThatCannotBeSavedAreNotThereAtAll) {
  testing_support::expectErrorLog("SQL step failed");
  // Must come before the first getInstance, or the rows would be saved before the refusal is in
  // force.
  write_fixtures::refuseWrites("PlayerAchievement");
  testing_support::expectErrorLog("the achievement rows are not saved");

  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();

  EXPECT_EQ(rows("PlayerAchievement", false), 0);
  // The index in memory stays empty as well, so it never holds rows that the save doesn't have.
  EXPECT_EQ(dao->findAchievementInfoByType(1), nullptr) << "no row claims a place in the file";
}

// The row of the achievement in the Dao's index (the object its updates change).
PlayerAchievement* rowOf(int achievementId) {
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  const int type = dao->findAchievementInfoById(achievementId)->getAtype();
  if (const ModelArray* chain = dao->findAchievementInfoByType(PlayerAchievementDao::keyOf(type))) {
    for (ModelBase* record : *chain) {
      auto* row = static_cast<PlayerAchievement*>(record);
      if (row->getAchievementInfo()->getId() == achievementId)
        return row;
    }
  }
  ADD_FAILURE() << "no row of achievement " << achievementId;
  return nullptr;
}

// Builds the query for one column as it stands in the save. The tests read this next to the object
// in memory, because the two can differ.
std::string stored(const char* column, int achievementId) {
  return std::string("SELECT ") + column +
         " FROM PlayerAchievement WHERE achievement_id = " + std::to_string(achievementId);
}

// A stage code loses its last two digits: 100305 becomes 1003 and 200304 becomes 2003. Smaller
// codes are their own key, and 100000 still belongs to them.
TEST(PlayerAchievementKeyTest, StageCodesShareTheKeyOfTheirChapter) {
  const int cases[][2] = {{1, 1},         {14, 14},       {100000, 100000},
                          {100101, 1001}, {100305, 1003}, {200304, 2003}};
  for (const auto& c : cases) EXPECT_EQ(PlayerAchievementDao::keyOf(c[0]), c[1]) << c[0];
}

TEST(PlayerAchievementDaoTest, AStageCodeAdvancesOnlyItsOwnRowsOfTheChapterKey) {
  // Added before the Dao's first use, because the save's achievement rows are made from the
  // configuration at that moment.
  economy_test::runConfig(
      "INSERT INTO AchievementInfo (id, icon, target, atype, \"index\") VALUES "
      "(80, '', 1, 100305, 1), (81, '', 1, 100306, 2)");
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  ASSERT_NE(dao->findAchievementInfoByType(1003), nullptr);
  EXPECT_EQ(dao->findAchievementInfoByType(1003)->size(), 2);

  // Both rows sit in the chain of key 1003, so the chain alone doesn't decide: row 80 has exactly
  // this code and is reached, while row 81 with 100306 stays in progress.
  dao->checkAchievement(100305, true);

  EXPECT_EQ(saveInt(stored("isget", 80)), 0);
  EXPECT_EQ(saveInt(stored("isget", 81)), 1);
  EXPECT_EQ(dao->findAchievementInfoByType(100305), nullptr) << "a code is not its own key";
}

TEST(PlayerAchievementDaoTest, GoldCountsOnlyWhenItRisesAboveTheProgress) {
  economy_test::runConfig(
      "INSERT INTO AchievementInfo (id, icon, target, atype, \"index\") VALUES "
      "(82, '', 800, 14, 4)");
  PlayerService* player = PlayerService::getInstance();
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  PlayerAchievement* row = rowOf(82);
  ASSERT_NE(row, nullptr);
  // Changes only the object in memory. The save still has 0, so a later 0 there proves that
  // nothing was written.
  row->setProgress(500);
  // Adds the difference, which may be negative, so the player has exactly 400 gold whatever the
  // sample starts with.
  ASSERT_TRUE(player->addMoney(400 - player->getMoney(), true));

  dao->checkAchievement(14, true);
  EXPECT_EQ(saveInt(stored("progress", 82)), 0) << "gold of 400 writes nothing";
  EXPECT_EQ(row->getIsget(), 1);

  ASSERT_TRUE(player->addMoney(500, true));  // 900 gold raise the code themselves
  // 900 gold exceed both the progress of 500 and the target of 800; the progress is stored as 800,
  // cut at the target.
  EXPECT_EQ(saveInt(stored("progress", 82)), 800);
  EXPECT_EQ(saveInt(stored("isget", 82)), 0);
  EXPECT_TRUE(dao->isAchievementCanReward());
}

TEST(PlayerAchievementDaoTest, APvpPlaceIsReachedAtTheTargetOrBetter) {
  // The sample's second PVP step has target 10.
  struct Case {
    int place;
    int isget;
    int progress;
  };
  // Place 11 misses the target of 10 and is stored as it is. Places 10 and 3 both reach it, and
  // the stored progress is then the target, 10, not the better place.
  const Case cases[] = {{11, 1, 11}, {10, 0, 10}, {3, 0, 10}};
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  PlayerAchievement* row = rowOf(14);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->getAchievementInfo()->getTarget(), 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // Leaves the player's row alone in the ranking with the value 500. Rows from the previous case
    // would otherwise push the place further down.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "DELETE FROM Rank WHERE id > 1; UPDATE Rank SET PVPValue = 500 WHERE id = 1", false, false,
        true));
    // The place is one more than the number of higher values, so place 3 needs two rows of 900 and
    // place 11 needs ten.
    for (int higher = 0; higher < c.place - 1; ++higher) {
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(
          "INSERT INTO Rank (PVPValue) VALUES (900)", false, false, true));
    }
    // The same object serves all cases, so it is put back to "in progress" before each; otherwise
    // the reached state of place 10 would carry over to place 3.
    row->setIsget(1);
    row->setProgress(0);

    dao->checkAchievement(10, true);

    EXPECT_EQ(saveInt(stored("isget", 14)), c.isget);
    EXPECT_EQ(saveInt(stored("progress", 14)), c.progress);
  }
}

TEST(PlayerAchievementDaoTest, TheShowListTakesOneRowOfEachChain) {
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  // The kill chain (1, 2, 4) all claimed; the gold chain (18, 19, 20) with its second step
  // claimable; the PVP chain (13, 14) with its first step in progress.
  for (int id : {1, 2, 4, 18}) rowOf(id)->setIsget(2);
  rowOf(19)->setIsget(0);

  std::vector<int> shown;
  for (ModelBase* record : dao->getShowAchievement())
    shown.push_back(static_cast<PlayerAchievement*>(record)->getAchievementInfo()->getId());

  // Gives the index in the list, or the list's size when the id isn't shown. Less than size
  // therefore means shown, and equal to size means left out.
  const auto position = [&shown](int id) {
    return std::find(shown.begin(), shown.end(), id) - shown.begin();
  };
  const auto size = static_cast<std::ptrdiff_t>(shown.size());
  EXPECT_LT(position(4), size) << "a chain all claimed shows its last step";
  EXPECT_LT(position(19), size) << "a claimable step goes before one in progress";
  // Step 20 belongs to the same chain as 19, and a chain shows only one row.
  EXPECT_EQ(position(20), size);
  ASSERT_LT(position(13), size);
  EXPECT_GT(position(13), position(19)) << "first steps in progress come last";
  EXPECT_GT(position(13), position(4));
  // Four claimed steps and the one claimable step, 19, make five, so a step counts as complete
  // before its reward is taken.
  EXPECT_EQ(dao->getCompleteAchievementNum(), 5);
  // Done last, when the shown records are no longer needed.
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
