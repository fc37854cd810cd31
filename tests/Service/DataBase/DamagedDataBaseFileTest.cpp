// Start-up over damaged database files: what the opening does with each damage, and what a
// grant made afterwards reaches. Each case runs in its own process (one test each), so every
// case starts from the files an earlier launch left, before anything opened them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "ChildProcess.h"
#include "Dao/GoodsDao.h"
#include "DataBaseTestFiles.h"
#include "FileDamage.h"
#include "Model/Data/NavicatDictionary.h"
#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::exists;
using test_files::packaged;
using test_files::readBytes;
using test_files::writable;
using test_files::writeBytes;

const char* const kSave = "Grimwarden.db";
const char* const kFiles[] = {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"};
// The gold held by each save file, so that a case can tell which one is in place.
constexpr int kSaveGold = 5000;
constexpr int kBackupGold = 7000;
constexpr int kPackageGold = 1000;
constexpr int kGrantedGold = 100;

std::string backupPath() {
  return writable(std::string(kSave) + ".backup");
}

// Runs SQL on a file that the game does not have open.
void runOnFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

void writeSaveWithGold(const std::string& path, int gold) {
  writeBytes(path, readBytes(packaged(kSave)));
  runOnFile(path, "UPDATE NavicatDictionary SET value = '" + std::to_string(gold) +
                      "' WHERE key = 'money'");
}

// The three files as an earlier launch left them, and the backup of an unfinished migration.
void layOutAnEarlierLaunch(bool withBackup) {
  for (const char* file : kFiles) writeBytes(writable(file), readBytes(packaged(file)));
  writeSaveWithGold(writable(kSave), kSaveGold);
  if (withBackup)
    writeSaveWithGold(backupPath(), kBackupGold);
}

void cutShort(const std::string& path, off_t bytes) {
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  ASSERT_EQ(::truncate(path.c_str(), info.st_size - bytes), 0);
}

std::string storedGold() {
  return test_records::queryValue("NavicatDictionary",
                                  "SELECT value FROM NavicatDictionary WHERE key = 'money'");
}

// A grant as the database layer sees it: one row written at once.
bool writeAGrantRow() {
  auto* row = new NavicatDictionary();
  row->autorelease();
  row->setKey("granted");
  row->setValue("1");
  return DataBaseService::getInstance()->saveByAutoIncrement(row, true);
}

enum class Damage { kReadOnlyFile, kImmutableFile, kFolderWithoutJournal, kEmptyFile, kCutShort };
enum class StartUp { kRestoresTheBackup, kInstallsThePackage, kOpensTheSaveFile, kStops };

struct Case {
  const char* name;
  Damage damage;
  bool withBackup;
  StartUp startUp;
  const char* reason;  // part of the failure text when the start-up stops
};

void PrintTo(const Case& damaged, std::ostream* out) {
  *out << damaged.name;
}

const Case kCases[] = {
    {"ReadOnlyFile", Damage::kReadOnlyFile, false, StartUp::kStops, "it is read-only"},
    // The copy of the backup replaces the folder entry, which a read-only file does not stop.
    {"ReadOnlyFileWithBackup", Damage::kReadOnlyFile, true, StartUp::kRestoresTheBackup, ""},
    {"ImmutableFile", Damage::kImmutableFile, false, StartUp::kStops, "it is read-only"},
    // Nothing may replace an immutable file, not even its backup.
    {"ImmutableFileWithBackup", Damage::kImmutableFile, true, StartUp::kStops, "it is read-only"},
    {"FolderWithoutJournal", Damage::kFolderWithoutJournal, false, StartUp::kStops,
     "it cannot be written"},
    // The backup cannot be copied into a folder that takes no new file.
    {"FolderWithoutJournalWithBackup", Damage::kFolderWithoutJournal, true, StartUp::kStops,
     "it cannot be written"},
    {"EmptyFile", Damage::kEmptyFile, false, StartUp::kInstallsThePackage, ""},
    {"EmptyFileWithBackup", Damage::kEmptyFile, true, StartUp::kRestoresTheBackup, ""},
    {"CutShort", Damage::kCutShort, false, StartUp::kStops, "it is cut short"},
    {"CutShortWithBackup", Damage::kCutShort, true, StartUp::kRestoresTheBackup, ""},
};

class DamagedSaveFileTest : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override {
    file_damage::setImmutable(writable(kSave), false);
    ::chmod(testing_support::writableDir().c_str(), 0700);
  }
};

TEST_P(DamagedSaveFileTest, StartUpAndAGrantDoWhatTheDamageAllows) {
  const Case& damaged = GetParam();
  layOutAnEarlierLaunch(damaged.withBackup);
  // Root writes past file permissions; held to them, it meets the damage a player would.
  file_damage::PermissionsHold permissions;
  if (!permissions.holds())
    GTEST_SKIP() << "running as root without the right to give up overriding file permissions";
  switch (damaged.damage) {
    case Damage::kReadOnlyFile:
      ASSERT_EQ(::chmod(writable(kSave).c_str(), 0444), 0);
      break;
    case Damage::kImmutableFile:
      if (!file_damage::setImmutable(writable(kSave), true))
        GTEST_SKIP() << "the immutable flag (chattr +i) cannot be set here: "
                     << std::strerror(errno);
      break;
    case Damage::kFolderWithoutJournal:
      ASSERT_EQ(::chmod(testing_support::writableDir().c_str(), 0555), 0);
      break;
    case Damage::kEmptyFile:
      writeBytes(writable(kSave), "");
      break;
    case Damage::kCutShort:
      cutShort(writable(kSave), 1000);
      break;
  }
  const std::string saveBefore = readBytes(writable(kSave));
  const std::string backupBefore = readBytes(backupPath());
  if (damaged.startUp == StartUp::kStops) {
    // The opening's line, then every read and write that the grant asks of closed files.
    testing_support::expectErrorLog(damaged.reason);
    testing_support::expectErrorLog("");
  }

  DataBaseService* db = DataBaseService::getInstance();
  const bool grantRowWritten = writeAGrantRow();
  const std::map<int, int> credited =
      GoodsDao::getInstance()->addGoods(GoodsDao::kGold, kGrantedGold, false);

  if (damaged.startUp == StartUp::kStops) {
    EXPECT_FALSE(db->isUsable());
    EXPECT_NE(db->getOpenFailure().find(writable(kSave)), std::string::npos)
        << db->getOpenFailure();
    EXPECT_NE(db->getOpenFailure().find(damaged.reason), std::string::npos) << db->getOpenFailure();
    EXPECT_FALSE(grantRowWritten) << "a write that cannot happen is answered false";
    EXPECT_TRUE(credited.empty()) << "gold that was not written is not reported as credited";
    EXPECT_EQ(readBytes(writable(kSave)), saveBefore) << "the damaged file is never overwritten";
    EXPECT_TRUE(exists(writable(kSave)));
    EXPECT_EQ(readBytes(backupPath()), backupBefore) << "the backup is kept";
    return;
  }
  ASSERT_TRUE(db->isUsable()) << db->getOpenFailure();
  EXPECT_TRUE(db->commit());
  EXPECT_TRUE(grantRowWritten);
  EXPECT_EQ(credited, (std::map<int, int>{{GoodsDao::kGold, kGrantedGold}}));
  const int startGold = damaged.startUp == StartUp::kRestoresTheBackup ? kBackupGold : kPackageGold;
  EXPECT_EQ(storedGold(), std::to_string(startGold + kGrantedGold));
  EXPECT_EQ(
      test_records::queryValue("NavicatDictionary",
                               "SELECT count(*) FROM NavicatDictionary WHERE key = 'granted'"),
      "1");
  EXPECT_FALSE(exists(backupPath()));
}

INSTANTIATE_TEST_SUITE_P(FiveDamages, DamagedSaveFileTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// The other checks, on each of the three files.
struct FileCase {
  const char* name;
  const char* file;
  void (*damage)(const std::string& path);
  const char* reason;  // "" when the start-up goes on with the packaged file
};

void PrintTo(const FileCase& damaged, std::ostream* out) {
  *out << damaged.name;
}

void makeEmpty(const std::string& path) {
  writeBytes(path, "");
}
void dropATable(const std::string& path) {
  runOnFile(path, "DROP TABLE Wingman");
}
// Page 3 claims more cells than a page can hold.
void breakAPage(const std::string& path) {
  std::string bytes = readBytes(path);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  bytes[2 * 4096 + 3] = '\xff';
  bytes[2 * 4096 + 4] = '\xff';
  writeBytes(path, bytes);
}
void cutAPageShort(const std::string& path) {
  cutShort(path, 1000);
}

const FileCase kFileCases[] = {
    {"EmptyConfigurationFile", "Grimwarden_info.db", makeEmpty, ""},
    {"EmptyLeaderboardFile", "RankList.db", makeEmpty, ""},
    {"SaveFileWithoutATable", "Grimwarden.db", dropATable, "it lacks the tables Wingman"},
    {"ConfigurationFileWithABrokenPage", "Grimwarden_info.db", breakAPage,
     "it fails the integrity check"},
    {"LeaderboardFileCutShort", "RankList.db", cutAPageShort, "it is cut short"},
};

class DamagedDataBaseFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(DamagedDataBaseFileTest, IsInstalledAgainWhenEmptyAndOtherwiseStopsTheStartUntouched) {
  const FileCase& damaged = GetParam();
  layOutAnEarlierLaunch(false);
  damaged.damage(writable(damaged.file));
  const std::string before = readBytes(writable(damaged.file));
  const bool stops = *damaged.reason != '\0';
  if (stops)
    testing_support::expectErrorLog(damaged.reason);

  DataBaseService* db = DataBaseService::getInstance();

  if (!stops) {
    EXPECT_TRUE(db->isUsable()) << db->getOpenFailure();
    EXPECT_TRUE(test_files::holdsPackagedContent(damaged.file));
    EXPECT_EQ(storedGold(), std::to_string(kSaveGold));
    return;
  }
  EXPECT_FALSE(db->isUsable());
  EXPECT_NE(db->getOpenFailure().find(writable(damaged.file) + ": " + damaged.reason),
            std::string::npos)
      << db->getOpenFailure();
  EXPECT_EQ(readBytes(writable(damaged.file)), before);
}

INSTANTIATE_TEST_SUITE_P(Checks, DamagedDataBaseFileTest, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           return std::string(info.param.name);
                         });

// A backup is restored only when it is a usable database; one that is not is kept.
struct BackupCase {
  const char* name;
  void (*damageSave)(const std::string& path);  // null: the save file is whole
  const char* reason;                           // "" when the start-up goes on with the save
};

void PrintTo(const BackupCase& damaged, std::ostream* out) {
  *out << damaged.name;
}

const BackupCase kBackupCases[] = {
    {"WholeSaveFile", nullptr, ""},
    {"SaveFileCutShort", cutAPageShort, "it is cut short"},
    // An empty save file beside a backup is not a fresh install: the backup says there was more.
    {"EmptySaveFile", makeEmpty, "the file is empty"},
};

class UnusableBackupTest : public ::testing::TestWithParam<BackupCase> {};

TEST_P(UnusableBackupTest, IsNeverRestoredAndKept) {
  const BackupCase& damaged = GetParam();
  layOutAnEarlierLaunch(false);
  writeBytes(backupPath(), readBytes(packaged(kSave)).substr(0, 4096));
  if (damaged.damageSave)
    damaged.damageSave(writable(kSave));
  const std::string saveBefore = readBytes(writable(kSave));
  const std::string backupBefore = readBytes(backupPath());
  testing_support::expectErrorLog("the backup " + backupPath() + " is not restored: it ");
  const bool stops = *damaged.reason != '\0';
  if (stops)
    testing_support::expectErrorLog(damaged.reason);

  DataBaseService* db = DataBaseService::getInstance();

  EXPECT_EQ(readBytes(backupPath()), backupBefore);
  if (stops) {
    EXPECT_FALSE(db->isUsable());
    EXPECT_NE(db->getOpenFailure().find(damaged.reason), std::string::npos);
    EXPECT_EQ(readBytes(writable(kSave)), saveBefore);
  } else {
    EXPECT_TRUE(db->isUsable()) << db->getOpenFailure();
    EXPECT_EQ(storedGold(), std::to_string(kSaveGold));
  }
}

INSTANTIATE_TEST_SUITE_P(BesideTheSaveFile, UnusableBackupTest, ::testing::ValuesIn(kBackupCases),
                         [](const ::testing::TestParamInfo<BackupCase>& info) {
                           return std::string(info.param.name);
                         });

// An index whose entry points at the wrong row: the pages are sound, so SQLite's quick check
// passes the file, and only the whole check, which compares the index with its table, finds it.
// The save file is checked whole when its last session did not close it.
const char* const kWholeCheckNote = "was not closed cleanly: its integrity is checked whole";

std::string marker() {
  return writable(std::string(kSave) + ".open");
}

// The save file gets an index on the dictionary's keys, and the last byte of the index's page
// (the row id of the entry stored last on it) is flipped.
void indexTheSaveAndDamageTheIndex() {
  const std::string save = writable(kSave);
  runOnFile(save, "CREATE INDEX NavicatDictionaryByKey ON NavicatDictionary (key)");
  const int rootPage =
      std::stoi(test_files::queryFile(save,
                                      "SELECT rootpage FROM sqlite_master WHERE type = "
                                      "'index' AND name = 'NavicatDictionaryByKey'"));
  const int pageSize = std::stoi(test_files::queryFile(save, "PRAGMA page_size"));
  std::string bytes = readBytes(save);
  const size_t lastByteOfThePage = static_cast<size_t>(rootPage) * pageSize - 1;
  ASSERT_LT(lastByteOfThePage, bytes.size());
  bytes[lastByteOfThePage] ^= 1;
  writeBytes(save, bytes);
}

// An earlier launch in a process of its own: it opens the files and either closes them as the
// app's end does or ends without closing anything, as a process that is killed.
void launchEarlier(bool closesCleanly) {
  const child_process::Ending ending = child_process::run([closesCleanly] {
    if (!DataBaseService::getInstance()->isUsable())
      return 1;
    if (closesCleanly)
      DataBaseService::closeAtExit();
    return 0;
  });
  ASSERT_TRUE(ending.exitedWith(0)) << ending.status;
}

struct IndexCase {
  const char* name;
  bool closedCleanly;
  bool withBackup;
  StartUp startUp;
};

void PrintTo(const IndexCase& damaged, std::ostream* out) {
  *out << damaged.name;
}

const IndexCase kIndexCases[] = {
    {"UncleanCloseWithBackup", false, true, StartUp::kRestoresTheBackup},
    {"UncleanCloseWithoutBackup", false, false, StartUp::kStops},
    // A clean start keeps the quick check, which passes the file.
    {"CleanClose", true, false, StartUp::kOpensTheSaveFile},
};

class DamagedIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(DamagedIndexTest, IsFoundByTheWholeCheckAfterAnUncleanClose) {
  const IndexCase& damaged = GetParam();
  layOutAnEarlierLaunch(false);
  launchEarlier(damaged.closedCleanly);
  ASSERT_EQ(exists(marker()), !damaged.closedCleanly);
  indexTheSaveAndDamageTheIndex();
  ASSERT_EQ(test_files::queryFile(writable(kSave), "PRAGMA quick_check"), "ok");
  ASSERT_NE(test_files::queryFile(writable(kSave), "PRAGMA integrity_check"), "ok");
  if (damaged.withBackup)
    writeSaveWithGold(backupPath(), kBackupGold);
  const std::string saveBefore = readBytes(writable(kSave));
  const bool stops = damaged.startUp == StartUp::kStops;
  if (stops)
    testing_support::expectErrorLog("it fails the integrity check");
  testing_support::LogCapture log;

  DataBaseService* db = DataBaseService::getInstance();

  EXPECT_EQ(log.contains(kWholeCheckNote), !damaged.closedCleanly);
  if (stops) {
    EXPECT_FALSE(db->isUsable());
    EXPECT_NE(db->getOpenFailure().find(writable(kSave) + ": it fails the integrity check: row "),
              std::string::npos)
        << db->getOpenFailure();
    EXPECT_EQ(readBytes(writable(kSave)), saveBefore) << "the damaged file is never overwritten";
    EXPECT_TRUE(exists(marker())) << "the next start checks the file whole again";
    return;
  }
  ASSERT_TRUE(db->isUsable()) << db->getOpenFailure();
  const bool restored = damaged.startUp == StartUp::kRestoresTheBackup;
  EXPECT_EQ(storedGold(), std::to_string(restored ? kBackupGold : kSaveGold));
  EXPECT_FALSE(exists(backupPath()));
  EXPECT_TRUE(exists(marker())) << "the save file is open for writing";
}

INSTANTIATE_TEST_SUITE_P(InTheSaveFile, DamagedIndexTest, ::testing::ValuesIn(kIndexCases),
                         [](const ::testing::TestParamInfo<IndexCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
