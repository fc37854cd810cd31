// The lobby's tomorrow's prize (from day 1 again after the month's last, a wingman shown as
// itself, none without its goods row, rebuilt only on a new day), the mail button's property,
// the pointing hand and the poll that runs once per new lobby.
#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

class MainLayerPrizeTest : public lobby_test::LobbyScene {
 protected:
  // Signs in on the days `from` to `to` of April 2026 (a 30-day month).
  static void signIn(int to, int from = 1) {
    for (int day = from; day <= to; ++day) {
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(
          "INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) VALUES (" +
              std::to_string(day) + ", 2026, 4, " + std::to_string(day) + ", 0)",
          false, false, false));
    }
  }
  engine::Node* prize() const {
    engine::Node* holder = lobby_->getNodeFromMap("tomorrowprizeNode");
    return holder ? holder->getChildByTag(MainLayer::kPrizeTag) : nullptr;
  }
  static bool holdsWingman(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
      if (dynamic_cast<WingmanBase*>(child))
        return true;
    }
    return false;
  }

  testing_support::ScopedTimeZone zone{"UTC0"};
};

TEST_F(MainLayerPrizeTest, ThirtySignInsOfAThirtyDayMonthShowDayOne) {
  GameClock::setFixedMillis(testing_support::localSeconds(2026, 4, 30, 12) * 1000);
  signIn(30);
  openLobby();
  EXPECT_EQ(lobby_->getPrizeDay(), 1);
  ASSERT_NE(prize(), nullptr);
  EXPECT_FALSE(holdsWingman(prize())) << "day 1 is gold, shown as its picture";
}

TEST_F(MainLayerPrizeTest, AWingmanPrizeShowsTheWingmanAndIsRebuiltOnlyOnANewDay) {
  GameClock::setFixedMillis(testing_support::localSeconds(2026, 4, 3, 12) * 1000);
  signIn(2);
  openLobby();
  EXPECT_EQ(lobby_->getPrizeDay(), 3);
  engine::Node* wingman = prize();
  ASSERT_NE(wingman, nullptr);
  EXPECT_TRUE(holdsWingman(wingman)) << "row 1003 is a wingman without a picture";

  engine::NotificationCenter::getInstance()->postNotification("update_tomrrow");
  EXPECT_EQ(prize(), wingman) << "the same day keeps its prize";
  signIn(3, 3);
  engine::NotificationCenter::getInstance()->postNotification("update_tomrrow");
  EXPECT_EQ(lobby_->getPrizeDay(), 4);
  EXPECT_NE(prize(), wingman);
}

TEST_F(MainLayerPrizeTest, APrizeWithoutItsGoodsRowShowsNone) {
  GameClock::setFixedMillis(testing_support::localSeconds(2026, 4, 3, 12) * 1000);
  signIn(2);
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE LoginRewordsInfo SET gid = 99999 WHERE id = 1003", false, true, false));
  openLobby();
  EXPECT_EQ(prize(), nullptr);
}

TEST_F(MainLayerPrizeTest, TheHandLeadsToTheBattleButtonUntilStage311) {
  openLobby();
  engine::Node* plot = lobby_->getNodeFromMap("plotControl");
  ASSERT_NE(plot, nullptr);
  EXPECT_NE(plot->getParent()->getChildByName(MainLayer::kHandName), nullptr);

  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) "
      "VALUES (3, 1, 1, 0, 0)",
      false, false, false));
  lobby_->removeFromParent();
  show(lobby_.get());
  frames(kEntryFrames);
  EXPECT_EQ(plot->getParent()->getChildByName(MainLayer::kHandName), nullptr);
}

// The poll and the flush of queued writes run once per new lobby, not on a pop back to it.
TEST_F(MainLayerPrizeTest, ANewLobbyPollsOnceAndAReEntryDoesNot) {
  testing_support::LogCapture log;
  openLobby();
  const auto polls = [&log] {
    int count = 0;
    for (const std::string& line : log.lines())
      count += line.find("server request findInfos.action") != std::string::npos ? 1 : 0;
    return count;
  };
  const int first = polls();
  EXPECT_EQ(first, 1) << "the new lobby polls the server";
  lobby_->removeFromParent();
  show(lobby_.get());
  frames(kEntryFrames);
  EXPECT_EQ(polls(), first);
}

}  // namespace
