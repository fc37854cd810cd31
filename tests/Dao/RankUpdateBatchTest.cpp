// One step of leaderboard writes: kept on commit, rolled back without it or when one of its
// writes failed, and part of a step already open when made inside it.
#include "Dao/RankUpdateBatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kPlayer = 1;
constexpr int kMissingRow = 999999;

int playerScore() {
  return DataBaseService::getInstance()->findByAggregate("SELECT score FROM Rank WHERE id = 1",
                                                         false, true);
}

sqlite3* rankFile() {
  return DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
}

int ratingOf(int id) {
  return DataBaseService::getInstance()->findByAggregate(
      "SELECT PVPValue FROM Rank WHERE id = " + std::to_string(id), false, true);
}

TEST(RankUpdateBatch, KeepsItsWritesOnlyWhenCommitted) {
  {
    RankUpdateBatch dropped;
    ASSERT_TRUE(dropped.setColumn("score", kPlayer, 111));
  }
  EXPECT_EQ(playerScore(), 0) << "left without commit: rolled back";

  RankUpdateBatch kept;
  ASSERT_TRUE(kept.setColumn("score", kPlayer, 222));
  EXPECT_EQ(playerScore(), 222) << "reads see the step's writes at once";
  EXPECT_TRUE(kept.commit());
  EXPECT_EQ(playerScore(), 222);
}

TEST(RankUpdateBatch, AStepWithAFailedWriteKeepsNothing) {
  testing_support::expectErrorLog("was not written");
  RankUpdateBatch step;
  ASSERT_TRUE(step.setColumn("score", kPlayer, 333));
  EXPECT_FALSE(step.setColumn("score", kMissingRow, 1));
  EXPECT_FALSE(step.isGood());
  EXPECT_FALSE(step.commit());
  EXPECT_EQ(playerScore(), 0);
}

TEST(RankUpdateBatch, AStepInsideAnotherIsPartOfIt) {
  RankUpdateBatch outer;
  {
    RankUpdateBatch inner;
    ASSERT_TRUE(inner.run("UPDATE Rank SET score = ?1 WHERE id = ?2", {444, kPlayer}));
    EXPECT_TRUE(inner.commit());
  }
  EXPECT_EQ(playerScore(), 444);
  EXPECT_TRUE(outer.isGood()) << "the inner step ended nothing of the outer one";
  EXPECT_TRUE(outer.commit());
  EXPECT_EQ(playerScore(), 444);
}

// Many rows in one statement: the rows named get their values, no other row is written, and the
// statement's helper function is gone afterwards.
TEST(RankUpdateBatch, ManyRowsAtOnceWriteTheRowsNamedOnly) {
  const int before = sqlite3_total_changes(rankFile());
  RankUpdateBatch step;
  ASSERT_TRUE(step.setColumnOfRows("PVPValue", {{kPlayer, 70}, {3, 90}}));
  EXPECT_EQ(sqlite3_total_changes(rankFile()) - before, 2);
  EXPECT_TRUE(step.commit());
  EXPECT_EQ(ratingOf(kPlayer), 70);
  EXPECT_EQ(ratingOf(3), 90);
  EXPECT_EQ(ratingOf(2), 0);
  sqlite3_stmt* statement = nullptr;
  EXPECT_NE(
      sqlite3_prepare_v2(rankFile(), "SELECT rank_update_batch_value(1)", -1, &statement, nullptr),
      SQLITE_OK);
  sqlite3_finalize(statement);
}

TEST(RankUpdateBatch, ManyRowsWithAMissingOneKeepNothing) {
  testing_support::expectErrorLog("was not written");
  RankUpdateBatch step;
  EXPECT_FALSE(step.setColumnOfRows("PVPValue", {{kPlayer, 70}, {kMissingRow, 1}}));
  EXPECT_FALSE(step.commit());
  EXPECT_EQ(ratingOf(kPlayer), 0);
}

}  // namespace
