// The leaderboard dialog read from the package over the sample ladder: the table's rows with
// the gap for a player near the top and far down, the player's fixed row, the tabs, the reuse
// of cells and the close.
#include "GameUI/Layer/Ranking/RankDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Checks the leaderboard dialog at two levels: the static arithmetic that maps table cells to list
// rows, and the opened dialog with its table, tabs and closing. Tests that need a certain place
// call `placePlayerAt` before `open`, so the dialog starts from a ladder that already has the
// player there. Expected names come from the dialog's own `getRankList`, and a cell below the gap
// shows the list row one index lower. Button handlers are called directly, while the tap test
// sends touches through the scene.
class RankDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  // Gives the player the power that puts it at the place of the power list.
  static void placePlayerAt(int place) {
    RankDao* ranks = RankDao::getInstance();
    // One point more than the score now at that place. If place 5 holds 900 points and the player
    // has 700, 901 is wanted and 201 are added. The closing check on the place catches a ladder
    // where the extra point also ties or passes the row above.
    const int wanted = ranks->findScoreByRanking(place) + 1;
    ASSERT_TRUE(ranks->addScore(wanted - ranks->findMyRankScore()));
    ASSERT_EQ(ranks->findMyRank(), place);
  }
  // May return null after recording the failure, so callers assert on the result before using it.
  RankDialog* open(EM_RANK_DIALOG_TYPE kind) {
    RankDialog* dialog = RankDialog::createInstance(kind);
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
  // The row a cell of the table shows.
  static RankCell* rowAt(RankDialog* dialog, ssize_t index) {
    // Asks the dialog for the cell rather than the table for one on screen, so rows further down
    // the list can be checked without scrolling.
    engine::TableViewCell* cell = dialog->tableCellAtIndex(dialog->getTableView(), index);
    return cell ? dynamic_cast<RankCell*>(cell->getChildByTag(RankDialog::kRowTag)) : nullptr;
  }
  static std::string nameOf(RankCell* row) {
    auto* label = row ? dynamic_cast<engine::Label*>(row->getNodeFromMap("nameLabel")) : nullptr;
    // A missing row or label gives a text that matches no expected name, so the test fails on a
    // comparison instead of dereferencing null.
    return label ? label->getString() : std::string("(no row)");
  }
  static std::string listName(RankDialog* dialog, ssize_t index) {
    // The index is a position in the list, not in the table, and must lie inside the list; past
    // the gap the caller subtracts one first.
    auto* rank = dynamic_cast<Rank*>(dialog->getRankList().at(index));
    return rank ? rank->getName() : std::string();
  }
  static engine::ControlButton* tab(RankDialog* dialog, const char* name) {
    return dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(name));
  }
  static RankCell* myRow(RankDialog* dialog) {
    return dynamic_cast<RankCell*>(dialog->getNodeFromMap("myRankCell"));
  }
};

TEST_F(RankDialogTest, TheGapComesLastNearTheTopAndAfterTheTopTenFarDown) {
  const struct {
    ssize_t cell;
    ssize_t rows;
    int place;
    ssize_t cells;
    ssize_t row;  // -1: the gap
  } cases[] = {{0, 21, 5, 21, 0},    {19, 21, 5, 21, 19},  {20, 21, 5, 21, -1},
               {9, 21, 20, 21, 9},   {20, 21, 20, 21, -1}, {9, 31, 57, 32, 9},
               {10, 31, 57, 32, -1}, {11, 31, 57, 32, 10}, {31, 31, 57, 32, 30},
               {32, 31, 57, 32, -1}, {3, 2, 1, 2, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell << ", place " << c.place);
    EXPECT_EQ(RankDialog::cellCount(c.rows, c.place), c.cells);
    EXPECT_EQ(RankDialog::rowIndexOfCell(c.cell, c.rows, c.place), c.row);
  }
}

TEST_F(RankDialogTest, APlayerAtPlaceFiveSeesTheTopTwentyThenTheGap) {
  placePlayerAt(5);
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  // The list holds one row more than is shown by name: its 21st position is where the gap appears.
  ASSERT_EQ(dialog->getRankList().size(), 21);
  EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTableView()), 21);
  EXPECT_EQ(nameOf(rowAt(dialog, 0)), listName(dialog, 0));
  EXPECT_EQ(nameOf(rowAt(dialog, 19)), listName(dialog, 19));
  EXPECT_EQ(nameOf(rowAt(dialog, 20)), RankCell::kGapText);
  ASSERT_NE(myRow(dialog), nullptr);
  EXPECT_TRUE(myRow(dialog)->isMine());
  EXPECT_EQ(myRow(dialog)->getSmallDigits()->getString(), "5");
  // The tab of the list on show is the disabled one, so the enabled state tells which list is
  // selected.
  EXPECT_FALSE(tab(dialog, "rankControl1")->isEnabled());
  EXPECT_TRUE(tab(dialog, "rankControl2")->isEnabled());
}

TEST_F(RankDialogTest, APlayerAtPlaceFiftySevenSeesTheTopTenTheGapAndTheNeighbourhood) {
  placePlayerAt(57);
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  const ssize_t rows = dialog->getRankList().size();
  // The checks below read list row 10 through cell 11 and the last row through cell `rows`; more
  // than 11 rows keeps those two cells distinct and inside the list.
  ASSERT_GT(rows, 11);
  EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTableView()), rows + 1);
  EXPECT_EQ(nameOf(rowAt(dialog, 9)), listName(dialog, 9));
  EXPECT_EQ(nameOf(rowAt(dialog, 10)), RankCell::kGapText);
  EXPECT_EQ(nameOf(rowAt(dialog, 11)), listName(dialog, 10));
  EXPECT_EQ(nameOf(rowAt(dialog, rows)), listName(dialog, rows - 1));
  EXPECT_EQ(myRow(dialog)->getSmallDigits()->getString(), "57");
}

TEST_F(RankDialogTest, TheArenaTabSwapsTheTabsAndThePlayersPlaceAndReusesTheCells) {
  placePlayerAt(5);
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  engine::TableView* table = dialog->getTableView();
  ASSERT_NE(table, nullptr);
  // Remembers the row objects on screen before the switch. Comparing pointers afterwards tells a
  // refilled row from a newly made one, which the texts alone could not.
  std::set<RankCell*> made;
  for (ssize_t index : table->getShownIndices())
    made.insert(dynamic_cast<RankCell*>(table->cellAtIndex(index)->getChildByTag(1)));
  ASSERT_FALSE(made.empty());

  dialog->onBattle(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_TRUE(tab(dialog, "rankControl1")->isEnabled());
  EXPECT_FALSE(tab(dialog, "rankControl2")->isEnabled());
  const int pvpPlace = PVPDao::getInstance()->getMyPVPRank();
  EXPECT_EQ(dialog->getMyPlace(), pvpPlace);
  // The arena place comes from the sample data, so the test works out which digit group should
  // carry it: the big ones up to `kLastBigPlace`, the small ones beyond.
  const std::string shown = pvpPlace <= RankCell::kLastBigPlace
                                ? myRow(dialog)->getBigDigits()->getString()
                                : myRow(dialog)->getSmallDigits()->getString();
  EXPECT_EQ(shown, std::to_string(pvpPlace));
  for (ssize_t index : table->getShownIndices()) {
    auto* row = dynamic_cast<RankCell*>(table->cellAtIndex(index)->getChildByTag(1));
    EXPECT_EQ(made.count(row), 1u) << "cell " << index << " was made anew";
    EXPECT_EQ(nameOf(row), listName(dialog, RankDialog::rowIndexOfCell(
                                                index, dialog->getRankList().size(), pvpPlace)));
  }

  dialog->onPower(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(tab(dialog, "rankControl1")->isEnabled());
  // Going back must restore the place in the power list, not keep the arena one.
  EXPECT_EQ(dialog->getMyPlace(), 5);
}

TEST_F(RankDialogTest, ClosingTwiceRemovesItOnceAndTheTabsThenDoNothing) {
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  // Holds a reference of its own, so the dialog can still be read and called after it has left the
  // scene.
  engine::RefPtr<RankDialog> kept(dialog);
  dialog->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // The second close comes before a frame has run, so it meets a dialog that is already closing.
  dialog->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(dialog->getParent(), nullptr);
  dialog->onBattle(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(tab(dialog, "rankControl1")->isEnabled()) << "still the power list";
}

TEST_F(RankDialogTest, ATapThatBeganAndEndedOutsideTheTableClosesIt) {
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<RankDialog> kept(dialog);
  const engine::Vec2 onTable(400, 260);
  const engine::Vec2 outside(10, 10);
  // A touch that begins outside but ends on the table must leave the dialog open. It comes first
  // because the next touch, outside at both ends, removes the dialog.
  touch(outside, onTable);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, outside);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(RankDialogTest, TheClosingTimelineRemovesIt) {
  RankDialog* dialog = open(EM_RANK_DIALOG_POWER);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<RankDialog> kept(dialog);
  // Plays the closing timeline without calling `onClose`, so the removal has to come from the
  // timeline itself; the 30 frames give it time to finish.
  dialog->getCCBAnimationManager()->runAnimationsForSequenceNamed("tlOut");
  frames(30);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
