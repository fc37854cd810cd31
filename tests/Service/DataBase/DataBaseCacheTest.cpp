/*
 * Pins down which lookups DataBaseCache can answer from memory and which removals empty which of
 * its stores. Records enter one by one through cache, as whole tables through cacheAll, and as
 * query results through cachePropetries; the find methods then read them back by class name and
 * property text. The fixture creates the test tables before each test and clears the autorelease
 * pool afterwards. The last test stands outside the fixture because it must itself make the first
 * access to the cache.
 */
#include "Service/DataBase/DataBaseCache.h"

#include <gtest/gtest.h>

#include <string>

#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"

namespace {

class DataBaseCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_records::createTables();
    cache = DataBaseCache::getInstance();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The record is handed to the autorelease pool at once, so a test never deletes it. The pool is
  // cleared only in TearDown, which keeps the raw pointer usable for the whole test body.
  template <typename Record>
  static Record* make(int id) {
    auto* record = new Record();
    record->autorelease();
    record->id = id;
    return record;
  }
  static TestWordInfo* word(int id, const std::string& key) {
    TestWordInfo* record = make<TestWordInfo>(id);
    record->key = key;
    return record;
  }

  DataBaseCache* cache = nullptr;
};

TEST_F(DataBaseCacheTest, StoresRecordsByClassAndIdExceptTheLeaderboardAndMissingRows) {
  TestSave* save = make<TestSave>(3);
  TestSave* missing = make<TestSave>(-1);
  auto* rank = new TestRank();
  rank->autorelease();
  rank->id = 1;

  // The id decides what is stored: 3 is kept, while -1 marks a record without a row and is
  // skipped. The leaderboard record is skipped in spite of its valid id, and a null record is
  // ignored.
  cache->cache(save);
  cache->cache(missing);
  cache->cache(rank);
  cache->cache(nullptr);

  EXPECT_EQ(cache->findUniqueByProperty("TestSave", "id", "3"), save);
  EXPECT_EQ(cache->findUniqueByProperty("TestSave", "id", "-1"), nullptr);
  EXPECT_EQ(cache->findUniqueByProperty("Rank", "id", "1"), nullptr);

  // A second object with id 3 takes the place of the first, so the lookup must return the newer
  // pointer.
  TestSave* newer = make<TestSave>(3);
  cache->cache(newer);
  EXPECT_EQ(cache->findUniqueByProperty("TestSave", "id", "3"), newer);
}

TEST_F(DataBaseCacheTest, LookupByAnotherPropertyScansTheClassesRecords) {
  TestSave* first = make<TestSave>(1);
  first->count = 4;
  first->note = "b";
  TestSave* second = make<TestSave>(2);
  second->count = 4;
  TestItemInfo* item = make<TestItemInfo>(1);
  item->getParent()->id = 9;
  // Cached in the order 2, 1 on purpose: both records have count 4, so finding the first one shows
  // that the scan goes by id and not by order of insertion.
  cache->cache(second);
  cache->cache(first);
  cache->cache(item);

  struct Case {
    const char* className;
    const char* property;
    const char* value;
    ModelBase* expected;
  };
  // A property that refers to another record is compared by that record's id, so parent matches
  // "9". The parent itself is not cached by way of its child, and an unknown property finds
  // nothing rather than failing.
  const Case cases[] = {
      {"TestSave", "count", "4", first},  // the lowest id first
      {"TestSave", "note", "b", first},         {"TestSave", "count", "5", nullptr},
      {"TestSave", "nothing", "4", nullptr},    {"TestItemInfo", "parent", "9", item},
      {"TestItemInfo", "parent", "8", nullptr}, {"TestParentInfo", "id", "9", nullptr},
  };
  for (const Case& lookup : cases) {
    EXPECT_EQ(cache->findUniqueByProperty(lookup.className, lookup.property, lookup.value),
              lookup.expected)
        << lookup.className << "." << lookup.property << " = " << lookup.value;
  }
}

TEST_F(DataBaseCacheTest, ListLookupOfOtherPropertiesNeedsTheWholeTable) {
  TestSave* first = make<TestSave>(1);
  first->count = 4;
  cache->cache(first);
  ModelArray found;

  // False means that the cache cannot tell: one cached record does not show whether other rows
  // also have count 4. An id lookup is always decided, so id 2 gives true with an emptied list.
  EXPECT_FALSE(cache->findByProperty("TestSave", "count", "4", found));
  EXPECT_TRUE(cache->findByProperty("TestSave", "id", "1", found));
  EXPECT_EQ(found.size(), 1);
  EXPECT_TRUE(cache->findByProperty("TestSave", "id", "2", found));
  EXPECT_TRUE(found.empty());

  ModelArray table;
  table.pushBack(first);
  // With the whole table known, the same count lookup becomes an answer the caller can rely on
  // without a query.
  cache->cacheAll("TestSave", table);
  EXPECT_TRUE(cache->findByProperty("TestSave", "count", "4", found));
  EXPECT_EQ(found.size(), 1);
  EXPECT_FALSE(cache->findByProperty("Rank", "id", "1", found));
}

TEST_F(DataBaseCacheTest, EmptyTableIsNotStoredAndTheFirstWholeTableStays) {
  cache->cacheAll("TestSave", ModelArray());
  EXPECT_EQ(cache->findAll("TestSave"), nullptr);

  ModelArray first;
  first.pushBack(make<TestSave>(1));
  ModelArray second;
  second.pushBack(make<TestSave>(2));
  cache->cacheAll("TestSave", first);
  // The second table does not replace the first, yet its record with id 2 still enters the store
  // by id.
  cache->cacheAll("TestSave", second);

  ASSERT_NE(cache->findAll("TestSave"), nullptr);
  EXPECT_EQ(*cache->findAll("TestSave"), first);
  EXPECT_NE(cache->findUniqueByProperty("TestSave", "id", "2"), nullptr);  // still cached
}

TEST_F(DataBaseCacheTest, KeyedRecordsOutliveDelCacheAndDelAllCache) {
  TestWordInfo* hello = word(1, "hello");
  ModelArray table;
  table.pushBack(hello);
  cache->cacheAll("TestWordInfo", table);
  cache->cachePropetries("TestWordInfo", "SELECT * FROM TestWordInfo", table);

  // The stores are emptied separately: delAllCache drops the records by id but keeps the whole
  // table, and delCache then drops that table. The lookup by key and the stored query result
  // survive both calls.
  cache->delAllCache();
  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "id", "1"), nullptr);
  EXPECT_NE(cache->findAll("TestWordInfo"), nullptr);

  cache->delCache("TestWordInfo");
  EXPECT_EQ(cache->findAll("TestWordInfo"), nullptr);
  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "key", "hello"), hello);
  ASSERT_NE(cache->findByPropetries("TestWordInfo", "SELECT * FROM TestWordInfo"), nullptr);
  EXPECT_EQ(cache->findByPropetries("TestWordInfo", "SELECT * FROM TestWordInfo")->size(), 1);
}

TEST_F(DataBaseCacheTest, ADroppedTableLeavesEveryStoreAndOtherTablesStay) {
  TestWordInfo* hello = word(1, "hello");
  ModelArray table;
  table.pushBack(hello);
  cache->cacheAll("TestWordInfo", table);
  cache->cachePropetries("TestWordInfo", "q", table);
  cache->cachePropetries("TestWordInfo", "empty", ModelArray());
  // An empty query result is stored, unlike an empty table, so a query known to find nothing need
  // not run again. That makes the final non-null check meaningful.
  cache->cachePropetries("TestOtherInfo", "other", ModelArray());

  cache->dropTable("TestWordInfo");

  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "id", "1"), nullptr);
  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "key", "hello"), nullptr);
  EXPECT_EQ(cache->findAll("TestWordInfo"), nullptr);
  EXPECT_EQ(cache->findByPropetries("TestWordInfo", "q"), nullptr);
  EXPECT_EQ(cache->findByPropetries("TestWordInfo", "empty"), nullptr);
  EXPECT_NE(cache->findByPropetries("TestOtherInfo", "other"), nullptr);
}

TEST_F(DataBaseCacheTest, RemovedRowLeavesEveryStore) {
  TestWordInfo* hello = word(1, "hello");
  TestWordInfo* other = word(2, "other");
  ModelArray table;
  table.pushBack(hello);
  table.pushBack(other);
  cache->cacheAll("TestWordInfo", table);
  cache->cachePropetries("TestWordInfo", "q", table);
  // Removal has to go by class and id. If it compared pointers, the cached object for row 1 would
  // stay in every store.
  TestWordInfo* sameRow = word(1, "hello");  // another object for the same row

  cache->removeRecord(sameRow);

  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "id", "1"), nullptr);
  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "key", "hello"), nullptr);
  EXPECT_EQ(cache->findAll("TestWordInfo")->size(), 1);
  EXPECT_EQ(cache->findByPropetries("TestWordInfo", "q")->size(), 1);
  EXPECT_EQ(cache->findUniqueByProperty("TestWordInfo", "key", "other"), other);
}

TEST(DataBaseCacheStartTest, BothDictionariesAreLoadedWholeAtTheFirstAccess) {
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(
      db->execSql("INSERT INTO NavicatDictionaryInfo (id, key, value)"
                  " VALUES (990001, 'cacheProbe', '42')",
                  false, true, false));

  DataBaseCache* cache = DataBaseCache::getInstance();
  // The row exists only between the insert and this delete, with the first getInstance in between.
  // Finding it afterwards proves that it was loaded at that access and not by a later query. An
  // earlier access to the cache in the same process would break the test.
  ASSERT_TRUE(
      db->execSql("DELETE FROM NavicatDictionaryInfo WHERE id = 990001", false, true, false));

  ModelBase* probe = cache->findUniqueByProperty("NavicatDictionaryInfo", "key", "cacheProbe");
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->getPropertyValue<std::string>("value"), "42");
  EXPECT_NE(cache->findAll("NavicatDictionaryInfo"), nullptr);
}

}  // namespace
