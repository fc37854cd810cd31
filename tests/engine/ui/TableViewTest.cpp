// The table view makes only the cells in view, reuses the cells that scroll out, places
// index 0 at the top when filled top-down, and reports taps on cells.
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// 100 rows of 40 points; counts the cells it had to make and the indices asked for.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  ssize_t count = 100;
  int made = 0;
  std::vector<ssize_t> asked;
  std::vector<ssize_t> recycled;
  std::vector<ssize_t> touched;

  Size cellSizeForTable(TableView*) override { return Size(200, 40); }
  TableViewCell* tableCellAtIndex(TableView* table, ssize_t index) override {
    asked.push_back(index);
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      cell->setContentSize(Size(200, 40));
      ++made;
    }
    return cell;
  }
  ssize_t numberOfCellsInTableView(TableView*) override { return count; }
  void tableCellWillRecycle(TableView*, TableViewCell* cell) override {
    recycled.push_back(cell->getIdx());
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override {
    touched.push_back(cell->getIdx());
  }
};

class TableViewTest : public engine_testing::RunningScene {
 protected:
  Rows rows;
  TableView* table = nullptr;

  // A 200 x 200 view at (0, 0): five rows in view.
  void SetUp() override {
    RunningScene::SetUp();
    table = TableView::create(&rows, Size(200, 200));
    table->setDelegate(&rows);
    show(table);
  }
};

TEST_F(TableViewTest, OpensAtTheTopWithOnlyTheVisibleCells) {
  EXPECT_EQ(table->getShownIndices(), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(rows.made, 5);
  // Index 0 is the top row of the view.
  Vec2 top = table->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 40));
  EXPECT_EQ(top, Vec2(0, 200));
}

TEST_F(TableViewTest, ScrolledOutCellsAreReusedForTheCellsScrollingIn) {
  std::vector<TableViewCell*> first;
  for (ssize_t i = 0; i < 5; ++i) first.push_back(table->cellAtIndex(i));
  table->setContentOffset(table->getContentOffset() + Vec2(0, 400));
  EXPECT_EQ(table->getShownIndices(), (std::vector<ssize_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(rows.made, 5);
  EXPECT_EQ(rows.recycled, (std::vector<ssize_t>{0, 1, 2, 3, 4}));
  std::set<TableViewCell*> reused;
  for (ssize_t i = 10; i < 15; ++i) reused.insert(table->cellAtIndex(i));
  EXPECT_EQ(reused, std::set<TableViewCell*>(first.begin(), first.end()));
  EXPECT_EQ(table->cellAtIndex(10)->getIdx(), 10);
}

TEST_F(TableViewTest, HalfScrolledRowShowsBothNeighbours) {
  table->setContentOffset(table->getContentOffset() + Vec2(0, 20));
  EXPECT_EQ(table->getShownIndices(), (std::vector<ssize_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TableViewTest, ReloadAsksForEveryVisibleCellAgainAndReusesThem) {
  rows.count = 3;
  rows.asked.clear();
  table->reloadData();
  EXPECT_EQ(rows.asked, (std::vector<ssize_t>{0, 1, 2}));
  EXPECT_EQ(table->getShownIndices(), (std::vector<ssize_t>{0, 1, 2}));
  EXPECT_EQ(rows.made, 5);
  // Fewer rows than the view holds: the list starts at the view's top.
  EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 40)), Vec2(0, 200));
}

TEST_F(TableViewTest, BottomUpOrderPutsIndexZeroAtTheBottom) {
  rows.count = 3;
  table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
  EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 0));
  EXPECT_EQ(table->cellAtIndex(2)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 80));
}

TEST_F(TableViewTest, TapReportsTheCellButADragDoesNot) {
  engine::EventDispatcher* input = director->getEventDispatcher();
  input->dispatchTouchBegan(1, Vec2(50, 150));  // the second row from the top
  input->dispatchTouchEnded(1, Vec2(52, 151));
  EXPECT_EQ(rows.touched, (std::vector<ssize_t>{1}));
  input->dispatchTouchBegan(2, Vec2(50, 150));
  input->dispatchTouchMoved(2, Vec2(50, 170));
  input->dispatchTouchEnded(2, Vec2(50, 170));
  EXPECT_EQ(rows.touched.size(), 1u);
  EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y + 20);
}

}  // namespace
