// The achievement rows made at first use: every row in one commit, or none when the save
// cannot take them.
#include "Dao/PlayerAchievementDao.h"

#include <gtest/gtest.h>

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "support/TestEnvironment.h"

namespace {

int rows(const char* table, bool info) {
  return DataBaseService::getInstance()->findByAggregate(
      std::string("SELECT count(*) FROM ") + table, info, false);
}

TEST(PlayerAchievementDaoTest, FirstUseMakesEveryRowInOneCommit) {
  ASSERT_EQ(rows("PlayerAchievement", false), 0);
  ASSERT_GT(rows("AchievementInfo", true), 1);
  write_fixtures::SaveCommitCounter counter;

  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();

  EXPECT_EQ(counter.commits(), 1);
  EXPECT_EQ(rows("PlayerAchievement", false), rows("AchievementInfo", true));
  EXPECT_NE(dao->findAchievementInfoByType(1), nullptr);
}

TEST(PlayerAchievementDaoTest, RowsThatCannotBeSavedAreNotThereAtAll) {
  testing_support::expectErrorLog("SQL step failed");
  write_fixtures::refuseWrites("PlayerAchievement");
  testing_support::expectErrorLog("the achievement rows are not saved");

  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();

  EXPECT_EQ(rows("PlayerAchievement", false), 0);
  EXPECT_EQ(dao->findAchievementInfoByType(1), nullptr) << "no row claims a place in the file";
}

}  // namespace
