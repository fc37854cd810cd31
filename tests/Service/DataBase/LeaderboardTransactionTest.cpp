// The leaderboard's transaction scope: kept on commit, rolled back without it, and joined when
// a transaction already runs on the file.
#include "Service/DataBase/LeaderboardTransaction.h"

#include <gtest/gtest.h>

#include <string>

#include "Service/DataBase/DataBaseService.h"

namespace {

// A failed assertion here leaves just this helper, so the calling test goes on to its own checks.
// The name goes in as the bound value ?1.
void setPlayerName(const std::string& name) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("UPDATE Rank SET name = ?1 WHERE id = 1",
                                                      {name}, false, true));
}

// Run inside an open scope this would also count uncommitted rows, so the tests call it after the
// scope has ended or committed.
int rowsNamed(const std::string& name) {
  return DataBaseService::getInstance()->findByAggregate("SELECT count(*) FROM Rank WHERE name = ?",
                                                         {name}, false, true);
}

TEST(LeaderboardTransaction, KeepsItsStatementsOnlyWhenCommitted) {
  {
    LeaderboardTransaction transaction;
    ASSERT_TRUE(transaction.isOpen());
    setPlayerName("dropped");
  }
  EXPECT_EQ(rowsNamed("dropped"), 0) << "left without commit: rolled back";

  LeaderboardTransaction transaction;
  setPlayerName("kept");
  EXPECT_TRUE(transaction.commit());
  EXPECT_FALSE(transaction.isOpen());
  EXPECT_EQ(rowsNamed("kept"), 1);
}

TEST(LeaderboardTransaction, AScopeInsideAnotherJoinsIt) {
  LeaderboardTransaction outer;
  {
    LeaderboardTransaction inner;
    EXPECT_FALSE(inner.isOpen());
    setPlayerName("inner");
    // The joined scope answers true although it was not open. Its update becomes lasting with the
    // outer commit, which is why the row is counted after that one.
    EXPECT_TRUE(inner.commit());
  }
  EXPECT_TRUE(outer.isOpen()) << "the inner scope ended nothing";
  EXPECT_TRUE(outer.commit());
  EXPECT_EQ(rowsNamed("inner"), 1);
}

}  // namespace
