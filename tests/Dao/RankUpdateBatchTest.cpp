// One step of leaderboard writes: kept on commit, rolled back without it or when one of its
// writes failed, and part of a step already open when made inside it.
#include "Dao/RankUpdateBatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "support/SqliteQuery.h"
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

std::string pvpIndexStatement() {
  return testing_support::queryFirstText(
             rankFile(), "SELECT sql FROM sqlite_master WHERE name = 'Rank_PVPValue'")
      .text;
}

// Every row of the ladder with the rating 10 x its id, plus a row that does not exist when asked.
RankUpdateBatch::RowValues ratingsOfEveryRow(bool withAMissingRow) {
  RankUpdateBatch::RowValues values;
  SqlStatement ids(rankFile(), "SELECT id FROM Rank");
  while (ids.nextRow()) {
    const int id = sqlite3_column_int(ids.handle(), 0);
    values[id] = 10 * id;
  }
  if (withAMissingRow)
    values[kMissingRow] = 1;
  return values;
}

// With most rows named the column's index is made again after the statement: it is there as the
// file stored it, it matches the table, and a step that fails puts the old one back.
TEST(RankUpdateBatch, ManyRowsKeepTheColumnsIndexWhole) {
  const std::string stored = pvpIndexStatement();
  ASSERT_FALSE(stored.empty());
  struct Case {
    const char* name;
    RankUpdateBatch::RowValues values;
    bool kept;
  };
  const Case cases[] = {
      {"a few rows", {{kPlayer, 70}, {3, 90}}, true},
      {"every row", ratingsOfEveryRow(false), true},
      {"every row and a missing one", ratingsOfEveryRow(true), false},
  };
  testing_support::expectErrorLog("was not written");
  for (const Case& step : cases) {
    const int topBefore = testing_support::queryFirstText(
                              rankFile(), "SELECT max(PVPValue) FROM Rank INDEXED BY Rank_PVPValue")
                                  .text.empty()
                              ? -1
                              : 0;
    RankUpdateBatch batch;
    EXPECT_EQ(batch.setColumnOfRows("PVPValue", step.values), step.kept) << step.name;
    EXPECT_EQ(batch.commit(), step.kept) << step.name;

    EXPECT_EQ(pvpIndexStatement(), stored) << step.name;
    EXPECT_EQ(testing_support::queryFirstText(rankFile(), "PRAGMA integrity_check").text, "ok")
        << step.name;
    static_cast<void>(topBefore);
  }
  const std::string top =
      testing_support::queryFirstText(
          rankFile(), "SELECT id FROM Rank INDEXED BY Rank_PVPValue ORDER BY PVPValue DESC LIMIT 1")
          .text;
  EXPECT_EQ(top, testing_support::queryFirstText(rankFile(), "SELECT max(id) FROM Rank").text);
}

// Writes run with the column's indexes made anew: on success the index is back as stored and
// matches the table; writes that fail leave the step failed and the old index and rows in place.
TEST(RankUpdateBatch, WritesRunWithTheIndexesMadeAnewLeaveThemWhole) {
  const auto scoreIndex = [] {
    return testing_support::queryFirstText(
               rankFile(), "SELECT sql FROM sqlite_master WHERE name = 'Rank_score'")
        .text;
  };
  const auto scoreSum = [] {
    return testing_support::queryFirstText(rankFile(), "SELECT sum(score) FROM Rank").text;
  };
  const std::string stored = scoreIndex();
  ASSERT_FALSE(stored.empty());
  struct Case {
    const char* name;
    bool writesSucceed;
  };
  for (const Case& step : {Case{"writes that succeed", true}, Case{"writes that fail", false}}) {
    const std::string sumBefore = scoreSum();
    RankUpdateBatch batch;
    const bool ran = batch.runWithIndexesMadeAnew("score", [&step] {
      return sqlite3_exec(rankFile(), "UPDATE Rank SET score = score + 1", nullptr, nullptr,
                          nullptr) == SQLITE_OK &&
             step.writesSucceed;
    });
    EXPECT_EQ(ran, step.writesSucceed) << step.name;
    EXPECT_EQ(batch.commit(), step.writesSucceed) << step.name;

    EXPECT_EQ(scoreIndex(), stored) << step.name;
    EXPECT_EQ(testing_support::queryFirstText(rankFile(), "PRAGMA integrity_check").text, "ok")
        << step.name;
    EXPECT_EQ(scoreSum() != sumBefore, step.writesSucceed) << step.name;
  }
}

TEST(RankUpdateBatch, ManyRowsWithAMissingOneKeepNothing) {
  testing_support::expectErrorLog("was not written");
  RankUpdateBatch step;
  EXPECT_FALSE(step.setColumnOfRows("PVPValue", {{kPlayer, 70}, {kMissingRow, 1}}));
  EXPECT_FALSE(step.commit());
  EXPECT_EQ(ratingOf(kPlayer), 0);
}

}  // namespace
