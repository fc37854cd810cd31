/*
 * Binds the members of small test records to property names and gives the database tests tables to
 * fill and query. Each constructor runs SetPropertys, which hands the address of each listed
 * member to setProperty under a name and a DataType. The helpers in test_records all go through
 * the one DataBaseService instance, so createTables has to run before a test saves or counts these
 * records.
 */
#include "TestRecords.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Model/Base/ClassFactory.h"
#include "Service/DataBase/DataBaseService.h"
#include "support/SqliteQuery.h"

IMPLEMENT_CLASS(TestParentInfo)
IMPLEMENT_CLASS(TestItemInfo)
IMPLEMENT_CLASS(TestWordInfo)
IMPLEMENT_CLASS(TestChainInfo)
IMPLEMENT_CLASS(TestSave)
IMPLEMENT_CLASS(TestSaveOwner)

void TestParentInfo::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("title", DataType::STRING, &title);
}

// The nested record is made in the initializer list because parent has no default value:
// SetPropertys takes its address, and the pointer must be set by then.
TestItemInfo::TestItemInfo() : parent(new TestParentInfo()) {
  SetPropertys();
}

// The DataType has to fit the member behind the address: INT goes with IntEnc, INT64 with
// std::int64_t.
void TestItemInfo::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("name", DataType::STRING, &name);
  setProperty("speed", DataType::FLOAT, &speed);
  setProperty("big", DataType::INT64, &big);
  setProperty("flag", DataType::BOOL, &flag);
  setProperty("parent", DataType::MODEL, &parent, TestParentInfo::CLAZZ);
}

void TestWordInfo::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("key", DataType::STRING, &key);
  setProperty("text", DataType::STRING, &text);
}

void TestChainInfo::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  // next starts as null here; a constructor that made its own TestChainInfo would recurse without
  // end.
  setProperty("next", DataType::MODEL, &next, TestChainInfo::CLAZZ);
}

void TestSave::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("count", DataType::INT, &count);
  setProperty("note", DataType::STRING, &note);
}

TestSaveOwner::TestSaveOwner() : save(new TestSave()) {
  SetPropertys();
}

void TestSaveOwner::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("save", DataType::MODEL, &save, TestSave::CLAZZ);
}

void TestRank::SetPropertys() {
  setProperty("id", DataType::INT, &id);
  setProperty("name", DataType::STRING, &name);
  setProperty("score", DataType::INT, &score);
}

// A second call finds the name taken and changes nothing.
void TestRank::registerUnlessPresent() {
  ClassFactory* factory = ClassFactory::getInstance();
  if (factory->isRegistered("Rank"))
    return;
  factory->registClass("Rank", [](const std::string&) -> void* {
    // The pointer becomes a Ref* before it loses its type, because a void* must be cast back to
    // the same type it was made from.
    return static_cast<void*>(static_cast<engine::Ref*>(new TestRank()));
  });
}

namespace test_records {

void createTables() {
  DataBaseService* db = DataBaseService::getInstance();
  // A failed ASSERT leaves only this function, so the caller runs on.
  ASSERT_TRUE(db->isUsable()) << db->getOpenFailure();
  // The column extra has no property in TestItemInfo.
  const char* infoTables =
      "CREATE TABLE TestItemInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, speed REAL,"
      " big INTEGER, flag INTEGER, parent_id INTEGER, extra TEXT);"
      "CREATE TABLE TestParentInfo (id INTEGER PRIMARY KEY, title TEXT);"
      "CREATE TABLE TestWordInfo (id INTEGER PRIMARY KEY, key TEXT, text TEXT);"
      "CREATE TABLE TestChainInfo (id INTEGER PRIMARY KEY, next_id INTEGER);";
  ASSERT_TRUE(db->execSql(infoTables, false, true, false));
  ASSERT_TRUE(
      db->execSql("CREATE TABLE TestSave (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                  " count INTEGER, note TEXT)",
                  false, false, false));
}

int rowCount(const std::string& table, bool info, bool rank) {
  return DataBaseService::getInstance()->findByAggregate("SELECT count(*) FROM \"" + table + "\"",
                                                         info, rank);
}

std::string queryValue(const std::string& className, const std::string& sql) {
  sqlite3* db = DataBaseService::getInstance()->getConnet(className);
  const auto first = testing_support::queryFirstText(db, sql);
  return first.prepared ? first.text : "error: " + first.error;
}

// The = comparison is case-sensitive, so the name must be spelled as in its CREATE TABLE.
bool tableExists(const std::string& table, bool info) {
  return DataBaseService::getInstance()->findByAggregate(
             "SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'", info, false) == 1;
}

}  // namespace test_records
