// The generated opponents: replayed by the seed, unique names that survive SQL quoting, powers
// that fall from the top of the ladder to its bottom, and text that loads into the table.
#include "ladderbuild/LadderGenerator.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

namespace {

using ladderbuild::LadderGenerator;
using ladderbuild::LadderRow;

// Each call starts a new generator from the seed, so no state carries over between the results
// compared.
std::vector<LadderRow> generate(uint32_t seed, int count) {
  LadderGenerator generator(seed);
  return generator.rows(count);
}

TEST(LadderGenerator, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers) {
  // Rows are compared through their SQL text, which covers whatever toSql writes of them in a
  // single comparison.
  const std::string first = LadderGenerator::toSql(generate(7, 500));
  EXPECT_EQ(LadderGenerator::toSql(generate(7, 500)), first);
  EXPECT_NE(LadderGenerator::toSql(generate(8, 500)), first);
  EXPECT_TRUE(generate(7, 0).empty());
}

TEST(LadderGenerator, RowsHaveIdsFromTwoUniqueNamesAndValuesInTheirRanges) {
  const std::vector<LadderRow> rows = generate(20171201, 3000);
  ASSERT_EQ(rows.size(), 3000u);
  std::set<int> ids;
  std::set<std::string> names;
  int apostrophes = 0;
  for (const LadderRow& row : rows) {
    ids.insert(row.id);
    names.insert(row.name);
    // Counts the names that hold an apostrophe, the character that ends a string literal in SQL
    // unless it is doubled.
    apostrophes += row.name.find('\'') != std::string::npos ? 1 : 0;
    EXPECT_GE(row.flagPath, 1);
    EXPECT_LE(row.flagPath, LadderGenerator::kFlagCount);
    EXPECT_GE(row.vipLevel, 0);
    EXPECT_LE(row.vipLevel, LadderGenerator::kMaxVipLevel);
    // The bounds leave 4 percent below the bottom score and above the top one. The product is
    // taken before the integer division; 96 / 100 on its own would be 0.
    EXPECT_GE(row.score, LadderGenerator::kBottomScore * 96 / 100);
    EXPECT_LE(row.score, LadderGenerator::kTopScore * 104 / 100);
  }
  EXPECT_EQ(*ids.begin(), 2);
  EXPECT_EQ(*ids.rbegin(), 3001);
  // With 3000 distinct ids, the lowest 2 and the highest 3001, the ids run without a gap or a
  // repeat.
  EXPECT_EQ(ids.size(), rows.size());
  EXPECT_EQ(names.size(), rows.size());
  EXPECT_GT(apostrophes, 0) << "some names carry an apostrophe";
}

TEST(LadderGenerator, TheSqlLoadsEveryRowWithItsNameIntact) {
  const std::vector<LadderRow> rows = generate(3, 400);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE \"Rank\" (id INTEGER PRIMARY KEY, name TEXT, flagPath INTEGER, score INTEGER,"
      " vipLevel INTEGER, endlessScore INTEGER, endlessOldScore INTEGER, endlessNum INTEGER,"
      " PVPOldRank INTEGER, PVPValue INTEGER, skinId INTEGER, worldBossValue INTEGER,"
      " worldBossScore INTEGER);" +
      LadderGenerator::toSql(rows);
  // sqlite3_exec runs the statements one after another and stops at the first error, so one OK
  // covers the table and all the inserts.
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  for (const LadderRow& row : rows) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name, score FROM Rank WHERE id = ?", -1, &statement,
                                 nullptr),
              SQLITE_OK);
    sqlite3_bind_int(statement, 1, row.id);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW) << row.id;
    // The right side is a std::string, so the characters are compared and not the pointers. The
    // column's text is valid only until the statement is stepped again or finalized, so the check
    // comes before that.
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), row.name);
    EXPECT_EQ(sqlite3_column_int(statement, 1), row.score);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
}

TEST(LadderGenerator, AboutHalfTheLadderIsFarBelowItsTop) {
  const std::vector<LadderRow> rows = generate(11, 10000);
  int weak = 0;
  // Counts the rows whose score is under a tenth of the top score. Of 10000 rows, 4001 to 5999 may
  // be that weak, so the share must lie between about 40 and 60 percent.
  for (const LadderRow& row : rows) weak += row.score < LadderGenerator::kTopScore / 10 ? 1 : 0;
  EXPECT_GT(weak, 4000) << "a new player starts in the lower half, not at the very bottom";
  EXPECT_LT(weak, 6000);
}

}  // namespace
