/*
 * Runs DataBaseService against real files in the writable folder: first start, damaged or missing
 * files, leftover backups, a process killed during the copy, and closing and reopening. The first
 * getInstance installs and opens the save, configuration and leaderboard files, and while the
 * service is unusable each further getInstance tries again. Many tests therefore prepare the files
 * before they first ask for the service. Failures must end in isUsable, getOpenFailure and return
 * values, never in a crash or a lost save.
 */
#include "Service/DataBase/DataBaseService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ChildProcess.h"
#include "Dao/DictionaryDao.h"
#include "DataBaseTestFiles.h"
#include "FileDamage.h"
#include "Service/DataBase/SaveReopenListener.h"
#include "Service/Game/PlayerService.h"
#include "TestRecords.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::exists;
using test_files::packaged;
using test_files::readBytes;
using test_files::writable;

const std::vector<std::string> kFiles = {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"};

// Brings the folder back to the state before a first start. The empty suffix stands for the
// database file itself, and files that are not there are simply passed over.
void removeWritableFiles() {
  for (const std::string& file : kFiles) {
    for (const char* suffix : {"", ".part", "-journal", ".backup"}) {
      std::remove(writable(file + suffix).c_str());
    }
  }
}

TEST(DataBaseStartTest, FirstStartCopiesAndOpensAllThreeFiles) {
  // The files must be absent at first, or the test would only show that existing ones are opened.
  for (const std::string& file : kFiles) ASSERT_FALSE(exists(writable(file))) << file;

  DataBaseService* db = DataBaseService::getInstance();

  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->isUsable());
  EXPECT_EQ(db->getOpenFailure(), "");
  for (const std::string& file : kFiles) {
    EXPECT_TRUE(test_files::holdsPackagedContent(file)) << file;
  }
  EXPECT_NE(db->getConnet("Rank"), nullptr);
  EXPECT_NE(db->getConnet(true), nullptr);
  EXPECT_NE(db->getConnet(false), nullptr);
}

TEST(DataBaseStartTest, RoutesEveryClassNameToItsFile) {
  DataBaseService* db = DataBaseService::getInstance();
  sqlite3* save = db->getConnet(false);
  sqlite3* info = db->getConnet(true);
  sqlite3* rank = db->getConnet("Rank");
  ASSERT_TRUE(save && info && rank);
  // The three connections must differ, or the table below could not tell one route from another.
  ASSERT_TRUE(save != info && info != rank && rank != save);

  struct Case {
    const char* className;
    sqlite3* expected;
  };
  // The leaderboard takes only the exact name "Rank", so "Ranks" and "RankList" go to the save
  // file. A name with "Info" anywhere in it goes to the configuration file, which is why
  // "RankInfo" lands there. Case counts, and every other name here, even the empty one, falls to
  // the save file.
  const Case cases[] = {
      {"Rank", rank},   {"RankInfo", info}, {"GunInfo", info}, {"Info", info},
      {"XInfoY", info}, {"rank", save},     {"Ranks", save},   {"RankList", save},
      {"Player", save}, {"DataBase", save}, {"info", save},    {"", save},
  };
  for (const Case& routed : cases) {
    EXPECT_EQ(db->getConnet(routed.className), routed.expected) << routed.className;
    EXPECT_EQ(DataBaseService::isInfo(routed.className), routed.expected == info)
        << routed.className;
  }
}

TEST(DataBaseStartTest, FileThatIsNotADatabaseIsReportedOnceAndCallersDoNotCrash) {
  testing_support::expectErrorLog("shibai");
  testing_support::expectErrorLog("no open database for");
  testing_support::expectErrorLog("is not open");
  test_files::writeBytes(writable("Grimwarden_info.db"), std::string(4096, 'x'));
  testing_support::LogCapture log;

  DataBaseService* db = DataBaseService::getInstance();
  // The service is not usable, so both calls try to open the files again, yet they must return the
  // same object and must not repeat the report.
  EXPECT_EQ(DataBaseService::getInstance(), db);
  EXPECT_EQ(DataBaseService::getInstance(), db);

  ASSERT_NE(db, nullptr);
  EXPECT_FALSE(db->isUsable());
  EXPECT_NE(db->getOpenFailure().find(writable("Grimwarden_info.db")), std::string::npos);
  EXPECT_NE(db->getOpenFailure().find("not a database"), std::string::npos);
  // Counts the lines of all three attempts together; one line means that the retries stayed
  // silent.
  int reports = 0;
  for (const std::string& line : log.lines()) {
    if (line.find("not a database") != std::string::npos)
      ++reports;
  }
  EXPECT_EQ(reports, 1);

  // Callers that go on anyway get answers, not crashes.
  EXPECT_EQ(db->findUniqueByProperty("TestItemInfo", "id", 1, nullptr, true), nullptr);
  EXPECT_TRUE(db->findAll("TestItemInfo").empty());
  TestItemInfo item;
  EXPECT_FALSE(db->saveOrUpdate(&item, true, true));
  EXPECT_EQ(db->getConnet("Rank"), nullptr);  // opening stopped at the first failure
}

TEST(DataBaseStartTest, RetriesWhileUnusableNeverCloseAConnectionThatIsReading) {
  testing_support::expectErrorLog("file is not a database");
  testing_support::expectErrorLog("no open database for");
  // The configuration file is broken, so every getInstance tries to open the files again;
  // the save file is open and a read on it loads a nested record through getInstance while
  // its own statement is still running.
  test_files::writeBytes(writable("Grimwarden_info.db"), std::string(4096, 'x'));
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_FALSE(db->isUsable());
  // Kept to compare at the end: a retry that reopened the save file would put another connection
  // in its place.
  sqlite3* save = db->getConnet(false);
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(
      db->execSql("CREATE TABLE TestSave (id INTEGER PRIMARY KEY, count INTEGER, note TEXT);"
                  "CREATE TABLE TestSaveOwner (id INTEGER PRIMARY KEY, save_id INTEGER);"
                  "INSERT INTO TestSave VALUES (4, 44, 'four');"
                  "INSERT INTO TestSaveOwner VALUES (1, 4), (2, 4)",
                  false, false, false));

  // Reading an owner loads its save record through a second query while the owner's row is still
  // being read. Both owners refer to save 4, so the nested values must be "four" and 44, once for
  // a single record and once inside a list.
  auto* owner = static_cast<TestSaveOwner*>(
      db->findUniqueByProperty("TestSaveOwner", "id", 1, nullptr, false));
  ModelArray owners = db->findAll("TestSaveOwner");

  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->getSave()->note, "four");
  ASSERT_EQ(owners.size(), 2);
  EXPECT_EQ(static_cast<TestSaveOwner*>(owners.at(1))->getSave()->count.getValue(), 44);
  EXPECT_EQ(db->getConnet(false), save);  // the same connection, never closed under the read
}

TEST(DataBaseStartTest, UnopenableSaveFileStopsNothingButTheStart) {
  testing_support::expectErrorLog("shibai");
  testing_support::expectErrorLog("no open database for");
  testing_support::expectErrorLog("is not open");
  test_files::writeBytes(writable("Grimwarden.db"), "not a database at all");

  DataBaseService* db = DataBaseService::getInstance();

  EXPECT_FALSE(db->isUsable());
  EXPECT_NE(db->getOpenFailure().find("Grimwarden.db"), std::string::npos);
  EXPECT_FALSE(db->checkVersion());
  db->upDateVersion();  // nothing to do, and no endless loop
  TestSave save;
  EXPECT_FALSE(db->saveOrUpdate(&save, true, true));
  // The unreadable file keeps its bytes: it is not replaced by the packaged one, which would
  // destroy whatever the player's file still holds.
  EXPECT_EQ(readBytes(writable("Grimwarden.db")), "not a database at all");
}

TEST(DataBaseStartTest, MissingPackagedFileLeavesNoFileAndALaterStartOpens) {
  testing_support::expectErrorLog("is not in the search paths");
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::vector<std::string> searchPaths = files->getSearchPaths();
  // Points the search at a folder without the packaged files, so the installation has nothing to
  // copy.
  files->setSearchPaths({testing_support::writableDir() + "empty-package/"});

  DataBaseService* db = DataBaseService::getInstance();

  EXPECT_FALSE(db->isUsable());
  EXPECT_NE(db->getOpenFailure().find("Grimwarden.db"), std::string::npos);
  EXPECT_FALSE(exists(writable("Grimwarden.db")));
  EXPECT_FALSE(exists(writable("Grimwarden.db.part")));

  files->setSearchPaths(searchPaths);
  // With the paths back, the next getInstance repeats the start and succeeds. The same object must
  // then also have dropped its old failure text.
  EXPECT_TRUE(DataBaseService::getInstance()->isUsable());
  EXPECT_EQ(db->getOpenFailure(), "");
}

TEST(DataBaseStartTest, EmptyPackagedFileIsNeverInstalledAndTheReasonIsKept) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  ASSERT_TRUE(files->createDirectory(writable("package")));
  test_files::writeBytes(writable("package/Grimwarden.db"), "");
  // The folder with the empty file is searched first. The error names that file, so the first
  // match decides and a later folder is not tried in its place.
  files->setSearchPaths({writable("package/"), "Resources/"});
  testing_support::expectErrorLog("is not installed: the file is empty");

  DataBaseService* db = DataBaseService::getInstance();

  EXPECT_FALSE(db->isUsable());
  EXPECT_EQ(db->getOpenFailure(), "the packaged " + writable("package/Grimwarden.db") +
                                      " is not installed: the file is empty");
  EXPECT_FALSE(exists(writable("Grimwarden.db")));
}

TEST(DataBaseStartTest, BackupLeftBesideTheSaveFileIsRestoredBeforeOpening) {
  // A save file in the state before an interrupted migration, kept as the backup, and the
  // half-migrated file with its journal beside it.
  test_files::writeBytes(writable("Grimwarden.db.backup"), readBytes(packaged("Grimwarden.db")));
  {
    // This start finds a backup and must put it back and delete it. The table added afterwards
    // stands for a half-done migration, and closing the connection lets the files be changed from
    // outside.
    DataBaseService* db = DataBaseService::getInstance();
    ASSERT_TRUE(db->isUsable());
    EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
    ASSERT_TRUE(db->execSql("CREATE TABLE HalfMigrated (x)", false, false, false));
    ASSERT_TRUE(db->closeData());
  }
  test_files::writeBytes(writable("Grimwarden.db.backup"), readBytes(packaged("Grimwarden.db")));
  test_files::writeBytes(writable("Grimwarden.db-journal"), "a journal of the half-migrated file");

  // init repeats the start on the existing object, this time with a backup and a stale journal
  // present. The journal must go with the old file, or SQLite could apply it to the restored one.
  ASSERT_TRUE(DataBaseService::getInstance()->init());

  EXPECT_TRUE(test_files::holdsPackagedContent("Grimwarden.db"));
  EXPECT_FALSE(exists(writable("Grimwarden.db.backup")));
  // The stale journal is gone (the journal SQLite keeps in its place holds none of it).
  EXPECT_EQ(readBytes(writable("Grimwarden.db-journal")).find("half-migrated"), std::string::npos);
  EXPECT_FALSE(test_records::tableExists("HalfMigrated", false));
}

TEST(DataBaseStartTest, RetryWhileTheSaveFileIsOpenLeavesABackupInProgressAlone) {
  testing_support::expectErrorLog("file is not a database");
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->backupFile("Grimwarden.db"));  // as a migration step does first
  // Made after the backup, so this table exists only in the live file and would vanish if the
  // retry restored the backup.
  ASSERT_TRUE(db->execSql("CREATE TABLE AfterBackup (x)", false, false, false));
  test_files::writeBytes(writable("Grimwarden_info.db"), std::string(4096, 'x'));
  // Breaks only the configuration connection, which makes the service unusable while the save file
  // stays open. A backup beside an open save belongs to a running step and not to an interrupted
  // one.
  ASSERT_FALSE(db->initInfoDataBase());

  // Not usable: asking for it tries to open the files again.
  static_cast<void>(DataBaseService::getInstance());

  EXPECT_TRUE(exists(writable("Grimwarden.db.backup")));
  EXPECT_TRUE(test_records::tableExists("AfterBackup", false));
}

// A backup that stays would be restored at the next start over everything saved since, so a
// deletion that fails is an error; a backup that is not there is nothing to delete.
TEST(DataBaseStartTest, ABackupThatCannotBeDeletedIsAnError) {
  DataBaseService* db = DataBaseService::getInstance();
  // False alone does not tell a failure from a missing backup; the difference lies in the error
  // log, which is expected only further down.
  EXPECT_FALSE(db->deleteBackupFile("Grimwarden.db")) << "no backup: nothing deleted, no error";
  ASSERT_TRUE(db->backupFile("Grimwarden.db"));
  file_damage::PermissionsHold permissions;
  // A process that overrides file permissions could delete the backup anyway, so the test is
  // skipped when that right cannot be given up.
  if (!permissions.holds())
    GTEST_SKIP() << "running as root without the right to give up overriding file permissions";
  const std::string folder = testing_support::writableDir();
  // Deleting a file needs write permission on its folder, not on the file, so the folder is made
  // read-only.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  testing_support::expectErrorLog("cannot be deleted: Permission denied");
  EXPECT_FALSE(db->deleteBackupFile("Grimwarden.db"));
  // The permission comes back before the last checks, because the final deletion needs it and
  // later work in this folder would fail too.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_TRUE(exists(writable("Grimwarden.db.backup")));
  EXPECT_TRUE(db->deleteBackupFile("Grimwarden.db"));
}

TEST(DataBaseStartTest, RecoverFileWithoutBackupChangesNothing) {
  DataBaseService* db = DataBaseService::getInstance();
  // The table shows that the live file was left alone: a recovery that went ahead without a backup
  // would lose it.
  ASSERT_TRUE(db->execSql("CREATE TABLE Kept (x)", false, false, false));

  EXPECT_FALSE(db->recoverFile("Grimwarden.db"));
  EXPECT_TRUE(test_records::tableExists("Kept", false));
}

TEST(DataBaseStartTest, ChildKilledDuringTheFirstRunCopyLeavesNoBrokenFile) {
  struct Case {
    const char* cutIn;
    rlim_t fileSizeLimit;
  };
  const rlim_t saveSize = readBytes(packaged("Grimwarden.db")).size();
  // The limit applies to each file by itself. The configuration file must exceed the save file by
  // more than 8192 bytes, or the second case would let both copies finish.
  ASSERT_GT(readBytes(packaged("Grimwarden_info.db")).size(), saveSize + 8192);
  // Half the save size cuts the copy of the save file. The save size plus 8192 lets that copy pass
  // and cuts the larger configuration file.
  const Case cases[] = {{"the save file", saveSize / 2},
                        {"the configuration file", saveSize + 8192}};

  for (const Case& cut : cases) {
    // Each round must be a true first start, without files left by the round before.
    removeWritableFiles();
    child_process::Ending ending = child_process::run([&cut] {
      // Here the signal is not ignored, unlike in a test of a failing write: the child dies in the
      // middle of a write and gets no chance to clean up.
      child_process::limitFileSize(cut.fileSizeLimit, true);
      // Made only for the start-up it runs.
      static_cast<void>(DataBaseService::getInstance());
      return 0;
    });
    ASSERT_TRUE(ending.killedBy(SIGXFSZ)) << cut.cutIn;

    // Whatever the child left in place is whole.
    for (const std::string& file : kFiles) {
      if (exists(writable(file))) {
        EXPECT_TRUE(test_files::holdsPackagedContent(file)) << cut.cutIn << " " << file;
      }
    }
    // Both limits lie below the size of the configuration file, so a file under its final name
    // could only be a partial one.
    EXPECT_FALSE(exists(writable("Grimwarden_info.db"))) << cut.cutIn;
  }
  // The parent starts on what the last killed child left behind and must complete the installation
  // from there.
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->isUsable()) << db->getOpenFailure();
  for (const std::string& file : kFiles) {
    EXPECT_TRUE(test_files::holdsPackagedContent(file)) << file;
  }
}

TEST(DataBaseStartTest, CopyInfoDataBaseReplacesTheConfigurationFileAndReopensIt) {
  DataBaseService* db = DataBaseService::getInstance();
  // A change made only in the local file, whose disappearance shows that the file was replaced and
  // not just reopened.
  ASSERT_TRUE(db->execSql("CREATE TABLE LocalChange (x)", false, true, false));

  EXPECT_TRUE(db->copyInfoDataBase());

  EXPECT_TRUE(test_files::holdsPackagedContent("Grimwarden_info.db"));
  ASSERT_NE(db->getConnet(true), nullptr);
  EXPECT_FALSE(test_records::tableExists("LocalChange", true));
}

TEST(DataBaseStartTest, ReopeningAConnectionThatCannotCloseKeepsItOpenAndWorking) {
  testing_support::expectErrorLog("closing Grimwarden.db failed");
  DataBaseService* db = DataBaseService::getInstance();
  sqlite3* save = db->getConnet(false);
  sqlite3_stmt* running = nullptr;
  // SQLite refuses to close a connection while a prepared statement on it is not finalized. This
  // one is enough to make closing fail, even though it is never stepped.
  ASSERT_EQ(sqlite3_prepare_v2(save, "SELECT 1", -1, &running, nullptr), SQLITE_OK);

  EXPECT_FALSE(db->initDataBase());
  EXPECT_FALSE(db->closeData());

  // After the failed close the service must keep the old connection. Dropping it would leave the
  // save file open with nobody able to use or close it.
  EXPECT_EQ(db->getConnet(false), save);
  EXPECT_TRUE(db->execSql("CREATE TABLE StillWritable (x)", false, false, false));
  // Finalizing removes the only obstacle, so the next reopening succeeds and still finds the table
  // written in between.
  sqlite3_finalize(running);
  EXPECT_TRUE(db->initDataBase());
  EXPECT_TRUE(test_records::tableExists("StillWritable", false));
}

TEST(DataBaseStartTest, CloseDataAndOpenDataReopenTheSaveFile) {
  testing_support::expectErrorLog("Grimwarden.db is not open");
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->execSql("CREATE TABLE Survives (x)", false, false, false));

  EXPECT_TRUE(db->closeData());
  EXPECT_EQ(db->getConnet(false), nullptr);
  EXPECT_TRUE(db->closeData());  // nothing open: still fine
  // With the save file closed, a statement is refused with false and an error line; it does not
  // open the file again on its own.
  EXPECT_FALSE(db->execSql("SELECT 1", false, false, false));

  EXPECT_TRUE(db->openData());
  EXPECT_TRUE(test_records::tableExists("Survives", false));
}

TEST(DataBaseStartTest, OpenDataHasThePlayerServiceReadThePlayersStateAgain) {
  PlayerService* player = PlayerService::getInstance();
  // Writes the saved amount directly, past the player service, which goes on holding the old
  // number. The assertion below makes sure the two really differ before the file is reopened.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(player->getMoney() + 555, "money", true));
  const int saved = DictionaryDao::getInstance()->findIntValue("money");
  ASSERT_NE(player->getMoney(), saved);
  DataBaseService* db = DataBaseService::getInstance();

  ASSERT_TRUE(db->closeData());
  ASSERT_TRUE(db->openData());

  // The only step in between is closing and opening the file, so the new amount must have come
  // from the player service reading the save again.
  EXPECT_EQ(player->getMoney(), saved);
}

// A program without the game services' listener (no AppDelegate::registerLayerSeams) opens
// the save again all the same; nothing reads it again.
TEST(DataBaseStartTest, WithoutAListenerOpenDataOpensTheSaveAndNothingIsReadAgain) {
  PlayerService* player = PlayerService::getInstance();
  const int held = player->getMoney();
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(held + 555, "money", true));
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->closeData());
  // Null takes the listener away; from here until it is registered again, opening the save
  // notifies nobody.
  SaveReopenListener::registerPresenter(nullptr);

  const bool opened = db->openData();

  // Registered again before the checks, so the missing listener does not outlast the one call
  // under test. The result of openData was kept in a variable for that reason.
  AppDelegate::registerLayerSeams();
  EXPECT_TRUE(opened);
  // The service keeps its old amount while the file holds 555 more, so the save was opened but not
  // read into the service.
  EXPECT_EQ(player->getMoney(), held);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("money"), held + 555);
}

// The marker beside the save file says that its last session did not close it; every clean
// close takes it away, and a close that fails leaves it.
TEST(DataBaseStartTest, TheSaveFileIsMarkedOpenExactlyWhileItsConnectionIsOpen) {
  const std::string marker = writable("Grimwarden.db.open");
  testing_support::expectErrorLog("closing Grimwarden.db failed");
  // Called before the service exists, this must neither open a file nor leave a marker.
  DataBaseService::closeAtExit();
  EXPECT_FALSE(exists(marker)) << "nothing opened before the first getInstance";
  DataBaseService* db = DataBaseService::getInstance();
  EXPECT_TRUE(exists(marker));

  ASSERT_TRUE(db->closeData());
  EXPECT_FALSE(exists(marker));
  ASSERT_TRUE(db->openData());
  EXPECT_TRUE(exists(marker));

  sqlite3_stmt* running = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db->getConnet(false), "SELECT 1", -1, &running, nullptr), SQLITE_OK);
  // The unfinished statement makes the close fail. Taking the marker away here would declare a
  // clean end while the connection is still open.
  EXPECT_FALSE(db->closeData());
  EXPECT_TRUE(exists(marker)) << "the connection is still open";
  sqlite3_finalize(running);

  // Unlike closeData, this closes the other files too, so the configuration connection is gone as
  // well.
  DataBaseService::closeAtExit();
  EXPECT_FALSE(exists(marker));
  EXPECT_FALSE(db->isUsable()) << "every file is closed";
  EXPECT_EQ(db->getConnet(true), nullptr);
}

}  // namespace
