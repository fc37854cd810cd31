// The player's row as the player service receives it, the online-time count its first read
// starts, and the purchase log with its sum.
#include "Dao/PlayerDao.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerOlDao.h"
#include "Dao/PlayerPayDao.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerPay.h"
#include "Service/Game/PlayerService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "support/LocalTime.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// The caller owns the row. In addPayLog(pay(7, 30).get()) the temporary RefPtr keeps it alive
// until the end of that statement and no longer.
engine::RefPtr<PlayerPay> pay(int payId, int count) {
  engine::RefPtr<PlayerPay> row = engine::makeRef<PlayerPay>();
  row->setPayId(payId);
  row->setPayCount(count);
  row->setPayTime("2026-03-10 12:00:00");
  return row;
}

TEST(PlayerDaoTest, ThePlayerServiceHoldsTheSavedPlayerRow) {
  Player* player = PlayerService::getInstance()->getPlayer();

  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getId(), 1);
  EXPECT_EQ(player, PlayerDao::getInstance()->initPlayer()) << "the cached row every time";
}

// The stored row is removed by SQL, so initPlayer() has to insert one. The money is then read from
// the table, which proves that the row was saved and not just returned.
TEST(PlayerDaoTest, AMissingPlayerRowIsWrittenFresh) {
  runSave("DELETE FROM Player");

  Player* player = PlayerDao::getInstance()->initPlayer();

  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getId(), 1);
  EXPECT_EQ(saveInt("SELECT money FROM Player WHERE id = 1"), 1000);
}

// A session of today ended an hour ago with 100 s counted for step 1 (which needs 300 s); the
// game starts again now.
TEST(PlayerDaoOnlineTimeTest, TheCountAfterStartUpHoldsTheTimePlayedNotTheHourClosed) {
  const testing_support::ScopedTimeZone zone("UTC0");
  const int64_t now = testing_support::localSeconds(2026, 3, 4, 12);
  GameClock::setFixedMillis(now * 1000);
  // loginTime lies 3600 s back. If the closed hour counted, step 1 would pass its 300 s at once
  // instead of standing at 130 below.
  runSave(
      "INSERT INTO PlayerOnLine (year, month, day, getIdx, loginTime, onlineTime, isget) "
      "VALUES (2026, 3, 4, 1, '" +
      std::to_string(now - 3600) + "', 100, 0)");
  PlayerOlDao* online = PlayerOlDao::getInstance();

  ASSERT_NE(PlayerDao::getInstance()->initPlayer(), nullptr);
  GameClock::advanceMillis(30 * 1000);
  EXPECT_EQ(online->SurplusTime(), 130) << "100 s played before, 30 s since the start";

  // A later read of the row (after a refused write, say) leaves the count running.
  GameClock::advanceMillis(30 * 1000);
  // The clock stands 60 s after the start here. The row's 100 s, these 60 s and 10 s more make
  // 170; a restarted count would lose the 30 s since the last SurplusTime().
  ASSERT_NE(PlayerDao::getInstance()->initPlayer(), nullptr);
  GameClock::advanceMillis(10 * 1000);
  EXPECT_EQ(online->SurplusTime(), 170);
  // The fixed time is static state of GameClock, so it would otherwise outlast this test.
  GameClock::useSystemClock();
}

TEST(PlayerDaoOnlineTimeTest, TheFirstStartOfTheDayMakesStepOne) {
  const testing_support::ScopedTimeZone zone("UTC0");
  GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 4, 12) * 1000);
  // Without this a step row made earlier could satisfy the checks below.
  runSave("DELETE FROM PlayerOnLine");

  ASSERT_NE(PlayerDao::getInstance()->initPlayer(), nullptr);

  EXPECT_EQ(PlayerOlDao::getInstance()->getAlreadyCount(), 1);
  EXPECT_EQ(saveInt("SELECT onlineTime FROM PlayerOnLine WHERE day = 4 AND getIdx = 1"), 0);
  GameClock::useSystemClock();
}

TEST(PlayerDaoTest, PurchasesAreLoggedInOrderAndFoundByPayId) {
  PlayerDao* dao = PlayerDao::getInstance();
  ASSERT_TRUE(dao->addPayLog(pay(7, 30).get()));
  ASSERT_TRUE(dao->addPayLog(pay(9, 1).get()));

  std::vector<int> payIds;
  for (ModelBase* record : dao->findPayLog())
    payIds.push_back(static_cast<PlayerPay*>(record)->getPayId());
  EXPECT_EQ(payIds, (std::vector<int>{7, 9}));
  EXPECT_EQ(dao->findPayById(9)->getPayCount(), 1);
  // An unknown pay id is answered by a row object whose id is -1, not by null, so callers have to
  // test the id.
  EXPECT_EQ(dao->findPayById(8)->getId(), -1);
}

// The name becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores and needs each one to be unique.
struct SumCase {
  const char* name;
  std::vector<int> counts;
  int sum;
};

class PayLogSumTest : public testing::TestWithParam<SumCase> {};

TEST_P(PayLogSumTest, SumsTheCountsOfTheLog) {
  // Each row carries pay id 1, so the sum must take repeated ids separately: 6 + 30 + 68 = 104.
  for (int count : GetParam().counts) {
    ASSERT_TRUE(PlayerDao::getInstance()->addPayLog(pay(1, count).get()));
  }
  EXPECT_EQ(PlayerPayDao::getInstance()->getSumPay(), GetParam().sum);
}

// The last case adds up to 4294967294, which no 32-bit int holds; the sum stops at INT_MAX instead
// of wrapping round to -2.
INSTANTIATE_TEST_SUITE_P(Cases, PayLogSumTest,
                         testing::Values(SumCase{"EmptyLog", {}, 0},
                                         SumCase{"ThreePurchases", {6, 30, 68}, 104},
                                         SumCase{"SumBeyondInt", {INT_MAX, INT_MAX}, INT_MAX}),
                         [](const testing::TestParamInfo<SumCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
