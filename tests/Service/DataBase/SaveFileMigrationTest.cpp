/*
 * Checks how the save file is brought from an older version to the current one, and how it is
 * rebuilt from the package. The version is kept in row 1 of the DataBase table; checkVersion()
 * tells whether a step is due, and upDateVersion() runs the scripts and raises the number. Tests
 * place scripts and a version first, run the migration, then inspect tables, log and backup file.
 * Some kill a child process in mid-step and let the parent's first use of the service do the
 * recovery, so the parent must not open the database before that.
 */
#include "Service/DataBase/SaveFileMigration.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DataBaseTestFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::exists;
using test_files::writable;

// The split knows nothing of SQL quoting: 'x;y' is cut into two pieces, so a script must not have
// a semicolon inside a literal. Pieces of nothing but white space are dropped, while the others
// keep their spaces and line breaks.
TEST(SaveFileMigrationSplitTest, CutsAtEverySemicolonAndSkipsEmptyPieces) {
  struct Case {
    const char* script;
    std::vector<std::string> statements;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a;b", {"a", "b"}},
      {"a;;b;", {"a", "b"}},
      {";;\n; \t;", {}},
      {" a ;\nb\n", {" a ", "\nb\n"}},
      {"INSERT INTO t VALUES ('x;y')", {"INSERT INTO t VALUES ('x", "y')"}},
  };
  for (const Case& split : cases) {
    EXPECT_EQ(SaveFileMigration::splitStatements(split.script), split.statements) << split.script;
  }
}

// Migration scripts come from the writable folder's "Resources/", found before the package's.
class SaveFileMigrationTest : public ::testing::Test {
 protected:
  // The directory has to exist before writeScript() can put a file into it.
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(writable("Resources/updateDB")));
    files->setSearchPaths({writable("Resources/"), "Resources/"});
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The number in the name is the version a step starts from: version0.sql takes a save file from
  // 0 to 1.
  static void writeScript(int version, const std::string& text) {
    test_files::writeBytes(
        writable("Resources/updateDB/version" + std::to_string(version) + ".sql"), text);
  }
  // Sets row 1 in the file before anything has read it.
  static void setStoredVersion(int version) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "UPDATE DataBase SET version = " + std::to_string(version) + " WHERE id = 1", false, false,
        false));
  }
  static std::string storedVersion() {
    return test_records::queryValue("DataBase", "SELECT version FROM DataBase WHERE id = 1");
  }
  static int countLinesStartingWith(const testing_support::LogCapture& log,
                                    const std::string& start) {
    int count = 0;
    // rfind() with position 0 can match at the start of the line only, which makes it a prefix
    // test that doesn't search the rest.
    for (const std::string& line : log.lines()) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }
};

// The script yields four statements, as the empty piece and the final line break are dropped. The
// one on NoSuchTable fails and is skipped, the insert after it still runs, and the version rises
// all the same.
TEST_F(SaveFileMigrationTest, VersionZeroRunsItsScriptOnceSkippingBadStatementsAndEndsAtOne) {
  testing_support::expectErrorLog("no such table: NoSuchTable");
  writeScript(0,
              "CREATE TABLE Migrated (x);;INSERT INTO Migrated VALUES (1);\n"
              "INSERT INTO NoSuchTable VALUES (2);INSERT INTO Migrated VALUES (3);\n");
  DataBaseService* db = DataBaseService::getInstance();
  // Marks the configuration file, so that its replacement during the step can be seen by the table
  // being gone.
  ASSERT_TRUE(db->execSql("CREATE TABLE LocalConfig (x)", false, true, false));
  ASSERT_EQ(storedVersion(), "0");
  ASSERT_TRUE(db->checkVersion());
  testing_support::LogCapture log;

  db->upDateVersion();

  EXPECT_EQ(storedVersion(), "1");
  EXPECT_FALSE(db->checkVersion());
  EXPECT_EQ(test_records::rowCount("Migrated", false), 2);
  EXPECT_EQ(countLinesStartingWith(log, "engine: execSql: "), 3);
  EXPECT_TRUE(log.contains("no such table: NoSuchTable"));
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
  // Every step installs a fresh configuration file from the package.
  EXPECT_FALSE(test_records::tableExists("LocalConfig", true));

  // At version 1 nothing is due. Were the script run again, its two good inserts would raise the
  // count from 2 to 4.
  db->upDateVersion();
  EXPECT_EQ(test_records::rowCount("Migrated", false), 2);
}

// Unlike in the test above, nothing has changed the configuration file since it was installed, so
// the step leaves it alone. An unchanged inode shows that the file was not replaced, and the same
// connection pointer that it was not reopened.
TEST_F(SaveFileMigrationTest, ConfigurationFileInstalledInThisLaunchIsNotCopiedAgain) {
  writeScript(0, "CREATE TABLE FromZero (x)");
  DataBaseService* db = DataBaseService::getInstance();
  struct stat installed;
  ASSERT_EQ(::stat(writable("Grimwarden_info.db").c_str(), &installed), 0);
  sqlite3* info = db->getConnet(true);

  db->upDateVersion();

  struct stat after;
  ASSERT_EQ(::stat(writable("Grimwarden_info.db").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, installed.st_ino) << "the packaged file was copied in again";
  EXPECT_EQ(db->getConnet(true), info);
  EXPECT_TRUE(test_files::holdsPackagedContent("Grimwarden_info.db"));
  EXPECT_EQ(storedVersion(), "1");
}

// The record is queued while its table doesn't exist yet; the script creates the table. The row
// can therefore be written only if the queue is flushed after the script, within the same step.
TEST_F(SaveFileMigrationTest, QueuedRecordsAndTheVersionAreWrittenInOneTransaction) {
  writeScript(0, "CREATE TABLE TestSave (id INTEGER PRIMARY KEY, count INTEGER, note TEXT)");
  DataBaseService* db = DataBaseService::getInstance();
  auto* queued = new TestSave();
  queued->autorelease();
  queued->count = 9;
  ASSERT_TRUE(db->saveByAutoIncrement(queued, false));
  int commits = 0;
  // SQLite calls the hook for each commit on this connection. Returning 0 lets the commit go on;
  // any other value would turn it into a rollback.
  sqlite3_commit_hook(
      db->getConnet(false),
      [](void* count) {
        ++*static_cast<int*>(count);
        return 0;
      },
      &commits);

  db->upDateVersion();

  // The hook holds the address of a local variable, so it is removed before that variable goes out
  // of scope.
  sqlite3_commit_hook(db->getConnet(false), nullptr, nullptr);
  EXPECT_EQ(commits, 1) << "the script, the queue and the version in one transaction";
  EXPECT_EQ(storedVersion(), "1");
  EXPECT_EQ(test_records::queryValue("TestSave", "SELECT count FROM TestSave"), "9");
  EXPECT_EQ(db->getQueuedCount(), 0u);
}

// One call climbs from -2 over -1 and 0 to 1. No script is written for -2, and that step just
// raises the number instead of stopping the climb.
TEST_F(SaveFileMigrationTest, NegativeVersionClimbsThroughMissingScripts) {
  writeScript(-1, "CREATE TABLE FromMinusOne (x)");
  writeScript(0, "CREATE TABLE FromZero (x)");
  setStoredVersion(-2);
  DataBaseService* db = DataBaseService::getInstance();

  db->upDateVersion();

  EXPECT_EQ(storedVersion(), "1");
  EXPECT_TRUE(test_records::tableExists("FromMinusOne", false));
  EXPECT_TRUE(test_records::tableExists("FromZero", false));
}

// An UPDATE alone would match no row here, and checkVersion() would go on asking for a migration.
// The row has to be inserted: the table drops from three rows to two by the DELETE and is back at
// three afterwards.
TEST_F(SaveFileMigrationTest, MissingVersionRowIsWrittenAsRowOneSoStartUpNeverLoops) {
  writeScript(0, "CREATE TABLE FromZero (x)");
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->execSql("DELETE FROM DataBase WHERE id = 1", false, false, false));
  ASSERT_TRUE(db->checkVersion());

  db->upDateVersion();

  EXPECT_EQ(storedVersion(), "1");
  EXPECT_FALSE(db->checkVersion());
  EXPECT_EQ(test_records::rowCount("DataBase", false), 3);
}

// A missing table differs from a missing row: without the table no migration is due, and
// upDateVersion() leaves no backup behind.
TEST_F(SaveFileMigrationTest, SaveFileWithoutVersionTableHasNothingToMigrate) {
  testing_support::expectErrorLog("no such table: DataBase");
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->execSql("DROP TABLE DataBase", false, false, false));

  EXPECT_FALSE(db->checkVersion());
  db->upDateVersion();
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
}

// A script that outgrows the file size limit, so that the child running the step is killed in
// the middle of it.
class SaveFileMigrationKillTest : public SaveFileMigrationTest {
 protected:
  void SetUp() override {
    SaveFileMigrationTest::SetUp();
    // The limit lies 64 KiB above the size of the packaged configuration file, so a copy of that
    // file still fits. The script's blob is twice the limit and can't fit: for a 100 KiB package
    // the limit is 164 KiB and the blob 328 KiB.
    limit_ = test_files::readBytes(test_files::packaged("Grimwarden_info.db")).size() + 64 * 1024;
    writeScript(0, "CREATE TABLE Partial (x); INSERT INTO Partial VALUES (zeroblob(" +
                       std::to_string(limit_ * 2) + "))");
  }

  // Runs the migration in a child killed during the script, after the statement given (none
  // when empty) was committed on the save file.
  void migrateInKilledChild(const std::string& earlierStatement) {
    const size_t limit = limit_;
    child_process::Ending ending = child_process::run([limit, earlierStatement] {
      DataBaseService* db = DataBaseService::getInstance();
      if (!earlierStatement.empty() && !db->execSql(earlierStatement, false, false, false))
        return 1;
      // Set only after the earlier statement is committed, so that the kill hits the migration and
      // not the preparation.
      child_process::limitFileSize(limit, true);
      db->upDateVersion();
      return 0;
    });
    ASSERT_TRUE(ending.killedBy(SIGXFSZ));
  }

  // What the next start finds: the step undone, and a step that runs again.
  static void expectStepUndoneAndRunAgain() {
    // The first use of the service in this process opens the files and thereby recovers them, so
    // it has to come before the checks. A leftover backup is used up by then.
    DataBaseService* db = DataBaseService::getInstance();
    EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
    EXPECT_FALSE(test_records::tableExists("Partial", false));
    EXPECT_TRUE(db->checkVersion());
    // The old script could never finish in a child with the limit; this one replaces it to show
    // that the version is still 0 and the step runs to its end.
    writeScript(0, "CREATE TABLE Whole (x)");
    db->upDateVersion();
    EXPECT_EQ(storedVersion(), "1");
    EXPECT_TRUE(test_records::tableExists("Whole", false));
  }

  size_t limit_ = 0;
};

// The earlier statement makes the save file differ from the packaged one, so the step needs a real
// backup. The kill leaves that copy behind, with the table Earlier in it, and the next start
// restores from it.
TEST_F(SaveFileMigrationKillTest, WrittenSaveFileIsBackedUpAndRestoredAtTheNextStart) {
  migrateInKilledChild("CREATE TABLE Earlier (x)");
  ASSERT_TRUE(exists(writable("Grimwarden.db.backup")));
  EXPECT_EQ(test_files::queryFile(writable("Grimwarden.db.backup"),
                                  "SELECT count(*) FROM sqlite_master WHERE name = 'Earlier'"),
            "1");

  expectStepUndoneAndRunAgain();
  EXPECT_TRUE(test_records::tableExists("Earlier", false));
}

// The package is the backup of a save file that still holds it: the step is one transaction,
// and what SQLite's journal puts back is the packaged file.
TEST_F(SaveFileMigrationKillTest, PackagedSaveFileIsNotCopiedAndComesBackWhole) {
  // The empty text means that nothing is written to the save file before the step.
  migrateInKilledChild("");
  ASSERT_FALSE(exists(writable("Grimwarden.db.backup")));

  ASSERT_TRUE(DataBaseService::getInstance()->isUsable());
  EXPECT_TRUE(DataBaseService::getInstance()->saveHoldsPackagedFile());
  expectStepUndoneAndRunAgain();
}

// Inside a transaction of the caller's, a step is a savepoint of it: undone together with it.
TEST_F(SaveFileMigrationTest, StepInsideAnOpenTransactionIsUndoneWithIt) {
  writeScript(0, "CREATE TABLE Migrated (x)");
  DataBaseService* db = DataBaseService::getInstance();
  {
    // Never committed, so leaving the block undoes everything done inside it. Within the block the
    // new version is visible and checkVersion() returns false; after it the step is due again.
    SaveTransaction caller(db);
    ASSERT_TRUE(caller.isOpen());
    db->upDateVersion();
    EXPECT_FALSE(db->checkVersion());
    EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
  }
  EXPECT_TRUE(db->checkVersion());
  EXPECT_FALSE(test_records::tableExists("Migrated", false));
  EXPECT_TRUE(db->saveHoldsPackagedFile());
}

// A copy taken in the middle of a transaction may hold pages of writes not yet committed.
TEST_F(SaveFileMigrationTest, SaveFileIsNotBackedUpWhileATransactionIsOpenOnIt) {
  testing_support::expectErrorLog("is not backed up: a transaction is open on it");
  DataBaseService* db = DataBaseService::getInstance();
  SaveTransaction open(db);
  ASSERT_TRUE(db->execSql("CREATE TABLE Uncommitted (x)", false, false, false));

  EXPECT_FALSE(db->backupFile(DataBaseService::kSaveFile));
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
  // Once the transaction is closed the same call succeeds, so the refusal depended on the open
  // transaction alone.
  ASSERT_TRUE(open.commit());
  EXPECT_TRUE(db->backupFile(DataBaseService::kSaveFile));
}

// Uses no fixture, so no script is placed in the writable folder and the packaged one runs. The
// index it creates is looked up by name in the schema table.
TEST(SaveFileMigrationPackageTest, ShippedScriptIndexesTheSaveDictionary) {
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->checkVersion());

  db->upDateVersion();

  EXPECT_FALSE(db->checkVersion());
  EXPECT_EQ(
      test_records::queryValue(
          "DataBase", "SELECT count(*) FROM sqlite_master WHERE name = 'NavicatDictionary_key'"),
      "1");
}

// The rebuild starts from the packaged file, not from the current save: OldSave is lost, and the
// DataBase table has its three packaged rows again. The statements then run on that new file, and
// no backup remains after success.
TEST(SaveFileRebuildTest, RebuildReplacesTheSaveFileWithThePackagedOnePlusTheStatements) {
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->execSql("CREATE TABLE OldSave (x)", false, false, false));

  EXPECT_TRUE(db->recoveryDataBase({"CREATE TABLE Rebuilt (x)", "INSERT INTO Rebuilt VALUES (1)"}));

  EXPECT_FALSE(test_records::tableExists("OldSave", false));
  EXPECT_EQ(test_records::rowCount("Rebuilt", false), 1);
  EXPECT_EQ(test_records::rowCount("DataBase", false), 3);
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
}

// The queue is written after the statements, which create the TestSave table that the first record
// needs. The second record fails and stays queued, yet the rebuild still counts as done and
// returns true.
TEST(SaveFileRebuildTest, QueuedWriteThatFailsDoesNotUndoTheRebuildOrTheWritesThatSucceeded) {
  testing_support::expectErrorLog("no such table: TestParentInfo");
  DataBaseService* db = DataBaseService::getInstance();
  auto* written = new TestSave();
  written->autorelease();
  written->count = 5;
  TestParentInfo failing;  // no such table in the configuration file
  failing.id = 1;
  ASSERT_TRUE(db->saveByAutoIncrement(written, false));
  ASSERT_TRUE(db->saveOrUpdate(&failing, false, true));
  testing_support::expectErrorLog("queued records stay queued");

  EXPECT_TRUE(db->recoveryDataBase(
      {"CREATE TABLE TestSave (id INTEGER PRIMARY KEY AUTOINCREMENT, count INTEGER, note TEXT)"}));

  EXPECT_EQ(test_records::queryValue("TestSave", "SELECT count FROM TestSave"), "5");
  EXPECT_EQ(db->getQueuedCount(), 1u);
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
}

// A rebuild is all or nothing, unlike a migration script, where a failing statement is skipped.
// The second statement fails, so the table made by the first disappears, the old file returns with
// its row, and the service stays usable.
TEST(SaveFileRebuildTest, FailingStatementPutsTheOldSaveFileBack) {
  testing_support::expectErrorLog("INSERT INTO Nowhere VALUES (1) shibai");
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(
      db->execSql("CREATE TABLE OldSave (x); INSERT INTO OldSave VALUES (1)", false, false, false));
  testing_support::LogCapture log;

  EXPECT_FALSE(
      db->recoveryDataBase({"CREATE TABLE Rebuilt (x)", "INSERT INTO Nowhere VALUES (1)"}));

  EXPECT_TRUE(log.contains("execSql INSERT INTO Nowhere VALUES (1) shibai"));
  EXPECT_EQ(test_records::rowCount("OldSave", false), 1);
  EXPECT_FALSE(test_records::tableExists("Rebuilt", false));
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
  EXPECT_TRUE(db->isUsable());
}

}  // namespace
