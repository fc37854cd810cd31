// The power-up popup's gate (`GameService::addZhanLi`): forced it always opens; unforced it opens
// only while the player's power is above the score stored in the player's rank row.
#include <gtest/gtest.h>

#include <vector>

#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "RecordingOutcomeScreens.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"

namespace {

void storeScore(int score) {
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  ASSERT_NE(me, nullptr);
  me->setScore(score);
  ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(me, true, true));
}

TEST(GameServicePowerUpTest, ThePopupOpensWhenForcedOrWhenThePowerIsAboveTheStoredScore) {
  struct Case {
    const char* what;
    int scoreBelowPower;  // the stored score is the power minus this
    bool force;
    bool opens;
  };
  const Case cases[] = {
      {"power above the score", 1, false, true},   {"power equal to the score", 0, false, false},
      {"power below the score", -1, false, false}, {"forced below the score", -1, true, true},
      {"forced at the score", 0, true, true},
  };
  const int power = PlayerService::getInstance()->getPower(false);
  ASSERT_GT(power, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingOutcomeScreens screens;
    storeScore(power - c.scoreBelowPower);

    EXPECT_EQ(GameService::getInstance()->addZhanLi(150, c.force), nullptr) << "none is made";

    EXPECT_EQ(screens.powerUps, c.opens ? std::vector<int>{150} : std::vector<int>{});
  }
}

}  // namespace
