/*
 * Runs the built dbbuild program as a separate process and checks its exit code, its error text
 * and the files it leaves in the writable folder: the database, the fingerprint record and the
 * table list. The output path goes first among the arguments and the SQL files follow in the order
 * they are to run. Results are read back through a plain SQLite connection. The tests share one
 * folder and reuse names such as out.db.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Service/DataBase/DataBaseFingerprint.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace {

std::string path(const std::string& name) {
  return testing_support::writableDir() + name;
}

void writeFile(const std::string& name, const std::string& text) {
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before the tool starts.
  std::ofstream(path(name), std::ios::binary | std::ios::trunc) << text;
}

std::string readFile(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& name) {
  return std::ifstream(path(name)).good();
}

struct ToolRun {
  int exitCode = -1;
  std::string errors;
};

// Runs the built dbbuild with the arguments (no shell), collecting its standard error.
ToolRun runDbBuild(const std::vector<std::string>& arguments) {
  // Every run uses the same error file, so its text is copied into the result before another run
  // can replace it.
  const std::string errorFile = path("dbbuild.err");
  std::vector<std::string> words = {GRIMWARDEN_DBBUILD_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  ToolRun run;
  run.exitCode = testing_support::runProgram(words, errorFile);
  run.errors = readFile(errorFile);
  return run;
}

// Answers the first column of the first row, or "" when the statement does not compile or gives no
// row. The read-only open keeps a missing database from being created by the check itself.
std::string query(const std::string& name, const char* sql) {
  sqlite3* db = nullptr;
  std::string answer;
  sqlite3_open_v2(path(name).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return answer;
}

TEST(DbBuildTest, RunsTheFilesInTheOrderGivenIntoANewDatabase) {
  writeFile("a.sql", "-- schema\nCREATE TABLE \"T\" (\"x\" INTEGER);\n");
  writeFile("b.sql", "INSERT INTO T VALUES (1);\n\n-- two rows\nINSERT INTO T VALUES (2);\n");

  ToolRun run = runDbBuild({path("out.db"), path("a.sql"), path("b.sql")});

  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(query("out.db", "SELECT group_concat(x) FROM T"), "1,2");
  EXPECT_EQ(query("out.db", "PRAGMA application_id"), std::to_string(0x4757444E));
  EXPECT_FALSE(exists("out.db.part"));
  EXPECT_TRUE(DataBaseFingerprint::matchesRecord(path("out.db")));
  EXPECT_FALSE(exists("out.db.fingerprint.part"));
  EXPECT_EQ(readFile(path("out.db.tables")), "T\n");

  // The other order cannot work: the rows come before their table.
  EXPECT_EQ(runDbBuild({path("reversed.db"), path("b.sql"), path("a.sql")}).exitCode, 1);
}

TEST(DbBuildTest, NoSqlFilesGiveAnEmptyButRealDatabase) {
  ToolRun run = runDbBuild({path("empty.db")});

  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(query("empty.db", "PRAGMA application_id"), std::to_string(0x4757444E));
  EXPECT_EQ(query("empty.db", "SELECT count(*) FROM sqlite_master"), "0");
}

TEST(DbBuildTest, FailuresStopTheBuildAndLeaveNoDatabase) {
  writeFile("good.sql", "CREATE TABLE T (x);\n");
  writeFile("bad.sql", "INSERT INTO T VALUES (1);\n\nINSERT INTO Missing VALUES (2);\n");
  struct Case {
    const char* name;
    std::vector<std::string> files;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"failing statement",
       {path("good.sql"), path("bad.sql")},
       1,
       path("bad.sql") + ":3: no such table: Missing"},
      {"unreadable file",
       {path("good.sql"), path("absent.sql")},
       1,
       "cannot read " + path("absent.sql")},
  };
  for (const Case& failure : cases) {
    // Earlier outputs are planted before each case, so their absence afterwards shows that the
    // failed build removed them, not merely that it wrote none.
    writeFile("out.db", "an earlier build");
    writeFile("out.db.fingerprint", "the earlier build's record");
    writeFile("out.db.tables", "Earlier\n");
    std::vector<std::string> arguments = {path("out.db")};
    arguments.insert(arguments.end(), failure.files.begin(), failure.files.end());

    ToolRun run = runDbBuild(arguments);

    EXPECT_EQ(run.exitCode, failure.exitCode) << failure.name;
    EXPECT_NE(run.errors.find(failure.message), std::string::npos)
        << failure.name << ": " << run.errors;
    EXPECT_FALSE(exists("out.db")) << failure.name;
    EXPECT_FALSE(exists("out.db.part")) << failure.name;
    EXPECT_FALSE(exists("out.db.fingerprint")) << failure.name;
    EXPECT_FALSE(exists("out.db.tables")) << failure.name;
  }
  // Without even an output path the exit code is 2, distinct from the 1 of a build that fails.
  EXPECT_EQ(runDbBuild({}).exitCode, 2);
}

}  // namespace
