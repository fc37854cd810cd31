/*
 * Checks how rows become records and which answers are kept between calls. The tests write rows
 * with plain SQL, which goes past the caches, and then read them through the database service. A
 * later change to the table shows whether an answer came from the file or from a store, and
 * comparing pointers shows whether two lookups share one object. Three files are involved, for
 * saves, configuration and the leaderboard, and the info and rank flags choose between them.
 */
#include "Service/DataBase/RecordReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class RecordReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_records::createTables();
    db = DataBaseService::getInstance();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // With info set the statement runs on the configuration file, otherwise on the save file. The
  // TestSave tables therefore need false, and the Info tables use the default.
  void exec(const std::string& sql, bool info = true) {
    ASSERT_TRUE(db->execSql(sql, false, info, false)) << sql;
  }
  // Passes no record to fill, so the answer is either the cached object or a new one. The cast is
  // unchecked and relies on the class name given here.
  TestItemInfo* item(int id, bool useCache) {
    return static_cast<TestItemInfo*>(
        db->findUniqueByProperty("TestItemInfo", "id", id, nullptr, useCache));
  }
  static std::vector<int> idsOf(const ModelArray& records) {
    std::vector<int> ids;
    for (ModelBase* record : records) ids.push_back(record->getPropertyValue<IntEnc>("id"));
    return ids;
  }

  DataBaseService* db = nullptr;
};

// If the blank answer were cached under id 5, the row inserted afterwards would stay hidden. The
// two misses also give two objects, so a change to one blank does not show in the other.
TEST_F(RecordReaderTest, MissingRowAnswersAFreshRecordWithIdMinusOneThatIsNotCached) {
  TestItemInfo* first = item(5, true);
  TestItemInfo* second = item(5, true);

  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->id.getValue(), -1);
  EXPECT_EQ(first->name, "unset");
  EXPECT_NE(first, second);

  exec("INSERT INTO TestItemInfo (id, name) VALUES (5, 'five')");
  EXPECT_EQ(item(5, true)->name, "five");
}

TEST_F(RecordReaderTest, CachedLookupsAnswerTheSameLiveObject) {
  exec("INSERT INTO TestItemInfo (id, name) VALUES (1, 'one')");

  TestItemInfo* first = item(1, true);
  TestItemInfo* second = item(1, true);
  ASSERT_EQ(first, second);

  // Cached records are shared: an unsaved change is seen by whoever looks the row up next. A
  // lookup without the cache reads the file and gets a separate object that still has the old
  // name.
  first->name = "changed, not saved";
  EXPECT_EQ(item(1, true)->name, "changed, not saved");
  TestItemInfo* uncached = item(1, false);
  EXPECT_NE(uncached, first);
  EXPECT_EQ(uncached->name, "one");
}

TEST_F(RecordReaderTest, CacheHitIsCopiedIntoTheRecordToFill) {
  exec("INSERT INTO TestItemInfo (id, name, speed) VALUES (1, 'one', 2.5)");
  TestItemInfo* cached = item(1, true);

  TestItemInfo mine;
  // The caller's record is filled from the cached one but does not take its place, so later
  // changes to it stay private.
  ModelBase* answered = db->findUniqueByProperty("TestItemInfo", "id", 1, &mine, true);

  EXPECT_EQ(answered, &mine);
  EXPECT_NE(answered, cached);
  EXPECT_EQ(mine.name, "one");
  EXPECT_FLOAT_EQ(mine.speed, 2.5f);
}

TEST_F(RecordReaderTest, LookupComparesStringsAsTextAndOtherKindsAsNumbers) {
  exec("INSERT INTO TestItemInfo (id, name) VALUES (1, '007'), (2, '7')");
  exec("INSERT INTO TestSave (id, count) VALUES (1, 12)", false);

  struct Case {
    const char* className;
    const char* property;
    const char* value;
    int expectedId;
  };
  // As texts, "7" and "007" are different names and "7.0" matches neither row. As numbers, "12.0"
  // equals the stored 12. The value with quotes and OR is compared as one plain text, so it finds
  // no row instead of every row. An expected id of -1 stands for the blank record of a missing
  // row.
  const Case cases[] = {
      {"TestItemInfo", "name", "7", 2},    {"TestItemInfo", "name", "007", 1},
      {"TestItemInfo", "name", "7.0", -1}, {"TestItemInfo", "name", "x' OR '1'='1", -1},
      {"TestSave", "count", "12", 1},      {"TestSave", "count", "12.0", 1},
      {"TestSave", "count", "13", -1},     {"TestItemInfo", "id", "2", 2},
  };
  for (const Case& lookup : cases) {
    ModelBase* found =
        db->findUniqueByProperty(lookup.className, lookup.property, lookup.value, nullptr, false);
    ASSERT_NE(found, nullptr) << lookup.property << " = " << lookup.value;
    EXPECT_EQ(found->getPropertyValue<IntEnc>("id").getValue(), lookup.expectedId)
        << lookup.property << " = " << lookup.value;
  }
}

// SQLite can take a double-quoted name without a column for a string literal. The condition would
// then compare 'note' with 'note' and match every row, so the lookup uses that very value to
// expose it.
TEST_F(RecordReaderTest, LookupOnAPropertyWithoutItsColumnIsAnErrorNotAMatchOnItsName) {
  testing_support::expectErrorLog("no such column: note");
  exec("DROP TABLE TestSave", false);
  // The new table lacks the column that the record class still registers, and it needs a row for a
  // false match to find.
  exec("CREATE TABLE TestSave (id INTEGER PRIMARY KEY, count INTEGER)", false);
  exec("INSERT INTO TestSave (id, count) VALUES (1, 1)", false);
  testing_support::LogCapture log;

  EXPECT_EQ(db->findUniqueByProperty("TestSave", "note", "note", nullptr, false), nullptr);
  EXPECT_TRUE(db->findByPropetry("TestSave", "note", 0).empty());
  EXPECT_TRUE(log.contains("no such column: note"));
}

TEST_F(RecordReaderTest, RowsMapColumnByColumnOntoRegisteredProperties) {
  // The big number is 2^53 + 1, which a double cannot hold, so it would come back one lower if it
  // were read as a floating-point value. The extra column has no property and must be passed over
  // without harm to the others.
  exec(
      "INSERT INTO TestItemInfo (id, name, speed, big, flag, extra)"
      " VALUES (1, NULL, 1.5, 9007199254740993, 1, 'no such property'),"
      " (2, '', NULL, NULL, NULL, NULL)");

  TestItemInfo* first = item(1, false);
  EXPECT_EQ(first->name, "unset");  // NULL keeps the fresh value
  EXPECT_FLOAT_EQ(first->speed, 1.5f);
  EXPECT_EQ(first->big, 9007199254740993LL);
  EXPECT_FALSE(first->flag);  // booleans are not read from columns

  TestItemInfo* second = item(2, false);
  // An empty text is a value and replaces the fresh one, whereas the NULL in the first row left
  // "unset" in place.
  EXPECT_EQ(second->name, "");
  EXPECT_FLOAT_EQ(second->speed, 0.0f);
}

// The owners are read without the cache, but their nested records still go through it. Three
// owners cover a first read, a hit, and an id that has no row.
TEST_F(RecordReaderTest, IdColumnOfANestedRecordLoadsItThroughTheCache) {
  exec("INSERT INTO TestParentInfo (id, title) VALUES (3, 'three')");
  exec("INSERT INTO TestItemInfo (id, parent_id) VALUES (1, 3), (2, 3), (3, 99)");

  TestItemInfo* first = item(1, false);
  TestItemInfo* second = item(2, false);
  TestItemInfo* dangling = item(3, false);

  EXPECT_EQ(first->getParent()->title, "three");
  EXPECT_EQ(first->getParent()->id.getValue(), 3);
  // The first nested record read becomes the cached one; the next owner gets a copy of it.
  EXPECT_EQ(db->findUniqueByProperty("TestParentInfo", "id", 3, nullptr, true), first->getParent());
  // Each owner holds its own nested object, so changing one owner's parent leaves the other's
  // alone.
  EXPECT_NE(second->getParent(), first->getParent());
  EXPECT_EQ(second->getParent()->title, "three");
  // No row 99: the held record stays as it was made.
  EXPECT_EQ(dangling->getParent()->id.getValue(), 0);
  EXPECT_EQ(dangling->getParent()->title, "");
}

// A record that found no row still carries some id, here 0 for the nested one and 3 for the
// caller's. Storing it under that id would make later lookups of the real rows 0 and 3 answer the
// wrong content, so both rows exist to be asked for afterwards.
TEST_F(RecordReaderTest, RecordToFillThatFindsNoRowIsNotCachedUnderItsOwnId) {
  exec("INSERT INTO TestParentInfo (id, title) VALUES (0, 'zero'), (3, 'three')");
  exec("INSERT INTO TestItemInfo (id, parent_id) VALUES (1, 99)");
  TestParentInfo mine;
  mine.id = 3;
  mine.title = "not row 3";

  TestItemInfo* dangling = item(1, false);  // its fresh nested record has id 0
  // The row asked for is 42, while the record to fill says 3. Neither number may become a cache
  // key for it.
  ModelBase* answered = db->findUniqueByProperty("TestParentInfo", "id", 42, &mine, true);

  ASSERT_EQ(answered, &mine);
  EXPECT_EQ(mine.title, "not row 3");
  ASSERT_EQ(dangling->getParent()->id.getValue(), 0);
  auto* zero = static_cast<TestParentInfo*>(
      db->findUniqueByProperty("TestParentInfo", "id", 0, nullptr, true));
  auto* three = static_cast<TestParentInfo*>(
      db->findUniqueByProperty("TestParentInfo", "id", 3, nullptr, true));
  EXPECT_EQ(zero->title, "zero");
  // Comparing the objects as well as the titles shows that the cache holds records of its own and
  // not the two that found nothing.
  EXPECT_NE(zero, dangling->getParent());
  EXPECT_EQ(three->title, "three");
  EXPECT_NE(three, &mine);
}

TEST_F(RecordReaderTest, RowsThatReferToEachOtherInACircleAreFollowedOnlySoDeep) {
  // Row 1 leads to 2 and 2 back to 1, so following the links without a bound would never end.
  exec("INSERT INTO TestChainInfo (id, next_id) VALUES (1, 2), (2, 1)");
  testing_support::LogCapture log;

  ModelBase* chain = db->findUniqueByProperty("TestChainInfo", "id", 1, nullptr, false);

  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->getPropertyValue<IntEnc>("id").getValue(), 1);
  // The first link is still loaded. The depth limit cuts the chain further down and reports it in
  // the log, and the outer record is answered as usual.
  EXPECT_EQ(chain->getPropertyValue<ModelBase*>("next")->getPropertyValue<IntEnc>("id").getValue(),
            2);
  EXPECT_TRUE(log.contains("nested deeper"));
}

// A failed read gives null for a single record, which differs from the blank record of a missing
// row, and an empty array for a list. An unknown class name is answered the same way as a missing
// table, with its own log line.
TEST_F(RecordReaderTest, ReadErrorsAnswerNullOrEmptyWithALogLine) {
  testing_support::expectErrorLog("no such table: TestParentInfo");
  exec("DROP TABLE TestParentInfo");
  testing_support::LogCapture log;

  EXPECT_EQ(db->findUniqueByProperty("TestParentInfo", "id", 1, nullptr, true), nullptr);
  EXPECT_TRUE(log.contains("no such table"));
  EXPECT_TRUE(db->findAll("TestParentInfo").empty());
  EXPECT_EQ(db->findUniqueByProperty("NoSuchRecordClass", "id", 1, nullptr, true), nullptr);
  EXPECT_TRUE(log.contains("no record class named NoSuchRecordClass"));
}

TEST_F(RecordReaderTest, FindByPropetryAnswersMatchingRowsInIdOrderAndCachesThem) {
  exec("INSERT INTO TestSave (id, count) VALUES (1, 5), (2, 7), (3, 5)", false);

  ModelArray fives = db->findByPropetry("TestSave", "count", 5);

  EXPECT_EQ(idsOf(fives), (std::vector<int>{1, 3}));
  // The list read put its records into the cache, so a lookup of id 3 answers the very object at
  // index 1.
  EXPECT_EQ(db->findUniqueByProperty("TestSave", "id", 3, nullptr, true), fives.at(1));
  EXPECT_TRUE(db->findByPropetry("TestSave", "count", 6).empty());
}

// The property is called "parent" but its column is "parent_id". The value is the nested record's
// id, so items 1 and 3 match and item 2, with parent 4, does not.
TEST_F(RecordReaderTest, FindByPropetryOnANestedPropertyComparesItsIdColumn) {
  exec("INSERT INTO TestParentInfo (id, title) VALUES (3, 'three')");
  exec("INSERT INTO TestItemInfo (id, parent_id) VALUES (1, 3), (2, 4), (3, 3)");

  EXPECT_EQ(idsOf(db->findByPropetry("TestItemInfo", "parent", 3)), (std::vector<int>{1, 3}));
}

TEST_F(RecordReaderTest, FindAllKeepsTheWholeTableButNotAnEmptyOne) {
  // This empty answer must not be stored, or the two rows inserted next would not be seen.
  EXPECT_TRUE(db->findAll("TestSave").empty());
  exec("INSERT INTO TestSave (id, count) VALUES (1, 1), (2, 2)", false);

  ModelArray first = db->findAll("TestSave");
  // Added behind the stored table's back: the second call has to answer rows 1 and 2 without it.
  exec("INSERT INTO TestSave (id, count) VALUES (3, 3)", false);
  ModelArray second = db->findAll("TestSave");

  EXPECT_EQ(idsOf(first), (std::vector<int>{1, 2}));
  EXPECT_EQ(first, second);  // the stored table: same objects, no new row
}

// A stored answer needs both a configuration class and a caller that asks for it. The rows added
// later tell the cases apart: one record means a stored answer, two mean a new read.
TEST_F(RecordReaderTest, QueryStoreServesOnlyConfigurationClassesThatAskForIt) {
  exec("INSERT INTO TestItemInfo (id) VALUES (1)");
  exec("INSERT INTO TestSave (id) VALUES (1)", false);
  const std::string infoSql = "SELECT * FROM TestItemInfo ORDER BY RANDOM()";
  const std::string saveSql = "SELECT * FROM TestSave";

  ModelArray firstInfo = db->findByPropetries("TestItemInfo", infoSql, true);
  ModelArray firstSave = db->findByPropetries("TestSave", saveSql, true);
  exec("INSERT INTO TestItemInfo (id) VALUES (2)");
  exec("INSERT INTO TestSave (id) VALUES (2)", false);

  EXPECT_EQ(db->findByPropetries("TestItemInfo", infoSql, true), firstInfo);
  EXPECT_EQ(db->findByPropetries("TestItemInfo", infoSql, false).size(), 2);
  // Asks for the store, but save data changes during play, so the class is read again and the new
  // row appears.
  EXPECT_EQ(db->findByPropetries("TestSave", saveSql, true).size(), 2);
  // The array handed out earlier keeps its one record, whatever later reads answer.
  EXPECT_EQ(firstSave.size(), 1);
}

// Text, real and integer values are each bound in turn. The text "007" keeps its zeros, and the
// one with quotes matches no name. With speeds 0.5 and 0.25, the bound 0.3 leaves one row.
TEST_F(RecordReaderTest, CallersStatementsTakeTheirValuesAsBoundParameters) {
  exec("INSERT INTO TestItemInfo (id, name, speed) VALUES (1, '007', 0.5), (2, 'x', 0.25)");
  const std::string byName = "SELECT * FROM TestItemInfo WHERE name = ?";

  EXPECT_EQ(idsOf(db->findByPropetries("TestItemInfo", byName, {std::string("007")}, false)),
            (std::vector<int>{1}));
  EXPECT_TRUE(
      db->findByPropetries("TestItemInfo", byName, {std::string("x' OR '1'='1")}, false).empty());
  EXPECT_EQ(
      db->findByAggregate("SELECT count(*) FROM TestItemInfo WHERE speed < ?", {0.3}, true, false),
      1);
  // The values fill the question marks in order: ids above 0 and below 3 are 1 and 2, so the count
  // is 2.
  EXPECT_EQ(db->findByAggregate("SELECT count(*) FROM TestItemInfo WHERE id > ? AND id < ?",
                                {std::int64_t{0}, std::int64_t{3}}, true, false),
            2);
}

TEST_F(RecordReaderTest, QueryStoreKeepsOneAnswerPerStatementAndValues) {
  exec("INSERT INTO TestItemInfo (id, name) VALUES (1, 'a'), (2, 'b')");
  const std::string byId = "SELECT * FROM TestItemInfo WHERE id = ?";
  const std::string byName = "SELECT * FROM TestItemInfo WHERE name = ? OR name = ?";

  ModelArray one = db->findByPropetries("TestItemInfo", byId, {std::int64_t{1}}, true);
  ModelArray two = db->findByPropetries("TestItemInfo", byId, {std::int64_t{2}}, true);
  const std::string below = "SELECT * FROM TestItemInfo WHERE id < ?";
  // The two bounds differ by one ten-millionth but give different answers, row 1 and no row. A
  // store key that rounded reals to six decimals would mix them up.
  ModelArray justAboveOne = db->findByPropetries("TestItemInfo", below, {1.0000001}, true);
  ModelArray exactlyOne = db->findByPropetries("TestItemInfo", below, {1.0}, true);
  // Texts that would run together without their lengths.
  ModelArray split = db->findByPropetries("TestItemInfo", byName,
                                          {std::string("a\x1ftb"), std::string("b")}, true);
  ModelArray joined = db->findByPropetries("TestItemInfo", byName,
                                           {std::string("a"), std::string("b\x1ftb")}, true);
  // With the table empty, the two repeated queries at the end can get their records from the store
  // alone.
  exec("DELETE FROM TestItemInfo");

  EXPECT_EQ(idsOf(one), (std::vector<int>{1}));
  EXPECT_EQ(idsOf(two), (std::vector<int>{2}));
  EXPECT_EQ(idsOf(justAboveOne), (std::vector<int>{1}));
  EXPECT_TRUE(exactlyOne.empty());
  EXPECT_EQ(idsOf(split), (std::vector<int>{2}));
  EXPECT_EQ(idsOf(joined), (std::vector<int>{1}));
  EXPECT_EQ(db->findByPropetries("TestItemInfo", byId, {std::int64_t{1}}, true), one);
  EXPECT_EQ(db->findByPropetries("TestItemInfo", byId, {std::int64_t{2}}, true), two);
}

TEST_F(RecordReaderTest, FindByPageIndexAnswersPagesNewestFirst) {
  exec("INSERT INTO TestSave (id) VALUES (1), (2), (3), (4), (5)", false);
  struct Case {
    int pageSize;
    int pageIndex;
    std::vector<int> ids;
  };
  // Page indexes start at 0, so size 2 and index 1 skip 5 and 4 and give 3 and 2. The last page
  // may be short, and one past the end is empty. Sizes below 1 and negative indexes are answered
  // with nothing. SQLite itself takes a negative limit as no limit, so passing -1 through would
  // fetch the whole table.
  const Case cases[] = {{2, 0, {5, 4}}, {2, 1, {3, 2}}, {2, 2, {1}}, {2, 3, {}},
                        {0, 0, {}},     {-1, 0, {}},    {2, -1, {}}};
  for (const Case& page : cases) {
    EXPECT_EQ(idsOf(db->findByPageIndex("TestSave", page.pageSize, page.pageIndex)), page.ids)
        << "size " << page.pageSize << " page " << page.pageIndex;
  }
}

TEST_F(RecordReaderTest, FindByAggregateReadsTheFirstColumnOfTheLastRowOfTheChosenFile) {
  testing_support::expectErrorLog("no such table: TestSave");
  testing_support::expectErrorLog("syntax error (not sql)");
  exec("INSERT INTO TestSave (id, count) VALUES (1, 4), (2, 9)", false);
  struct Case {
    const char* sql;
    bool info;
    bool rank;
    int expected;
  };
  // The second query yields 4 and then 9, and the later row wins. NULL, no row and a failed
  // statement all come out as 0, so a caller cannot tell them from a real count of 0. The two
  // sqlite_master queries are the same text with different flags, which shows that the flags
  // choose the file.
  const Case cases[] = {
      {"SELECT count(*) FROM TestSave", false, false, 2},
      {"SELECT count FROM TestSave ORDER BY id", false, false, 9},
      {"SELECT count(*) FROM TestItemInfo", true, false, 0},
      {"SELECT count(*) FROM sqlite_master WHERE name = 'Rank'", false, true, 1},
      {"SELECT count(*) FROM sqlite_master WHERE name = 'Rank'", true, false, 0},
      {"SELECT count(*) FROM TestSave", true, false, 0},  // not in the configuration file
      {"SELECT NULL", false, false, 0},
      {"SELECT 7 WHERE 0", false, false, 0},
      {"SELECT '12abc'", false, false, 12},
      {"not sql", false, false, 0},
  };
  for (const Case& aggregate : cases) {
    EXPECT_EQ(db->findByAggregate(aggregate.sql, aggregate.info, aggregate.rank),
              aggregate.expected)
        << aggregate.sql;
  }
}

TEST_F(RecordReaderTest, LeaderboardRowsAreNeverCached) {
  TestRank::registerUnlessPresent();
  // Replaces the row if id 1 is already there, so the test does not depend on what the leaderboard
  // file holds.
  ASSERT_TRUE(db->execSql("INSERT OR REPLACE INTO Rank (id, name, score) VALUES (1, 'me', 10)",
                          false, false, true));

  ModelBase* first = db->findUniqueByProperty("Rank", "id", 1, nullptr, true);
  // Changes the score directly in the file. The next lookup asks for the cache just as the first
  // did, yet must answer 20 in a new object.
  ASSERT_TRUE(db->execSql("UPDATE Rank SET score = 20 WHERE id = 1", false, false, true));
  ModelBase* second = db->findUniqueByProperty("Rank", "id", 1, nullptr, true);

  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->getPropertyValue<IntEnc>("score").getValue(), 20);
  ModelArray table = db->findAll("Rank");
  ASSERT_FALSE(table.empty());
  // The whole-table read is not stored either: asking again gives other objects.
  EXPECT_NE(db->findAll("Rank").at(0), table.at(0));
}

}  // namespace
