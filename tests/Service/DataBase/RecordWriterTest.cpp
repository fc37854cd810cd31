/*
 * Exercises the ways DataBaseService changes stored rows: writing a record at once, queuing it
 * until commit(), deleting it, or running plain SQL. A test builds or loads a record, calls the
 * service, then compares two views of the result: what the file holds, read through test_records,
 * and what the service's own lookups return. TestSave rows live in the save file, TestItemInfo and
 * TestParentInfo rows in the configuration file, so counts and statements carry a flag that picks
 * the file. The tests count rows from zero and so need empty tables at the start.
 */
#include "Service/DataBase/RecordWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "DataBaseTestFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class RecordWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_records::createTables();
    db = DataBaseService::getInstance();
  }
  // Drops the pool's hold on the records made by newSave(), so no pointer to one may be used past
  // the test body.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // A failed ASSERT_TRUE returns from this helper only: the test is marked as failed, but its body
  // goes on. With info set the statement runs on the configuration file, otherwise on the save
  // file.
  void exec(const std::string& sql, bool info = false) {
    ASSERT_TRUE(db->execSql(sql, false, info, false)) << sql;
  }
  // A column of one row as the file holds it, for a class of that file.
  static std::string stored(const std::string& className, const std::string& sql) {
    return test_records::queryValue(className, sql);
  }
  // The pool holds the record, so callers must not delete it. The id is not set here: a test
  // assigns one or lets saveByAutoIncrement() fill it in.
  static TestSave* newSave(int count, const std::string& note = "") {
    auto* save = new TestSave();
    save->autorelease();
    save->count = count;
    save->note = note;
    return save;
  }

  DataBaseService* db = nullptr;
};

// The insert writes the generated id back into the record. That id is what lets the following
// saveOrUpdate() find the row and change it instead of adding a second one.
TEST_F(RecordWriterTest, AutoIncrementInsertTakesTheNewRowsIdSoTheNextSaveUpdates) {
  TestSave* save = newSave(3, "first");

  ASSERT_TRUE(db->saveByAutoIncrement(save, true));
  EXPECT_GT(save->id.getValue(), 0);
  save->note = "second";
  ASSERT_TRUE(db->saveOrUpdate(save, true, true));

  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
  EXPECT_EQ(stored("TestSave",
                   "SELECT note FROM TestSave WHERE id = " + std::to_string(save->id.getValue())),
            "second");
  // Compares pointers: the cached lookup has to return the very object that was saved, not an
  // equal copy.
  EXPECT_EQ(db->findUniqueByProperty("TestSave", "id", save->id.getValue(), nullptr, true), save);
}

// With the last argument true, saveOrUpdate() looks for the id first. Id 40 is unknown on the
// first call, which inserts it with count 1, and known on the second, which updates count to 2 in
// the same row.
TEST_F(RecordWriterTest, ExistenceCheckInsertsAnUnknownIdAndUpdatesAKnownOne) {
  TestSave* save = newSave(1);
  save->id = 40;

  ASSERT_TRUE(db->saveOrUpdate(save, true, true));
  save->count = 2;
  ASSERT_TRUE(db->saveOrUpdate(save, true, true));

  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
  EXPECT_EQ(stored("TestSave", "SELECT count FROM TestSave WHERE id = 40"), "2");
}

// With the last argument false there is no fallback to an insert. The update for id 41 matches no
// row, so the call returns false and the table stays empty.
TEST_F(RecordWriterTest, UpdateThatChangesNoRowIsReportedAsNotDone) {
  testing_support::expectErrorLog("has no row with id 41, nothing written");
  TestSave* save = newSave(1);
  save->id = 41;
  testing_support::LogCapture log;

  EXPECT_FALSE(db->saveOrUpdate(save, true, false));

  EXPECT_TRUE(log.contains("TestSave has no row with id 41"));
  EXPECT_EQ(test_records::rowCount("TestSave", false), 0);
}

// Floats are compared as stored text because the rounding happens on the way into the file: six
// decimals, without surplus zeros. So 3.14159274 becomes 3.141593, and 0.0000004 rounds to 0.0.
// The negative tiny value must lose its sign as well and not end up as -0.0.
TEST_F(RecordWriterTest, StoredValuesFollowThePropertyKinds) {
  struct FloatCase {
    float written;
    const char* storedText;
    float readBack;
  };
  const FloatCase floats[] = {
      {1.5f, "1.5", 1.5f},        {0.0000004f, "0.0", 0.0f},
      {-0.0000004f, "0.0", 0.0f}, {3.14159274f, "3.141593", 3.141593f},
      {-2.25f, "-2.25", -2.25f},
  };
  int id = 0;
  for (const FloatCase& value : floats) {
    TestItemInfo written;
    written.id = ++id;
    written.speed = value.written;
    ASSERT_TRUE(db->saveOrUpdate(&written, true, true));
    const std::string where = " FROM TestItemInfo WHERE id = " + std::to_string(id);
    EXPECT_EQ(stored("TestItemInfo", "SELECT speed" + where), value.storedText) << value.written;
    // The lookup bypasses the cache, so the value compared is the rounded one and not the one
    // still held by the written record.
    EXPECT_FLOAT_EQ(static_cast<TestItemInfo*>(
                        db->findUniqueByProperty("TestItemInfo", "id", id, nullptr, false))
                        ->speed,
                    value.readBack);
  }

  TestItemInfo kinds;
  kinds.id = 100;
  kinds.name = "";
  // This is 2^53 + 1, the first positive integer a double can't hold. A detour through floating
  // point would store 9007199254740992 instead.
  kinds.big = 9007199254740993LL;
  kinds.flag = true;
  // Only the parent's id reaches the row, in the parent_id column.
  kinds.getParent()->id = 7;
  ASSERT_TRUE(db->saveOrUpdate(&kinds, true, true));
  const std::string where = " FROM TestItemInfo WHERE id = 100";
  // An empty string has to arrive as text of length zero, not as NULL. The type name in front of
  // the colon tells the two apart.
  EXPECT_EQ(stored("TestItemInfo", "SELECT typeof(name) || ':' || name" + where), "text:");
  EXPECT_EQ(stored("TestItemInfo", "SELECT big" + where), "9007199254740993");
  EXPECT_EQ(stored("TestItemInfo", "SELECT parent_id" + where), "7");
  // The flag was set to true, yet its column stays NULL: a property of this kind is not written.
  EXPECT_EQ(stored("TestItemInfo", "SELECT typeof(flag)" + where), "null");
}

// The text holds both kinds of quote, a semicolon, a comment start and a multi-byte character.
// Pasted into a statement, it would end the literal early; bound as a value, it comes back byte
// for byte. The lookup by note sends the same text through a query condition, so that path is
// covered too.
TEST_F(RecordWriterTest, TextIsBoundNeverPartOfTheStatement) {
  const std::string hostile = "O'Brien\"; DROP TABLE TestSave; -- \xE5\x90\x8D";
  TestSave* save = newSave(1, hostile);

  ASSERT_TRUE(db->saveByAutoIncrement(save, true));
  ModelBase* found = db->findUniqueByProperty("TestSave", "note", hostile, nullptr, false);

  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getPropertyValue<std::string>("note"), hostile);
  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
}

// A false second argument queues the write. Until commit() the file keeps the old count of 1,
// while a cached lookup already returns the changed object, so callers see their own pending
// change.
TEST_F(RecordWriterTest, QueuedWritesWaitForCommitAndAreSeenByCachedReadsMeanwhile) {
  exec("INSERT INTO TestSave (id, count) VALUES (1, 1)");
  auto* save =
      static_cast<TestSave*>(db->findUniqueByProperty("TestSave", "id", 1, nullptr, false));
  save->count = 5;

  ASSERT_TRUE(db->saveOrUpdate(save, false, true));
  ASSERT_TRUE(db->saveOrUpdate(save, false, true));  // queued once
  TestSave* added = newSave(9);
  ASSERT_TRUE(db->saveByAutoIncrement(added, false));

  // Three calls leave two entries, because the same record is not queued twice.
  EXPECT_EQ(db->getQueuedCount(), 2u);
  EXPECT_EQ(stored("TestSave", "SELECT count FROM TestSave WHERE id = 1"), "1");
  EXPECT_EQ(db->findUniqueByProperty("TestSave", "id", 1, nullptr, true), save);

  testing_support::LogCapture log;
  EXPECT_TRUE(db->commit());
  EXPECT_TRUE(log.contains("commit:size2"));
  EXPECT_EQ(db->getQueuedCount(), 0u);
  EXPECT_EQ(stored("TestSave", "SELECT count FROM TestSave WHERE id = 1"), "5");
  EXPECT_EQ(test_records::rowCount("TestSave", false), 2);
  // A queued insert has its id once the commit has run. Row 1 exists already, so the new id must
  // be greater than 1.
  EXPECT_GT(added->id.getValue(), 1);
}

// One commit covers the queued records of both files. A failing record neither stops nor undoes
// the others: two are written, the call returns false, and just the failed one stays queued for
// the next commit.
TEST_F(RecordWriterTest, CommitWritesEveryFileAndKeepsOnlyWhatFailedQueued) {
  testing_support::expectErrorLog("no such table: TestParentInfo");
  exec("DROP TABLE TestParentInfo", true);
  TestSave* save = newSave(1);
  TestItemInfo item;
  item.id = 1;
  TestParentInfo orphan;  // its table is gone: the write fails
  orphan.id = 1;

  ASSERT_TRUE(db->saveOrUpdate(save, false, true));
  ASSERT_TRUE(db->saveOrUpdate(&item, false, true));
  ASSERT_TRUE(db->saveOrUpdate(&orphan, false, true));
  testing_support::LogCapture log;

  EXPECT_FALSE(db->commit());

  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
  EXPECT_EQ(test_records::rowCount("TestItemInfo", true), 1);
  EXPECT_EQ(db->getQueuedCount(), 1u);
  EXPECT_TRUE(log.contains("no such table"));

  // With the table back, a second commit writes the remaining record without it being queued
  // again. It also empties the queue before the local records go out of scope.
  exec("CREATE TABLE TestParentInfo (id INTEGER PRIMARY KEY, title TEXT)", true);
  EXPECT_TRUE(db->commit());
  EXPECT_EQ(db->getQueuedCount(), 0u);
  EXPECT_EQ(test_records::rowCount("TestParentInfo", true), 1);
}

TEST_F(RecordWriterTest, ChildKilledDuringCommitLeavesTheOldOrTheNewStateNeverABrokenFile) {
  const int kEarlierRows = 10;
  const int kQueuedRows = 200;
  // The child opens the save file on its own: a connection must not cross a fork, and the
  // file is locked while one is open.
  ASSERT_TRUE(db->closeData());
  child_process::Ending ending = child_process::run([&] {
    // The return codes 1 to 3 mark a failed preparation step. Any normal exit, including the 0
    // after a commit that survives, fails the check for the signal below.
    if (!db->openData())
      return 1;
    for (int i = 0; i < kEarlierRows; ++i) {
      if (!db->saveByAutoIncrement(newSave(i), true))
        return 2;
    }
    // 200 notes of 1024 characters come to about 200 KB, far more than the free space in existing
    // pages can be expected to take, so the commit has to extend the file.
    for (int i = 0; i < kQueuedRows; ++i) {
      if (!db->saveByAutoIncrement(newSave(i, std::string(1024, 'n')), false))
        return 3;
    }
    // The file may not grow: the commit dies while it writes the new pages.
    child_process::limitFileSize(
        test_files::readBytes(test_files::writable("Grimwarden.db")).size(), true);
    static_cast<void>(db->commit());  // the child dies inside it
    return 0;
  });
  ASSERT_TRUE(ending.killedBy(SIGXFSZ));

  ASSERT_TRUE(db->openData());
  EXPECT_EQ(stored("TestSave", "PRAGMA integrity_check"), "ok");
  // Either all queued rows are there or none: 10 or 210. A number in between would mean that the
  // commit was split into several transactions.
  int rows = test_records::rowCount("TestSave", false);
  EXPECT_TRUE(rows == kEarlierRows || rows == kEarlierRows + kQueuedRows) << rows;
}

// The record is cached, part of a findAll() result and queued when it is deleted. It must vanish
// from all three places, or a later lookup or commit would bring it back.
TEST_F(RecordWriterTest, DeletedRecordLeavesTheCacheAndTheQueue) {
  exec("INSERT INTO TestSave (id, count) VALUES (1, 1), (2, 2)");
  ModelBase* first = db->findUniqueByProperty("TestSave", "id", 1, nullptr, true);
  ASSERT_EQ(db->findAll("TestSave").size(), 2);
  ASSERT_TRUE(db->saveOrUpdate(first, false, true));

  ASSERT_TRUE(db->deleteModel("TestSave", first));

  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
  ModelBase* again = db->findUniqueByProperty("TestSave", "id", 1, nullptr, true);
  // A lookup that finds nothing returns a record with id -1 here, not a null pointer, so the id is
  // what tells a miss from a hit.
  EXPECT_EQ(again->getPropertyValue<IntEnc>("id").getValue(), -1);
  EXPECT_EQ(db->findAll("TestSave").size(), 1);
  EXPECT_EQ(db->getQueuedCount(), 0u);
  EXPECT_TRUE(db->commit());
  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
}

// Emptying the table also drops its cached and queued records. The id counter survives: the
// highest earlier id was 7, so the next insert gets 8, where a restarted counter would give 1.
TEST_F(RecordWriterTest, DelAllEmptiesTheTableAndNewIdsStayAboveEveryEarlierOne) {
  testing_support::expectErrorLog("no such table: NoSuchTable");
  exec("INSERT INTO TestSave (id, count) VALUES (1, 1), (7, 7)");
  ModelBase* cached = db->findUniqueByProperty("TestSave", "id", 7, nullptr, true);
  ASSERT_TRUE(db->saveOrUpdate(cached, false, true));

  ASSERT_TRUE(db->delAll("TestSave", false));
  EXPECT_EQ(test_records::rowCount("TestSave", false), 0);
  EXPECT_EQ(db->findUniqueByProperty("TestSave", "id", 7, nullptr, true)
                ->getPropertyValue<IntEnc>("id")
                .getValue(),
            -1);
  EXPECT_EQ(db->getQueuedCount(), 0u);

  TestSave* fresh = newSave(1);
  ASSERT_TRUE(db->saveByAutoIncrement(fresh, true));
  EXPECT_EQ(fresh->id.getValue(), 8);
  EXPECT_FALSE(db->delAll("NoSuchTable", false));
}

// A text may hold several statements, and all of them run: A ends up with two rows. The third
// argument picks the file, true meaning the configuration file.
TEST_F(RecordWriterTest, ExecSqlRunsWholeTextsOnTheChosenFile) {
  testing_support::expectErrorLog("no such table: Missing");
  EXPECT_TRUE(db->execSql("CREATE TABLE A (x); INSERT INTO A VALUES (1); INSERT INTO A VALUES (2)",
                          false, false, false));
  EXPECT_EQ(test_records::rowCount("A", false), 2);
  EXPECT_TRUE(db->execSql("CREATE TABLE B (x)", false, true, true));
  // The class name only selects the file to query. Rank belongs to the configuration file, so this
  // shows that B was created there.
  EXPECT_EQ(stored("Rank", "SELECT count(*) FROM sqlite_master WHERE name = 'B'"), "1");

  testing_support::LogCapture log;
  EXPECT_FALSE(db->execSql("INSERT INTO Missing VALUES (1)", false, false, false));
  EXPECT_TRUE(log.contains("no such table: Missing"));
}

// A null record makes each of the three calls return false and leaves nothing in the queue, where
// it would otherwise surface only at commit().
TEST_F(RecordWriterTest, NullRecordsAreRefusedWithALogLine) {
  testing_support::LogCapture log;
  EXPECT_FALSE(db->saveOrUpdate(nullptr, true, true));
  EXPECT_FALSE(db->saveByAutoIncrement(nullptr, false));
  EXPECT_FALSE(db->deleteModel("TestSave", nullptr));
  EXPECT_EQ(db->getQueuedCount(), 0u);
  EXPECT_TRUE(log.contains("no record"));
}

}  // namespace
