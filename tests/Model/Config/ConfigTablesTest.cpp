// Every configuration table against its record class: the class is registered under the table's
// name, the packaged configuration database has the table, every column maps onto a registered
// property of the matching kind (and back), and the first row of every table loads into the
// record column by column.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/ConfigTableNames.h"
#include "Model/Config/PackagedTables.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using config_test::configurationTables;

// Columns that a table carries and its record does not register: the channel billing column
// outside the channel build, and the pre-battle items' selection column.
const std::set<std::string> kUnregisteredColumns = {"ShopInfo.morvek", "CardInfo.morvek",
                                                    "TriggerGiftBagInfo.morvek", "ReadyInfo.type"};

// Compares the packaged database with the record classes from both sides: table names against the
// class factory, columns against registered properties, and stored values against what the records
// hold after loading. The database is opened directly, without the database service, and rows are
// fed to records one column at a time by name. Nested records are not really loaded; the fixture
// notes each request, and the row test compares their number with the nested properties. The
// handle and the loader live for one test.
class PackagedConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = config_test::openPackaged("Grimwarden_info.db");
    // A failed assertion here skips the test body, but TearDown still runs. Closing a null handle
    // does nothing in SQLite, so that path needs no extra check.
    ASSERT_NE(db_, nullptr);
    ModelBase::setNestedRecordLoader([this](ModelBase* record, int id) {
      // Notes the request but leaves the nested record as it is, so loading one row does not pull
      // in rows of other tables.
      nestedLoads_.push_back(record->getClassName() + " " + std::to_string(id));
    });
  }
  void TearDown() override {
    // The loader captures this fixture and must not outlive it.
    ModelBase::setNestedRecordLoader(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    sqlite3_close(db_);
  }

  // The first row by id as column name to text; NULL columns are left out.
  std::map<std::string, std::string> firstRow(const std::string& table) {
    std::map<std::string, std::string> row;
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY id LIMIT 1";
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        // Leaving NULL out means the setter is never called with a made-up text. It also means
        // that row.at throws in the row test if a registered number or text property has NULL in
        // the first row.
        if (text)
          row[sqlite3_column_name(statement, i)] = reinterpret_cast<const char*>(text);
      }
    }
    sqlite3_finalize(statement);
    return row;
  }

  static ModelBase* create(const std::string& table) {
    return ClassFactory::getInstance()->getClassByName<ModelBase>(table);
  }

  sqlite3* db_ = nullptr;
  std::vector<std::string> nestedLoads_;
};

TEST_F(PackagedConfiguration, EveryTableHasItsRegisteredRecordClass) {
  // Guards the list itself: the loops over it would pass without checking anything if it were
  // empty.
  ASSERT_EQ(configurationTables().size(), 128u);
  for (const std::string& table : configurationTables()) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(ClassFactory::getInstance()->isRegistered(table));
    ModelBase* record = create(table);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getClassName(), table);
    EXPECT_FALSE(config_test::columnsOf(db_, table).empty())
        << "no table in the configuration database";
  }
}

TEST_F(PackagedConfiguration, TheDatabaseHoldsTheConfigurationTablesAndNoOther) {
  std::set<std::string> inDatabase;
  sqlite3_stmt* statement = nullptr;
  // In LIKE a plain underscore matches any one character, so it is escaped with '!'. That leaves
  // out SQLite's own tables, such as sqlite_sequence, and no others.
  sqlite3_prepare_v2(db_,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite!_%' ESCAPE '!'",
                     -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW)
    inDatabase.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  // Comparing sets catches differences in both directions: an extra table in the database and a
  // listed one that is absent.
  const std::set<std::string> expected(configurationTables().begin(), configurationTables().end());
  EXPECT_EQ(inDatabase, expected) << "a table described under another database, or one missing";
}

TEST_F(PackagedConfiguration, ColumnsAndRegisteredPropertiesMatchByNameAndKind) {
  for (const std::string& table : configurationTables()) {
    ModelBase* record = create(table);
    ASSERT_NE(record, nullptr) << table;
    // The exceptions are keyed as "table.column", so a column excused for one table is still
    // checked in another.
    config_test::expectColumnsMatchProperties(db_, record, kUnregisteredColumns);
  }
}

TEST_F(PackagedConfiguration, TheFirstRowOfEveryTableLoadsIntoItsRecord) {
  for (const std::string& table : configurationTables()) {
    ModelBase* record = create(table);
    ASSERT_NE(record, nullptr) << table;
    const std::map<std::string, std::string> row = firstRow(table);
    ASSERT_FALSE(row.empty()) << table << " has no row";
    // Cleared after the record is created, so the count covers only loads caused by setting the
    // columns.
    nestedLoads_.clear();
    // The map yields the columns in name order, not table order, so loading must not depend on
    // which column comes first.
    for (const auto& [column, text] : row) record->setPropertyValue(column, text);
    int expectedNestedLoads = 0;
    for (const auto& [name, property] : record->getReflectMap()) {
      SCOPED_TRACE(table + "." + name);
      switch (record->getPropertyType(name)) {
        case DataType::INT:
          // The expected number is parsed from the same text the record was given, so this checks
          // the path through the record and not a fixed value.
          EXPECT_EQ(record->getPropertyValue<IntEnc>(name).getValue(),
                    std::atoi(row.at(name).c_str()));
          break;
        case DataType::FLOAT:
          EXPECT_FLOAT_EQ(record->getPropertyValue<float>(name),
                          std::strtof(row.at(name).c_str(), nullptr));
          break;
        case DataType::STRING:
          EXPECT_EQ(record->getPropertyValue<std::string>(name), row.at(name));
          break;
        case DataType::MODEL:
          // The row cannot be looked up by this name: the property is called winTrigger, for
          // example, while its column is winTrigger_id. Existence is checked here and the load is
          // counted instead.
          ASSERT_NE(record->getPropertyValue<ModelBase*>(name), nullptr);
          ++expectedNestedLoads;
          break;
        default:
          ADD_FAILURE() << "a configuration column of another kind";
      }
    }
    // One load per nested property: a record with three nested records must have asked for three.
    // A missing "_id" column or a double load changes the count.
    EXPECT_EQ(static_cast<int>(nestedLoads_.size()), expectedNestedLoads) << table;
  }
}

}  // namespace
