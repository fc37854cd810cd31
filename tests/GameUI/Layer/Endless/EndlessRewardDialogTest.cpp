// The reward and record dialog read from the package: kind 0's rewards stacked so that the
// first is on top and the view opens at the top, its empty form with the score, kind 1's
// records newest first and its empty table; and an endless reward row's claim, taken once and
// only once the score is reached.
#include "GameUI/Layer/Endless/EndlessRewardDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderFixture.h"
#include "Dao/PVPDao.h"
#include "GameUI/Layer/PVP/PVPHistoryCell.h"
#include "GameUI/Layer/Task/TaskCell.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/Game/PlayerService.h"
#include "Util/GameClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableViewCell.h"
#include "tests/engine/screenfile/ScreenFileFixture.h"

namespace {

// Opens the reward and record dialog in either of its kinds and reads its contents back as plain
// lists: reward ids from the scroll view's children, record names from the table's rows. Scores,
// rewards and records are stored before a dialog is opened, and `open` keeps the current one in
// `dialog`, which the reading helpers use without a null check, so it must come first. The derived
// fixture leaves the dialog out and drives a single reward row, checking its button, the gold paid
// and the stored claim mark.
class EndlessRewardDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  EndlessRewardDialog* open(EM_ENDLESSREWARD_DIALOG_TYPE kind) {
    dialog = EndlessRewardDialog::createInstance(kind);
    EXPECT_NE(dialog.get(), nullptr);
    if (dialog)
      scene->addChild(dialog.get());
    frame();
    return dialog.get();
  }
  // The reward ids of the rows from the top down.
  std::vector<int> rewardsTopDown() const {
    // Pairs each height, negated, with its reward id, so that an ascending sort puts the highest
    // row first.
    std::vector<std::pair<float, int>> rows;
    for (engine::Node* child : dialog->getScrollView()->getContainer()->getChildren()) {
      auto* row = dynamic_cast<TaskCell*>(child);
      // The id follows the 13 letters of "ENDLESSREWARD" in the key, so "ENDLESSREWARD1" gives 1.
      if (row)
        rows.emplace_back(-row->getPositionY(), std::stoi(row->rewardKey().substr(13)));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.second);
    return ids;
  }
  std::vector<std::string> recordNames() {
    std::vector<std::string> names;
    engine::TableView* table = dialog->getTableView();
    // Builds each row through the dialog's own table methods, so the list does not depend on what
    // is scrolled into view.
    for (ssize_t i = 0; i < dialog->numberOfCellsInTableView(table); ++i) {
      auto* cell = dynamic_cast<PVPHistoryCell*>(
          dialog->tableCellAtIndex(table, i)->getChildByTag(EndlessRewardDialog::kRecordTag));
      names.push_back(cell && cell->getRecord() ? cell->getRecord()->getName() : "<none>");
    }
    return names;
  }
  static void clearRewards() {
    ASSERT_TRUE(
        DataBaseService::getInstance()->execSql("DELETE FROM EndlessRewardInfo", {}, true, false));
    // Drops the cached rewards along with the table's rows, so that a dialog opened next cannot be
    // filled from rows read earlier.
    DataBaseCache::getInstance()->delCache(EndlessRewardInfo::CLAZZ);
  }
  std::string score() const {
    auto* label = dynamic_cast<engine::Label*>(dialog->getNodeFromMap("scoreLabel"));
    return label ? label->getString() : "<none>";
  }

  engine::RefPtr<EndlessRewardDialog> dialog;
};

TEST_F(EndlessRewardDialogTest, TheRewardsStackWithTheFirstOnTopAndTheViewAtTheTop) {
  ladder_fixture::setPlayer(0, 7000);
  ASSERT_NE(open(EM_ENDLESSREWARD_DIALOG_TYPE_ENDLESS), nullptr);
  EXPECT_EQ(score(), "7000");
  // The package's rewards use the bags 2001 to 2003.
  EXPECT_EQ(rewardsTopDown(), (std::vector<int>{1, 2, 3}));
  engine::ScrollView* view = dialog->getScrollView();
  const float height = view->getContainer()->getContentSize().height;
  // Offset 0 shows the bottom of the container, so the top needs a negative one: a container 500
  // high in a view of 300 would sit at -200.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -(height - view->getViewSize().height));
}

TEST_F(EndlessRewardDialogTest, NoRewardsShowTheScoreOverAnEmptyArea) {
  // Must run before the dialog is opened, as the rows are expected to be missing from the start.
  clearRewards();
  ladder_fixture::setPlayer(0, 1234);
  ASSERT_NE(open(EM_ENDLESSREWARD_DIALOG_TYPE_ENDLESS), nullptr);
  EXPECT_EQ(score(), "1234");
  EXPECT_EQ(dialog->getScrollView()->getContainer()->getChildrenCount(), 0u);
}

TEST_F(EndlessRewardDialogTest, TheRecordsShowTheNewestFirst) {
  // Pins the game clock, so that nothing reading it here depends on the day the test runs.
  ASSERT_TRUE(GameClock::setFixedFromText("2026-01-09 10:00:00"));
  ASSERT_NE(open(EM_ENDLESSREWARD_DIALOG_TYPE_PVP), nullptr);
  EXPECT_TRUE(recordNames().empty()) << "a new save has no fights";
  // The empty dialog leaves the scene, and a new one is opened once the records are saved.
  dialog->removeFromParent();
  for (const char* name : {"first", "second", "third", "fourth", "fifth"})
    ASSERT_TRUE(PVPDao::getInstance()->savePVPRecord(name, 1000, "", 1110, 2, 1));
  ASSERT_NE(open(EM_ENDLESSREWARD_DIALOG_TYPE_PVP), nullptr);
  EXPECT_EQ(recordNames(),
            (std::vector<std::string>{"fifth", "fourth", "third", "second", "first"}));
}

// Works on a row without any dialog, so `dialog` stays null here and the inherited helpers that
// read it need `open` first.
class EndlessRewardRowTest : public EndlessRewardDialogTest {
 protected:
  TaskCell* row(int rewardId) {
    auto* reward =
        static_cast<EndlessRewardInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
            EndlessRewardInfo::CLAZZ, "id", rewardId, nullptr, true));
    EXPECT_NE(reward, nullptr);
    // The row is never added to a scene; the `cell` reference is what keeps it alive for the test.
    cell = TaskCell::createInstance();
    EXPECT_NE(cell.get(), nullptr);
    if (cell)
      cell->initWithData(reward);
    return cell.get();
  }
  // A missing button counts as closed, the same as a disabled one.
  bool claimOpen() const {
    auto* button = dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap("receiveControl"));
    return button && button->isEnabled();
  }
  // Calls the handler directly, past the button's enabled state, so a refused claim shows that the
  // handler itself checks the conditions.
  void claim() { cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }

  engine::RefPtr<TaskCell> cell;
};

TEST_F(EndlessRewardRowTest, AReachedRewardIsClaimedOnce) {
  // Reward 1: 1000 points, bag 2001 of 2000 gold and 2 grenades.
  ladder_fixture::setPlayer(0, 1000);
  // The score equals the 1000 points asked, so this also pins that reaching the limit exactly is
  // enough.
  ASSERT_NE(row(1), nullptr);
  EXPECT_TRUE(claimOpen());
  // The gold is compared with this starting amount, so the test does not depend on what a new save
  // holds.
  const int gold = PlayerService::getInstance()->getMoney();
  claim();
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 2000);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("ENDLESSREWARD1"), 1);
  EXPECT_FALSE(claimOpen());
  // The button is already disabled, yet the handler runs again and must find the reward taken.
  claim();
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 2000) << "claimed once";
}

TEST_F(EndlessRewardRowTest, ARewardNotReachedTakesNoClaim) {
  // One point below the limit, the nearest score that must still be refused.
  ladder_fixture::setPlayer(0, 999);
  ASSERT_NE(row(1), nullptr);
  EXPECT_FALSE(claimOpen());
  const int gold = PlayerService::getInstance()->getMoney();
  claim();
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  // A refused claim must leave no mark, or the reward would count as taken once the score is
  // reached.
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("ENDLESSREWARD1"), 0);
}

}  // namespace
