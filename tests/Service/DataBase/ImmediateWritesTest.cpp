// Writes at once while a holder keeps the write queue: the rules see no queue while a scope
// lives, the holders keep holding it, and what they queued stays queued for their commit.
#include "Service/DataBase/ImmediateWrites.h"

#include <gtest/gtest.h>

#include "Service/DataBase/DataBaseService.h"
#include "TestRecords.h"
#include "engine/base/AutoreleasePool.h"

namespace {

TEST(ImmediateWritesTest, LiftsTheQueueForItsLifeAndKeepsWhatTheHolderQueued) {
  test_records::createTables();
  DataBaseService* db = DataBaseService::getInstance();
  db->setWritesQueued(DataBaseService::WriteHolder::BATTLE, true);
  auto* loot = new TestSave();
  loot->autorelease();
  ASSERT_TRUE(db->saveByAutoIncrement(loot, !db->writesQueued()));
  {
    const ImmediateWrites atOnce;
    EXPECT_FALSE(db->writesQueued());
    {
      const ImmediateWrites nested;
      EXPECT_FALSE(db->writesQueued());
    }
    EXPECT_FALSE(db->writesQueued()) << "the outer scope still lives";
    EXPECT_TRUE(db->writesQueuedBy(DataBaseService::WriteHolder::BATTLE));
  }
  EXPECT_TRUE(db->writesQueued());
  EXPECT_TRUE(db->isQueued(loot));
  EXPECT_EQ(test_records::rowCount("TestSave", false), 0);
  db->setWritesQueued(DataBaseService::WriteHolder::BATTLE, false);
  EXPECT_FALSE(db->writesQueued());
  ASSERT_TRUE(db->commit());
  EXPECT_EQ(test_records::rowCount("TestSave", false), 1);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
