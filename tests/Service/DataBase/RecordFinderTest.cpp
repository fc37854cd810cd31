// A typed lookup answers found, missing or failed, and only a failed read answers no record.
#include "Service/DataBase/RecordFinder.h"

#include <gtest/gtest.h>

#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// Gives each test fresh tables with a single configuration row, id 1 named "one", so that any
// other id is a missing row.
class RecordFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_records::createTables();
    db = DataBaseService::getInstance();
    ASSERT_TRUE(
        db->execSql("INSERT INTO TestItemInfo (id, name) VALUES (1, 'one')", false, true, false));
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  DataBaseService* db = nullptr;
};

TEST_F(RecordFinderTest, AFoundRowAndAMissingOneAreToldApart) {
  // The row is looked up with and without the cache, since both ways must give the same state.
  const struct {
    const char* property;
    int value;
    Cache cache;
    LookupState expected;
  } cases[] = {
      {"id", 1, Cache::kUse, LookupState::kFound},
      {"id", 1, Cache::kSkip, LookupState::kFound},
      {"id", 2, Cache::kUse, LookupState::kMissing},
      // Id 0 is a row id like any other: no row, so missing, not found.
      {"id", 0, Cache::kSkip, LookupState::kMissing},
  };
  for (const auto& c : cases) {
    const Lookup<TestItemInfo> lookup =
        RecordFinder<TestItemInfo>::find(c.property, c.value, c.cache);
    EXPECT_EQ(lookup.state(), c.expected) << c.property << " = " << c.value;
    if (lookup.found()) {
      EXPECT_EQ(lookup.record()->name, "one");
    } else {
      // A missing row has two answers: record() gives null, while recordOrBlank() gives an object
      // whose id of -1 marks it as no row.
      EXPECT_EQ(lookup.record(), nullptr);
      ASSERT_NE(lookup.recordOrBlank(), nullptr) << "the blank record of the older lookups";
      EXPECT_EQ(lookup.recordOrBlank()->id.getValue(), -1);
    }
  }
}

TEST_F(RecordFinderTest, AMissingRowLeavesTheRecordToFillAsItWas) {
  TestItemInfo mine;
  mine.id = 7;
  mine.name = "mine";

  // Here the blank is the caller's own record, so its id stays 7 and is not set to -1.
  const Lookup<TestItemInfo> missing =
      RecordFinder<TestItemInfo>::find("id", 7, Cache::kUse, &mine);
  EXPECT_TRUE(missing.missing());
  EXPECT_EQ(missing.recordOrBlank(), &mine);
  EXPECT_EQ(mine.id.getValue(), 7);
  EXPECT_EQ(mine.name, "mine");

  // The same object is filled once a row matches, this time by name, and its id changes from 7 to
  // 1.
  const Lookup<TestItemInfo> found =
      RecordFinder<TestItemInfo>::find("name", "one", Cache::kSkip, &mine);
  EXPECT_TRUE(found.found());
  EXPECT_EQ(found.record(), &mine);
  EXPECT_EQ(mine.id.getValue(), 1);
}

TEST_F(RecordFinderTest, AReadThatFailsIsNeitherFoundNorMissing) {
  testing_support::expectErrorLog("no such table: TestItemInfo");
  ASSERT_TRUE(db->execSql("DROP TABLE TestItemInfo", false, true, false));

  // Skips the cache so that the lookup has to reach the dropped table.
  const Lookup<TestItemInfo> lookup = RecordFinder<TestItemInfo>::find("id", 1, Cache::kSkip);

  EXPECT_TRUE(lookup.failed());
  EXPECT_FALSE(lookup.found() || lookup.missing());
  // Unlike a missing row, a failed read offers no blank record either, so callers of
  // recordOrBlank() must be ready for null.
  EXPECT_EQ(lookup.recordOrBlank(), nullptr);
}

}  // namespace
