#include "Service/Game/JniService.h"

#include <gtest/gtest.h>

#include "Dao/RankList.h"
#include "Util/GameClock.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

namespace {

using engine::jni::JniHelper;

class JniServiceExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
    RankList::getInstance()->inGame();
    GameClock::advanceMillis(5 * 60000);
  }

  static int todayMinutes() {
    return RankList::getInstance()->getGameMinutes(RankList::todayGameTimeKey());
  }
};

TEST_F(JniServiceExitTest, SavesThePlayTimeThenAsksTheJavaSideToExit) {
  int minutesWhenAsked = -1;
  JniHelper::getRecordingHost()->setAnswer("exitGame", [&](const auto&) {
    minutesWhenAsked = todayMinutes();
    return engine::jni::JniValue();
  });
  JniService::exitGame();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("exitGame"), 1);
  EXPECT_EQ(minutesWhenAsked, 5);
  EXPECT_FALSE(RankList::getInstance()->isInGame());
}

TEST_F(JniServiceExitTest, WithoutTheJavaMethodThePlayTimeIsStillSaved) {
  JniHelper::getRecordingHost()->removeMethod({engine::jni::kJniServiceClass, "exitGame", "()V"});
  JniService::exitGame();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("exitGame"), 0);
  EXPECT_EQ(todayMinutes(), 5);
}

TEST(JniServiceSlotsTest, AreEmptyAtLoad) {
  EXPECT_FALSE(JniService::successFc || JniService::failFc || JniService::successShare ||
               JniService::failShare || JniService::successVideo || JniService::failVideo ||
               JniService::successShowKT || JniService::failShowKT || JniService::revcRankList ||
               JniService::deepLinkFunc || JniService::showKTTipFunc || JniService::reportCallBack);
  EXPECT_TRUE(JniService::myName.empty());
}

}  // namespace
