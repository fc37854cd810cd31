// The save records generated from their table descriptions against the packaged save and
// leaderboard files: every class is registered under its table's name, its columns and
// properties match, ids are assigned by AUTOINCREMENT, and the described fresh values and
// nested registrations hold.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/PackagedTables.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerReady.h"
#include "Model/Data/Rank.h"
#include "Model/Data/Wingman.h"
#include "Model/Net/Mail.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// One packaged database file and the tables whose records are checked against it. The lists are
// written by hand, so a table that is in the file but not named here goes unchecked.
struct SaveFile {
  const char* file;
  std::vector<std::string> tables;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<SaveFile>& saveFiles() {
  static const std::vector<SaveFile> files = {
      {"Grimwarden.db", {"DataBase",           "Guide",          "Item",
                         "MonthCard",          "Mail",           "NavicatDictionary",
                         "PVPRecord",          "Player",         "PlayerAchievement",
                         "PlayerActive",       "PlayerCross",    "PlayerDownloadRes",
                         "PlayerLoginRewords", "PlayerMarket",   "PlayerOnLine",
                         "PlayerPay",          "PlayerProps",    "PlayerReady",
                         "PlayerReturnTask",   "PlayerRoulette", "PlayerTask",
                         "PlayerTreasure",     "PlayerWeapons",  "Shop",
                         "SynchronousData",    "TryonWeapon",    "UserSkin",
                         "VipDekaronCount",    "Wingman"}},
      {"RankList.db", {"Rank"}},
  };
  return files;
}

class SaveTablesTest : public ::testing::Test {
 protected:
  // The tests never release the records they get by name. Emptying the pool after each test keeps
  // autoreleased objects from piling up into the next one.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Reads the CREATE TABLE text that SQLite stores in its schema table. An unknown table yields no
  // row and so an empty string, in which a search for any keyword fails.
  static std::string createStatement(sqlite3* db, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                       &statement, nullptr);
    // Parameters count from 1, and SQLITE_TRANSIENT makes SQLite take its own copy of the name.
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::string sql;
    // The column text belongs to the statement and is gone once it is finalized, so it is copied
    // into the string first.
    if (sqlite3_step(statement) == SQLITE_ROW)
      sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return sql;
  }
};

TEST_F(SaveTablesTest, EveryRecordHasItsTableWithMatchingColumnsAndAssignedIds) {
  for (const SaveFile& file : saveFiles()) {
    sqlite3* db = config_test::openPackaged(file.file);
    ASSERT_NE(db, nullptr) << file.file;
    for (const std::string& table : file.tables) {
      // Adds the table's name to every failure in this pass, since one test covers all the tables.
      SCOPED_TRACE(table);
      auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(table);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->getClassName(), table);
      config_test::expectColumnsMatchProperties(db, record, {});
      // The keyword is searched for in the table's own definition; npos means the ids are not
      // declared AUTOINCREMENT.
      EXPECT_NE(createStatement(db, table).find("AUTOINCREMENT"), std::string::npos);
    }
    sqlite3_close(db);
  }
}

TEST_F(SaveTablesTest, DescribedFreshValuesAndRegistrationsHold) {
  Player player;
  EXPECT_EQ(player.getMoney(), 1000);
  EXPECT_EQ(player.getMedal(), 1000);
  EXPECT_EQ(player.getGrenade(), 0);
  EXPECT_EQ(player.getPropertyType("weaponId1"), DataType::INT) << "a column without accessors";
  EXPECT_EQ(player.getPropertyType("weaponId2"), DataType::INT);

  PlayerReady ready;
  EXPECT_EQ(ready.getPropertyType("readyinfoId"), DataType::INT);
  // Fatal on null, because the next line dereferences the condition.
  ASSERT_NE(ready.getCondition("readyInfo"), nullptr);
  EXPECT_EQ(ready.getCondition("readyInfo")->getGeneric(), "ReadyInfo");
  Wingman wingman;
  EXPECT_EQ(wingman.getCondition("wingmanInfo")->getGeneric(), "WingmanInfo");
  ASSERT_NE(wingman.getWingmanInfo(), nullptr);
  EXPECT_EQ(wingman.getWingmanInfo()->getClassName(), "WingmanInfo");

  Rank entry;
  // Having no column leaves the member without a property type, yet its setter and getter must
  // still work, as the value 3 shows.
  EXPECT_EQ(entry.getPropertyType("rank"), DataType::UNKNOWN) << "a member without a column";
  entry.setRank(3);
  EXPECT_EQ(entry.getRank(), 3);
  Mail mail;
  EXPECT_EQ(mail.getClassName(), "Mail");
}

}  // namespace
