/*
 * Fixes the game clock at 16:00 and calls UiService's daily check repeatedly, reading what it did
 * back from the save: the five dictionary keys and the player's old place in Rank. The check
 * depends on a network time having been taken first, which the second test shows by leaving that
 * step out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"

namespace {

DataBaseService* database() {
  return DataBaseService::getInstance();
}

// Which of the five once-a-day keys are marked.
std::vector<bool> markedKeys() {
  std::vector<bool> marked;
  for (int n = 1; n <= 5; ++n)
    marked.push_back(DictionaryDao::getInstance()->hasKey("PVPUpdate_" + std::to_string(n)));
  return marked;
}

// Whether a reshuffle ran since the last call: it keeps the player's former place.
bool reshuffleRan() {
  const bool ran =
      database()->findByAggregate("SELECT PVPOldRank FROM Rank WHERE id = 1", false, true) != 0;
  // Put back to 0 so that the next call sees only a later reshuffle. Two calls in a row would
  // therefore answer false the second time.
  EXPECT_TRUE(database()->execSql("UPDATE Rank SET PVPOldRank = 0", false, false, true));
  return ran;
}

class UiServicePVPUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 16:00:00"));
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isPvpOpen", true));
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(UiServicePVPUpdateTest, EachCallRunsTheNextHourPassedToday) {
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  // One row for each call. At 16:00 three of the five keys can be marked, one by each call, so the
  // fourth call repeats the third row and reshuffles nothing.
  const std::vector<std::vector<bool>> expected = {{true, false, false, false, false},
                                                   {true, true, false, false, false},
                                                   {true, true, true, false, false},
                                                   {true, true, true, false, false}};
  for (std::size_t call = 0; call < expected.size(); ++call) {
    SCOPED_TRACE(call + 1);
    ui->checkPVPUpdate();
    EXPECT_EQ(markedKeys(), expected[call]);
    EXPECT_EQ(reshuffleRan(), call < 3);
  }
}

TEST_F(UiServicePVPUpdateTest, NothingRunsBeforeTheGameDateIsKnown) {
  UiService::getInstance()->checkPVPUpdate();
  EXPECT_FALSE(reshuffleRan());
}

}  // namespace
