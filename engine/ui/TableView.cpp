/*
 * Shows a long list of cells while keeping only those in view inside the scrolled container.
 * `reloadData` measures every cell into `offsets_` and sizes the container; after that, each
 * change of the content offset leads to `showVisibleCells`. Cells leaving the view move from
 * `shown_` to `kept_`, from where the data source can take them again with `dequeueCell` when
 * asked for a new one. Touches pass through the scroll view first, and a touch that stays on one
 * cell without becoming a drag is reported as a tap.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
  auto* table = new (std::nothrow) TableView();
  if (table && table->initWithViewSize(viewSize, nullptr)) {
    table->autorelease();
    table->setDirection(Direction::VERTICAL);
    table->dataSource_ = dataSource;
    // Asks the data source for its count, sizes and first cells at once, so the source must be
    // ready before the table is created.
    table->reloadData();
    return table;
  }
  delete table;
  return nullptr;
}

TableView::TableView() = default;

TableView::~TableView() = default;

void TableView::setDelegate(TableViewDelegate* delegate) {
  // The delegate is held twice: here for calls about cells, and in the base class for calls about
  // scrolling.
  tableDelegate_ = delegate;
  ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (fillOrder_ == order)
    return;
  fillOrder_ = order;
  reloadData();
}

void TableView::reloadData() {
  // Holds back `showVisibleCells` while the offsets and the container's size do not match yet.
  reloading_ = true;
  unhighlight();
  // Walks a copy, because `recycle` erases from `shown_`.
  for (const RefPtr<TableViewCell>& cell : std::vector<RefPtr<TableViewCell>>(shown_))
    recycle(cell.get());
  layOutOffsets();
  // At least as long as the view, so that a short list filled from the top starts at its top.
  const Size& view = getViewSize();
  float length = std::max(offsets_.back(), isVertical() ? view.height : view.width);
  setContainerSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
  // A vertical list filled from the top opens at its top.
  bool openAtTop = isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN;
  reloading_ = false;
  // With the flag cleared, this call brings in the cells through `onContentOffsetChanged`.
  setContentOffset(openAtTop ? minContainerOffset() : Vec2::ZERO);
}

void TableView::layOutOffsets() {
  // Running sums with one entry more than there are cells: lengths 50, 30, 20 give 0, 50, 80, 100,
  // and cell i spans entries i to i + 1. The leading zero means `back()` works for an empty list
  // too. Negative counts and lengths are taken as zero.
  offsets_.assign(1, 0.0f);
  ssize_t count =
      dataSource_ ? std::max<ssize_t>(dataSource_->numberOfCellsInTableView(this), 0) : 0;
  for (ssize_t i = 0; i < count; ++i) {
    Size size = dataSource_->tableCellSizeForIndex(this, i);
    offsets_.push_back(offsets_.back() + std::max(isVertical() ? size.height : size.width, 0.0f));
  }
}

// Lower-left corner of a cell in the container. The index must be from 0 to the cell count less
// one, as entry index + 1 is read as well.
Vec2 TableView::positionOfIndex(ssize_t index) const {
  float start = offsets_[static_cast<std::size_t>(index)];
  if (!isVertical())
    return Vec2(start, 0.0f);
  if (fillOrder_ == VerticalFillOrder::BOTTOM_UP)
    return Vec2(0.0f, start);
  float end = offsets_[static_cast<std::size_t>(index) + 1];
  // The y axis points up, so filling from the top measures down from the container's height: at
  // height 300, a first cell of 50 sits at 250 and a next one of 30 at 220.
  return Vec2(0.0f, getContainer()->getContentSize().height - end);
}

void TableView::onContentOffsetChanged() {
  if (!reloading_)
    showVisibleCells();
  ScrollView::onContentOffsetChanged();
}

void TableView::showVisibleCells() {
  if (!dataSource_ || offsets_.size() < 2)
    return;
  const Size& view = getViewSize();
  Vec2 offset = getContentOffset();
  // The offset is the container's position, so the window in container space starts at its
  // negative: offset -120 with a view of 300 shows 120 to 420.
  float low = isVertical() ? -offset.y : -offset.x;
  float high = low + (isVertical() ? view.height : view.width);
  ssize_t count = static_cast<ssize_t>(offsets_.size()) - 1;
  auto visible = [&](ssize_t index) {
    Vec2 place = positionOfIndex(index);
    float start = isVertical() ? place.y : place.x;
    float length =
        offsets_[static_cast<std::size_t>(index) + 1] - offsets_[static_cast<std::size_t>(index)];
    // Strict on both sides: a cell that merely touches the window's edge is not visible.
    return start < high && start + length > low;
  };
  for (const RefPtr<TableViewCell>& cell : std::vector<RefPtr<TableViewCell>>(shown_)) {
    // The count is tested first because `visible` would read past `offsets_` for a stale index.
    // Recycling comes before making, so cells that just left can be reused at once.
    if (cell->getIdx() >= count || !visible(cell->getIdx()))
      recycle(cell.get());
  }
  for (ssize_t index = 0; index < count; ++index) {
    if (visible(index) && !cellAtIndex(index))
      makeCell(index);
  }
}

void TableView::recycle(TableViewCell* cell) {
  // The delegate hears first, while the cell still has its index and its parent.
  if (tableDelegate_)
    tableDelegate_->tableCellWillRecycle(this, cell);
  if (cell == touchedCell_)
    touchedCell_ = nullptr;
  // Holds a reference through the next steps, since the list and the parent both let go of the
  // cell.
  RefPtr<TableViewCell> kept(cell);
  shown_.erase(std::remove(shown_.begin(), shown_.end(), cell), shown_.end());
  cell->removeFromParentAndCleanup(true);
  cell->reset();
  kept_.push_back(std::move(kept));
}

void TableView::makeCell(ssize_t index) {
  TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
  if (!cell) {
    LOG_NOTE("the table's data source gave no cell for index %zd", index);
    return;
  }
  RefPtr<TableViewCell> shown(cell);
  // A dequeued cell is still in `kept_` if the source got it some other way than `dequeueCell`;
  // taking it out prevents a shown cell from being handed out again. `shown` keeps it alive
  // meanwhile.
  kept_.erase(std::remove(kept_.begin(), kept_.end(), cell), kept_.end());
  if (std::find(shown_.begin(), shown_.end(), cell) != shown_.end())
    return;
  cell->setIdx(index);
  cell->ignoreAnchorPointForPosition(false);
  cell->setAnchorPoint(Vec2::ZERO);
  cell->setPosition(positionOfIndex(index));
  if (cell->getParent() != getContainer()) {
    cell->removeFromParent();
    getContainer()->addChild(cell);
  }
  shown_.push_back(std::move(shown));
}

TableViewCell* TableView::dequeueCell() {
  if (kept_.empty())
    return nullptr;
  // The cell waiting longest is reused first.
  RefPtr<TableViewCell> cell = std::move(kept_.front());
  kept_.erase(kept_.begin());
  // Handed over as a `create` would: alive until the end of the frame unless taken.
  cell->retain();
  cell->autorelease();
  return cell.get();
}

TableViewCell* TableView::cellAtIndex(ssize_t index) const {
  for (const RefPtr<TableViewCell>& cell : shown_) {
    if (cell->getIdx() == index)
      return cell.get();
  }
  return nullptr;
}

void TableView::updateCellAtIndex(ssize_t index) {
  if (TableViewCell* cell = cellAtIndex(index))
    recycle(cell);
  // The old cell is recycled before this, so the source may get it back from `dequeueCell`. An
  // index out of range makes nothing.
  if (index >= 0 && index + 1 < static_cast<ssize_t>(offsets_.size()))
    makeCell(index);
}

std::vector<ssize_t> TableView::getShownIndices() const {
  std::vector<ssize_t> indices;
  for (const RefPtr<TableViewCell>& cell : shown_) indices.push_back(cell->getIdx());
  // `shown_` is in the order the cells were made, which after scrolling back is not index order.
  std::sort(indices.begin(), indices.end());
  return indices;
}

TableViewCell* TableView::cellAtWorldPoint(const Vec2& worldPoint) const {
  // Cells are children of the container, so their bounding boxes are in its space.
  Vec2 local = getContainer()->convertToNodeSpace(worldPoint);
  for (const RefPtr<TableViewCell>& cell : shown_) {
    if (cell->getBoundingBox().containsPoint(local))
      return cell.get();
  }
  return nullptr;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  if (!ScrollView::onTouchBegan(touch, event))
    return false;
  touchedCell_ = cellAtWorldPoint(touch->getLocation());
  if (touchedCell_ && tableDelegate_)
    tableDelegate_->tableCellHighlight(this, touchedCell_);
  return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  ScrollView::onTouchMoved(touch, event);
  // Runs after the base class has updated the moved state. Dropping the touched cell also rules
  // out a tap if the finger comes back to it.
  if (isTouchMoved())
    unhighlight();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  // Decided first, because `unhighlight` clears `touchedCell_` and the base class may move the
  // container when the touch ends. The delegate is told last, once the drag is over.
  TableViewCell* tapped =
      touchedCell_ && !isTouchMoved() && cellAtWorldPoint(touch->getLocation()) == touchedCell_
          ? touchedCell_
          : nullptr;
  unhighlight();
  ScrollView::onTouchEnded(touch, event);
  if (tapped && tableDelegate_)
    tableDelegate_->tableCellTouched(this, tapped);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
  unhighlight();
  ScrollView::onTouchCancelled(touch, event);
}

void TableView::unhighlight() {
  if (touchedCell_ && tableDelegate_)
    tableDelegate_->tableCellUnhighlight(this, touchedCell_);
  touchedCell_ = nullptr;
}

}  // namespace engine
