// The database files' write-ahead log: files run with it whether installed now or by an older
// install, a commit that only the log holds survives a crash of the app and the checks at the
// next start, and a backup taken while the log holds commits restores every one of them.
#include "Service/DataBase/WriteAheadLog.h"

#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "DataBaseTestFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::exists;
using test_files::packaged;
using test_files::readBytes;
using test_files::writable;

constexpr const char* kSave = "Grimwarden.db";
const char* const kFiles[] = {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"};

std::string journalModeOf(DataBaseService* db, const char* file) {
  sqlite3* connection = std::string(file) == "Grimwarden.db" ? db->getConnet(false)
                        : std::string(file) == "RankList.db" ? db->getConnet("Rank")
                                                             : db->getConnet(true);
  return testing_support::queryFirstText(connection, "PRAGMA journal_mode").text;
}

// Enough rows that the save file must grow by many pages to hold them.
bool writeRowsThatGrowTheFile(DataBaseService* db) {
  return db->execSql("CREATE TABLE Grown (note TEXT)", false, false, false) &&
         db->execSql("INSERT INTO Grown (note) VALUES (?1)", {std::string(200000, 'g')}, false,
                     false);
}

std::string grownRows(DataBaseService* db) {
  return testing_support::queryFirstText(db->getConnet(false),
                                         "SELECT count(*) || ',' || length(note) FROM Grown")
      .text;
}

TEST(WriteAheadLogTest, EveryFileRunsWithTheLogWhetherInstalledNowOrByAnOlderInstall) {
  struct Case {
    const char* name;
    bool olderInstall;  // the files lie in the writable folder as packaged, rollback journal
  };
  for (const Case& start : {Case{"installed now", false}, Case{"older install", true}}) {
    child_process::Ending ending = child_process::run([&start] {
      if (start.olderInstall) {
        for (const char* file : kFiles)
          test_files::writeBytes(writable(file), readBytes(packaged(file)));
      }
      DataBaseService* db = DataBaseService::getInstance();
      int faults = db->isUsable() ? 0 : 1;
      for (const char* file : kFiles) {
        faults += journalModeOf(db, file) == "wal" ? 0 : 1;
        faults += test_files::holdsPackagedContent(file) ? 0 : 1;
        // The install's switch leaves nothing of the partial copy behind.
        for (const char* side : {".part", ".part-journal", ".part-wal", ".part-shm", "-shm"})
          faults += exists(writable(std::string(file) + side)) ? 1 : 0;
      }
      return faults;
    });
    EXPECT_TRUE(ending.exitedWith(0)) << start.name << ": status " << ending.status;
  }
}

// A switched copy is a file in WAL mode that SQLite reads as it read the packaged one; a file
// without a database header of a known version is left as it is, with a warning.
TEST(WriteAheadLogTest, ACopyIsSwitchedInItsHeaderAndAFileThatIsNoDatabaseIsLeftAlone) {
  const std::string packagedBytes = readBytes(packaged(kSave));
  test_files::writeBytes(writable("switched.db"), packagedBytes);
  ASSERT_TRUE(WriteAheadLog::switchCopy(writable("switched.db")));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(writable("switched.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  EXPECT_EQ(testing_support::queryFirstText(db, "PRAGMA journal_mode").text, "wal");
  EXPECT_EQ(testing_support::queryFirstText(db, "PRAGMA quick_check").text, "ok");
  EXPECT_NE(testing_support::queryFirstText(db, "SELECT count(*) FROM sqlite_master").text, "0");
  sqlite3_close(db);

  std::string unknownVersion = packagedBytes.substr(0, 4096);
  unknownVersion[18] = 3;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"a text file", "not a database, only some text that is long enough"},
      {"a file shorter than the header", "SQLite format 3"},
      {"an unknown format version", unknownVersion},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    test_files::writeBytes(writable("other.db"), c.bytes);
    EXPECT_FALSE(WriteAheadLog::switchCopy(writable("other.db"))) << c.name;
    EXPECT_EQ(readBytes(writable("other.db")), c.bytes) << c.name;
    EXPECT_TRUE(log.contains("cannot take the write-ahead log")) << c.name;
  }
  testing_support::LogCapture log;
  EXPECT_FALSE(WriteAheadLog::switchCopy(writable("absent.db")));
  EXPECT_FALSE(exists(writable("absent.db")));
}

// The app ends without closing the save file: the rows are only in the log, whose pages reach
// past the end of the file. The next start checks the file whole with those pages in it.
TEST(WriteAheadLogTest, ACommitOnlyTheLogHoldsSurvivesACrashOfTheApp) {
  child_process::Ending crash = child_process::run([] {
    DataBaseService* db = DataBaseService::getInstance();
    return db->isUsable() && writeRowsThatGrowTheFile(db) ? 0 : 1;  // no close: a crash
  });
  ASSERT_TRUE(crash.exitedWith(0)) << crash.status;
  ASSERT_FALSE(WriteAheadLog::holdsNoPages(writable(kSave)));
  testing_support::LogCapture log;

  DataBaseService* db = DataBaseService::getInstance();

  ASSERT_TRUE(db->isUsable()) << db->getOpenFailure();
  EXPECT_TRUE(log.contains("was not closed cleanly: its integrity is checked whole"));
  EXPECT_EQ(grownRows(db), "1,200000");
}

TEST(WriteAheadLogTest, ABackupTakenWhileTheLogHoldsCommitsRestoresThemAll) {
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(writeRowsThatGrowTheFile(db));
  ASSERT_FALSE(WriteAheadLog::holdsNoPages(writable(kSave)));

  ASSERT_TRUE(db->backupFile(kSave));
  ASSERT_TRUE(db->execSql("DROP TABLE Grown", false, false, false));
  ASSERT_TRUE(db->closeData());
  ASSERT_TRUE(db->recoverFile(kSave));
  ASSERT_TRUE(db->initDataBase());

  EXPECT_EQ(grownRows(db), "1,200000");
  for (const char* side : {".backup", ".backup-wal", ".backup-shm", ".backup-journal"})
    EXPECT_FALSE(exists(writable(std::string(kSave) + side))) << side;
}

}  // namespace
