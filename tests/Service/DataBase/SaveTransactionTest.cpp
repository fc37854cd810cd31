// A step's writes grouped on the save file: one commit for the group, nothing kept of a scope
// that is rolled back (neither rows nor records that claim them; a queued record stays the one
// the queue writes), nested scopes, and a commit that fails at its end reported as failed.
#include "Service/DataBase/SaveTransaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "WriteFixtures.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class SaveTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_records::createTables();
    db = DataBaseService::getInstance();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static TestSave* newSave(int count) {
    auto* save = new TestSave();
    save->autorelease();
    save->count = count;
    return save;
  }
  static int rows() { return test_records::rowCount("TestSave", false); }
  // What a cached lookup of the id answers: the record's id, -1 when there is no row.
  int cachedId(int id) {
    return db->findUniqueByProperty("TestSave", "id", id, nullptr, true)
        ->getPropertyValue<IntEnc>("id")
        .getValue();
  }

  DataBaseService* db = nullptr;
};

TEST_F(SaveTransactionTest, TheWritesOfAScopeReachTheFileInOneCommit) {
  write_fixtures::SaveCommitCounter counter;
  {
    SaveTransaction transaction;
    ASSERT_TRUE(transaction.isOpen());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(db->saveByAutoIncrement(newSave(i), true));
    TestSave* updated = newSave(10);
    ASSERT_TRUE(db->saveByAutoIncrement(updated, true));
    updated->count = 11;
    ASSERT_TRUE(db->saveOrUpdate(updated, true, true));
    EXPECT_EQ(counter.commits(), 0) << "nothing reaches the file before the scope's commit";
    EXPECT_TRUE(transaction.commit());
  }
  EXPECT_EQ(counter.commits(), 1);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(test_records::queryValue("TestSave", "SELECT count FROM TestSave WHERE id = 6"), "11");
}

TEST_F(SaveTransactionTest, AScopeLeftWithoutCommitKeepsNothing) {
  ASSERT_TRUE(db->execSql("INSERT INTO TestSave (id, count) VALUES (1, 1)", false, false, false));
  auto* existing =
      static_cast<TestSave*>(db->findUniqueByProperty("TestSave", "id", 1, nullptr, true));
  TestSave* inserted = newSave(7);
  {
    SaveTransaction transaction;
    ASSERT_TRUE(db->saveByAutoIncrement(inserted, true));
    ASSERT_EQ(inserted->id.getValue(), 2);
    existing->count = 9;
    ASSERT_TRUE(db->saveOrUpdate(existing, true, true));
  }
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(inserted->id.getValue(), -1) << "the record no longer claims the row it lost";
  EXPECT_EQ(cachedId(2), -1);
  auto* reread =
      static_cast<TestSave*>(db->findUniqueByProperty("TestSave", "id", 1, nullptr, true));
  EXPECT_EQ(reread->count.getValue(), 1) << "cached reads answer what the file holds";

  ASSERT_TRUE(db->saveByAutoIncrement(inserted, true)) << "saved again, it is inserted again";
  EXPECT_EQ(rows(), 2);
}

TEST_F(SaveTransactionTest, AnInnerScopeRolledBackTakesBackOnlyItsOwnWrites) {
  TestSave* outer = newSave(1);
  TestSave* inner = newSave(2);
  write_fixtures::SaveCommitCounter counter;
  {
    SaveTransaction transaction;
    ASSERT_TRUE(db->saveByAutoIncrement(outer, true));
    {
      SaveTransaction nested;
      ASSERT_TRUE(nested.isOpen());
      ASSERT_TRUE(db->saveByAutoIncrement(inner, true));
    }
    {
      SaveTransaction kept;
      ASSERT_TRUE(db->saveByAutoIncrement(newSave(3), true));
      EXPECT_TRUE(kept.commit());
    }
    EXPECT_EQ(counter.commits(), 0) << "an inner commit waits for the outer one";
    EXPECT_TRUE(transaction.commit());
  }
  EXPECT_EQ(counter.commits(), 1);
  EXPECT_EQ(rows(), 2);
  EXPECT_GT(outer->id.getValue(), 0);
  EXPECT_EQ(inner->id.getValue(), -1);
}

TEST_F(SaveTransactionTest, TheQueueCommittedInsideAScopeJoinsIt) {
  ASSERT_TRUE(db->saveByAutoIncrement(newSave(1), false));
  write_fixtures::SaveCommitCounter counter;
  {
    SaveTransaction transaction;
    ASSERT_TRUE(db->saveByAutoIncrement(newSave(2), true));
    EXPECT_TRUE(db->commit());
    EXPECT_TRUE(transaction.commit());
  }
  EXPECT_EQ(counter.commits(), 1);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(db->getQueuedCount(), 0u);
}

// A queued record written at once in a scope that is rolled back stays queued and, while its
// row exists, the record the cache answers: its queued change is neither lost nor hidden
// behind a copy read from the file.
TEST_F(SaveTransactionTest, AQueuedRecordWrittenInARolledBackScopeStaysTheOneTheQueueWrites) {
  struct Case {
    const char* what;
    bool rowExists;  // the queued write updates a row, else it inserts one
  };
  const Case cases[] = {{"an update", true}, {"an insert", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSave* record = newSave(1);
    if (c.rowExists) {
      ASSERT_TRUE(db->saveByAutoIncrement(record, true));
    }
    record->count = 2;
    ASSERT_TRUE(c.rowExists ? db->saveOrUpdate(record, false, true)
                            : db->saveByAutoIncrement(record, false));
    const int rowsBefore = rows();
    {
      SaveTransaction transaction;
      ASSERT_TRUE(db->saveOrUpdate(record, true, true));
    }
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_TRUE(db->isQueued(record));
    if (c.rowExists) {
      EXPECT_EQ(db->findUniqueByProperty("TestSave", "id", record->id.getValue(), nullptr, true),
                record);
    } else {
      EXPECT_EQ(record->id.getValue(), -1);
    }
    ASSERT_TRUE(db->commit());
    EXPECT_EQ(rows(), rowsBefore + (c.rowExists ? 0 : 1));
    EXPECT_EQ(test_records::queryValue("TestSave", "SELECT count FROM TestSave WHERE id = " +
                                                       std::to_string(record->id.getValue())),
              "2");
  }
}

// A deferred foreign key lets every statement pass and fails the commit at the end.
TEST_F(SaveTransactionTest, ACommitThatFailsAtTheEndIsReportedAndKeepsNothing) {
  testing_support::expectErrorLog("FOREIGN KEY constraint failed");
  ASSERT_TRUE(db->execSql(
      "PRAGMA foreign_keys = ON; DROP TABLE TestSave; CREATE TABLE Owner (id INTEGER PRIMARY KEY);"
      "CREATE TABLE TestSave (id INTEGER PRIMARY KEY AUTOINCREMENT, note TEXT,"
      " count INTEGER REFERENCES Owner(id) DEFERRABLE INITIALLY DEFERRED)",
      false, false, false));
  TestSave* orphan = newSave(5);  // no Owner 5
  testing_support::LogCapture log;
  bool committed = true;
  {
    SaveTransaction transaction;
    ASSERT_TRUE(db->saveByAutoIncrement(orphan, true)) << "the statement itself passes";
    committed = transaction.commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_TRUE(log.contains("FOREIGN KEY constraint failed"));
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(orphan->id.getValue(), -1);
  EXPECT_EQ(cachedId(1), -1);
  EXPECT_TRUE(db->execSql("INSERT INTO Owner (id) VALUES (1)", false, false, false))
      << "the file takes writes again after the failed commit";
}

// An interrupted write makes SQLite roll back the scope's whole transaction; what follows in
// the scope must not run on its own and be committed as if the scope had kept it.
TEST_F(SaveTransactionTest, AfterSQLiteEndedTheScopeNothingMoreRunsOnTheFile) {
  testing_support::expectErrorLog("interrupted");
  testing_support::expectErrorLog("the transaction of the save file has ended");
  testing_support::expectErrorLog("no such savepoint");
  sqlite3* save = db->getConnet(false);
  {
    SaveTransaction transaction;
    ASSERT_TRUE(db->saveByAutoIncrement(newSave(1), true));
    sqlite3_progress_handler(
        save, 1, [](void*) { return 1; }, nullptr);
    EXPECT_FALSE(db->execSql("INSERT INTO TestSave (count) VALUES (2)", false, false, false));
    sqlite3_progress_handler(save, 0, nullptr, nullptr);
    ASSERT_TRUE(sqlite3_get_autocommit(save)) << "SQLite ended the transaction";

    EXPECT_FALSE(db->execSql("INSERT INTO TestSave (count) VALUES (3)", false, false, false));
    EXPECT_FALSE(db->saveByAutoIncrement(newSave(4), true));
    EXPECT_FALSE(transaction.commit());
  }
  EXPECT_EQ(rows(), 0);
}

}  // namespace
