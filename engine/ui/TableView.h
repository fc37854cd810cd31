// A scroll view that shows a long list through a few cells: only the cells whose place lies
// in the view exist in the container; a cell that scrolls out is taken off and kept for
// reuse, and the data source is asked for the cells that scroll in (it takes a kept one with
// `dequeueCell` and fills it for its new index).
//
// Layout: cells are stacked along the direction (vertical by default) in index order, each
// at the size the data source gives. Vertically, `TOP_DOWN` puts index 0 at the top (the view
// then opens at the top) and `BOTTOM_UP` at the bottom. `reloadData` asks for everything
// again: every shown cell is kept for reuse, the container is sized to all cells (and at
// least to the view, so a short top-down list starts at the view's top) and the visible ones
// are made.
//
// Ownership: the container holds the shown cells, the table retains the kept ones; the data
// source and delegate are not retained. GL thread only.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView {
 public:
  enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

  static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);

  ~TableView() override;

  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  // Also the scroll view's delegate.
  void setDelegate(TableViewDelegate* delegate);
  TableViewDelegate* getDelegate() const { return tableDelegate_; }
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

  void reloadData();
  // A cell kept for reuse (autoreleased), or null when none is kept.
  TableViewCell* dequeueCell();
  // The shown cell of the index, or null when it is not in view.
  TableViewCell* cellAtIndex(ssize_t index) const;
  // Asks the data source again for the cell of an index in view.
  void updateCellAtIndex(ssize_t index);
  // The indices of the cells shown now, ascending.
  std::vector<ssize_t> getShownIndices() const;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  TableView();
  void onContentOffsetChanged() override;

 private:
  bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
  void layOutOffsets();
  // The place of a cell in the container.
  Vec2 positionOfIndex(ssize_t index) const;
  void showVisibleCells();
  void recycle(TableViewCell* cell);
  void makeCell(ssize_t index);
  TableViewCell* cellAtWorldPoint(const Vec2& worldPoint) const;
  void unhighlight();

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* tableDelegate_ = nullptr;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
  // Start of each cell along the direction, plus the total length at the end.
  std::vector<float> offsets_;
  // The cells on show and those kept for reuse, one reference each.
  std::vector<RefPtr<TableViewCell>> shown_;
  std::vector<RefPtr<TableViewCell>> kept_;
  TableViewCell* touchedCell_ = nullptr;
  bool reloading_ = false;
};

}  // namespace engine
