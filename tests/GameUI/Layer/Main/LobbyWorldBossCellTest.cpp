// The lobby's world-boss cell: shown beside the online cell from half an hour before the day's
// window to the day's end, in the state the time gives; gone again on a new day; its tap opens
// the world boss screen.
#include <gtest/gtest.h>

#include <string>

#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Main/OnlineCell.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

// The boss is announced this long before its window opens.
constexpr int kAnnounce = WorldBossDao::kAnnounceSeconds;

// Today's window, in seconds of the day.
int start() {
  return WorldBossDao::getInstance()->getWorldBossStartTime();
}
int end() {
  return WorldBossDao::getInstance()->getWorldBossEndTime();
}

class LobbyWorldBossCellTest : public lobby_test::LobbyScene {
 protected:
  // The device clock at the second of 2026-03-04 (a second past midnight counts into the 5th).
  static void setSecondOfDay(int second) {
    GameClock::setFixedMillis((testing_support::localSeconds(2026, 3, 4) + second) * 1000);
  }

  // The lobby leaves its scene and enters it again, as when a pushed screen pops back.
  void reenter() {
    lobby_->removeFromParent();
    show(lobby_.get());
    frame();
  }
  engine::Node* onlineNode() const { return lobby_->getNodeFromMap("onlineNode"); }
  OnlineCell* bossCell() const {
    return dynamic_cast<OnlineCell*>(onlineNode()->getChildByName(MainLayer::kWorldBossCellName));
  }

  testing_support::ScopedTimeZone zone{"UTC0"};
};

struct CellCase {
  const char* name;
  int (*second)();  // the second of the day the lobby opens at
  bool shown;
  int countdown;  // seconds to the window while it is announced; 0: open or over, no countdown
};

void PrintTo(const CellCase& c, std::ostream* out) {
  *out << c.name;
}

class LobbyWorldBossCellTable : public LobbyWorldBossCellTest,
                                public ::testing::WithParamInterface<CellCase> {};

TEST_P(LobbyWorldBossCellTable, FollowsTheTimeOfDay) {
  const CellCase& c = GetParam();
  setSecondOfDay(c.second());
  ASSERT_NO_FATAL_FAILURE(openLobby());
  ASSERT_NE(onlineNode(), nullptr);
  EXPECT_NE(onlineNode()->getChildByName(MainLayer::kOnlineCellName), nullptr)
      << "the online cell is there at any time";
  OnlineCell* cell = bossCell();
  ASSERT_EQ(cell != nullptr, c.shown);
  if (!cell)
    return;
  EXPECT_EQ(cell->getCellType(), ONLINECELL_WORLD_BOSS);
  EXPECT_TRUE(cell->isVisible());
  engine::Node* time = cell->getNodeFromMap("timeNode");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->isVisible(), c.countdown > 0);
  if (c.countdown > 0) {
    EXPECT_NEAR(cell->getCountdown(), c.countdown, 1) << "it ticks during the entry's frames";
  } else {
    EXPECT_LE(cell->getCountdown(), 0);
  }
  auto* online = onlineNode()->getChildByName(MainLayer::kOnlineCellName);
  EXPECT_LT(cell->getPositionX() + cell->getContentSize().width, online->getPositionX() + 1)
      << "the two cells do not overlap";
}

INSTANTIATE_TEST_SUITE_P(
    Times, LobbyWorldBossCellTable,
    ::testing::Values(CellCase{"BeforeTheAnnouncement", [] { return start() - kAnnounce - 1; },
                               false, 0},
                      CellCase{"Announced", [] { return start() - kAnnounce; }, true, kAnnounce},
                      CellCase{"AMinuteBeforeTheWindow", [] { return start() - 60; }, true, 60},
                      CellCase{"WindowOpen", [] { return start(); }, true, 0},
                      CellCase{"WindowOver", [] { return end() + 60; }, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A lobby that stays up: the cell comes with the online cell's refresh or the next entry once
// the boss is announced, and goes on the next entry after midnight.
TEST_F(LobbyWorldBossCellTest, ComesOnARefreshOnceAnnouncedAndGoesOnANewDay) {
  setSecondOfDay(start() - kAnnounce - 60);
  ASSERT_NO_FATAL_FAILURE(openLobby());
  ASSERT_EQ(bossCell(), nullptr);

  setSecondOfDay(start() - 30);
  engine::NotificationCenter::getInstance()->postNotification("update_online_cell", nullptr);
  ASSERT_NE(bossCell(), nullptr);
  OnlineCell* first = bossCell();
  reenter();
  EXPECT_EQ(bossCell(), first) << "one cell, not a second one";
  EXPECT_EQ(onlineNode()->getChildrenCount(), 2u);

  setSecondOfDay(24 * 3600 + 9 * 3600);
  reenter();
  EXPECT_EQ(bossCell(), nullptr);
  EXPECT_NE(onlineNode()->getChildByName(MainLayer::kOnlineCellName), nullptr);
}

TEST_F(LobbyWorldBossCellTest, ItsTapOpensTheWorldBossScreen) {
  setSecondOfDay(start() + 600);
  ASSERT_NO_FATAL_FAILURE(openLobby());
  OnlineCell* cell = bossCell();
  ASSERT_NE(cell, nullptr);
  cell->onOnline(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  ASSERT_EQ(director->getSceneCount(), 2u) << "the screen is pushed over the lobby";
  engine::Scene* top = director->getRunningScene();
  ASSERT_NE(top, scene);
  ASSERT_GT(top->getChildrenCount(), 0u);
  EXPECT_EQ(top->getChildren().front()->getName(), "WorldBossLayer");
  director->popToRootScene();
  frame();
}

}  // namespace
