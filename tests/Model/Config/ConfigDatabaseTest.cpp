// Every configuration record class through the database layer: a row of the packaged
// configuration database loads into its record and saves back unchanged, and an id without a
// row answers a fresh record with id -1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "Model/Base/ModelBase.h"
#include "Model/Config/ConfigTableNames.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using config_test::configurationTables;
using Row = std::map<std::string, std::string>;

// Walks the list of configuration tables through the database service and compares its results
// with rows read directly through SQLite. Reading the row outside the record layer keeps a fault
// in loading from hiding a matching fault in saving. The round trip takes the raw row, loads the
// record, saves it and takes the raw row again; the missing-row test instead checks the fresh
// values by property kind. Both need a usable service, which is asserted before each test.
class ConfigDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DataBaseService::getInstance()->isUsable()); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The row of the id, every column as its text ("NULL" for a NULL column), read straight
  // from the configuration connection.
  static Row rawRow(const std::string& table, int id) {
    Row row;
    sqlite3* db = DataBaseService::getInstance()->getConnet(true);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT * FROM \"" + table + "\" WHERE id = ?";
    // A failed prepare gives an empty row, the same as a missing id; the caller's check for an
    // empty row reports both.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      return row;
    sqlite3_bind_int(statement, 1, id);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // SQLite answers a null pointer for a NULL column. Mapping it to the text "NULL" keeps it
        // apart from an empty text, so a save that turned one into the other shows as a
        // difference.
        const unsigned char* text = sqlite3_column_text(statement, i);
        row[sqlite3_column_name(statement, i)] =
            text ? reinterpret_cast<const char*>(text) : "NULL";
      }
    }
    sqlite3_finalize(statement);
    return row;
  }

  // Takes the smallest id present, so the test needs no known id per table.
  static int firstId(const std::string& table) {
    const std::string sql = "SELECT min(id) FROM \"" + table + "\"";
    return DataBaseService::getInstance()->findByAggregate(sql, true, false);
  }
};

TEST_F(ConfigDatabaseTest, EveryRecordLoadsARowAndSavesItBackUnchanged) {
  DataBaseService* db = DataBaseService::getInstance();
  for (const std::string& table : configurationTables()) {
    SCOPED_TRACE(table);
    const int id = firstId(table);
    // Must be read before the save, since it is the reference for the comparison afterwards.
    const Row before = rawRow(table, id);
    ASSERT_FALSE(before.empty()) << "no row";
    ModelBase* record = db->findUniqueByProperty(table, "id", id, nullptr, true);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getClassName(), table);
    // A fresh record with id -1 also comes back non-null, so the id is what proves that the row
    // was found. Asserting it here stops the test before a wrong record is saved.
    ASSERT_EQ(record->getPropertyValue<IntEnc>("id").getValue(), id);
    EXPECT_TRUE(db->saveOrUpdate(record, true, true));
    EXPECT_EQ(rawRow(table, id), before);
  }
}

TEST_F(ConfigDatabaseTest, AnIdWithoutARowAnswersAFreshRecordWithIdMinusOne) {
  DataBaseService* db = DataBaseService::getInstance();
  for (const std::string& table : configurationTables()) {
    SCOPED_TRACE(table);
    // The id has to be absent from each table; a table that gained a row with it would fail here.
    ModelBase* record = db->findUniqueByProperty(table, "id", 987654321, nullptr, true);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getClassName(), table);
    EXPECT_EQ(record->getPropertyValue<IntEnc>("id").getValue(), -1);
    // Goes over the registered properties, not the columns, so a newly registered property is
    // checked without a change here. The id is skipped because its fresh value is -1, not 0.
    for (const auto& [name, property] : record->getReflectMap()) {
      if (name == "id")
        continue;
      switch (record->getPropertyType(name)) {
        case DataType::INT:
          EXPECT_EQ(record->getPropertyValue<IntEnc>(name).getValue(), 0) << name;
          break;
        case DataType::FLOAT:
          EXPECT_EQ(record->getPropertyValue<float>(name), 0.0f) << name;
          break;
        case DataType::STRING:
          // The one described exception: a switch starts as "0".
          EXPECT_EQ(record->getPropertyValue<std::string>(name),
                    table == "SwitchsInfo" && name == "switchs" ? "0" : "")
              << name;
          break;
        case DataType::MODEL:
          EXPECT_NE(record->getPropertyValue<ModelBase*>(name), nullptr) << name;
          break;
        default:
          ADD_FAILURE() << name << " has a kind no configuration column has";
      }
    }
  }
}

}  // namespace
