// A database file is never replaced while its connection stays open. A connection that still
// has a statement refuses to close; the restore of a backup and the copy of the packaged
// configuration file then leave the file as it is and answer false.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataBaseTestFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::queryFile;
using test_files::writable;

struct BusyCase {
  const char* name;
  const char* file;
  bool info;
  // The replacement asked for while the connection is busy.
  std::function<bool(DataBaseService&)> replace;
};

const BusyCase kCases[] = {
    {"restore of the save's backup", "Grimwarden.db", false,
     [](DataBaseService& db) { return db.recoverFile(DataBaseService::kSaveFile); }},
    {"copy of the packaged configuration", "Grimwarden_info.db", true,
     [](DataBaseService& db) { return db.copyInfoDataBase(); }},
};

TEST(BusyConnectionTest, AFileWhoseConnectionCannotCloseIsNotReplaced) {
  for (const BusyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DataBaseService* db = DataBaseService::getInstance();
    ASSERT_NE(db, nullptr);
    // Only the save has a backup to restore.
    if (!c.info) {
      ASSERT_TRUE(db->backupFile(c.file));
    }
    ASSERT_TRUE(db->execSql("CREATE TABLE MadeLater (x)", false, c.info, false));
    testing_support::expectErrorLog(std::string("closing ") + c.file + " failed");
    {
      // Held unfinalized, the statement keeps its connection open.
      SqlStatement held(db->getConnet(c.info), "SELECT 1");
      ASSERT_TRUE(held.isValid());

      EXPECT_FALSE(c.replace(*db));
    }
    EXPECT_NE(db->getConnet(c.info), nullptr) << "the connection stays open";
    // Closed, the file shows what is on disk.
    DataBaseService::closeAtExit();
    EXPECT_EQ(
        queryFile(writable(c.file), "SELECT count(*) FROM sqlite_master WHERE name = 'MadeLater'"),
        "1")
        << "the file on disk is still the one the connection wrote";
    // Gone, the backup is not restored when the files open again.
    static_cast<void>(db->deleteBackupFile(c.file));
    ASSERT_TRUE(db->init());
    ASSERT_TRUE(db->execSql("DROP TABLE MadeLater", false, c.info, false));
  }
}

}  // namespace
