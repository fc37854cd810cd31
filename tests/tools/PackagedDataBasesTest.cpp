// The package the build produces: three databases built from the SQL text of Resources/data,
// without that text, and with the migration scripts.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Service/DataBase/DataBaseCheck.h"
#include "Service/DataBase/DataBaseFingerprint.h"
#include "Service/DataBase/PackagedTableList.h"
#include "support/TestEnvironment.h"

namespace {

std::string packaged(const std::string& name) {
  return testing_support::packageDir() + "/Resources/" + name;
}

std::string query(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(packaged(file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

TEST(PackagedDataBasesTest, EachDatabaseIsBuiltWithItsTables) {
  struct Case {
    const char* file;
    const char* table;
  };
  const Case cases[] = {{"Grimwarden.db", "DataBase"},
                        {"Grimwarden.db", "NavicatDictionary"},
                        {"Grimwarden_info.db", "NavicatDictionaryInfo"},
                        {"RankList.db", "Rank"}};
  for (const Case& built : cases) {
    EXPECT_EQ(query(built.file, "PRAGMA application_id"), std::to_string(0x4757444E)) << built.file;
    const std::string sql =
        std::string("SELECT count(*) FROM sqlite_master WHERE name = '") + built.table + "'";
    EXPECT_EQ(query(built.file, sql.c_str()), "1") << built.file << " " << built.table;
  }
}

// The game installs a packaged file without checking it only when its bytes match the record:
// a record the build forgot, or one the game cannot read, would make every first start check.
TEST(PackagedDataBasesTest, EachDatabaseMatchesTheFingerprintRecordedBesideIt) {
  for (const char* file : {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"}) {
    EXPECT_TRUE(DataBaseFingerprint::matchesRecord(packaged(file))) << file;
  }
}

// The game checks every opened file for the tables listed beside its packaged file.
TEST(PackagedDataBasesTest, EachDatabaseListsItsOwnTablesBesideIt) {
  for (const char* file : {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"}) {
    std::vector<std::string> listed;
    ASSERT_TRUE(PackagedTableList::readFor(packaged(file), listed)) << file;
    EXPECT_EQ(listed, DataBaseCheck::tablesOf(packaged(file))) << file;
    EXPECT_FALSE(listed.empty()) << file;
  }
}

TEST(PackagedDataBasesTest, FreshSaveFileHoldsTheThreeVersionRowsBeforeAnyMigration) {
  EXPECT_EQ(query("Grimwarden.db",
                  "SELECT group_concat(id || ':' || version) FROM"
                  " (SELECT id, version FROM DataBase ORDER BY id)"),
            "0:0,1:0,2:0");
}

TEST(PackagedDataBasesTest, SqlSourcesStayOutAndMigrationScriptsGoIn) {
  EXPECT_FALSE(std::filesystem::exists(packaged("data")));
  EXPECT_TRUE(std::filesystem::exists(packaged("updateDB/version0.sql")));
}

}  // namespace
