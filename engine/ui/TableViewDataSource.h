// What a table view asks of the screen that fills it: how many cells, how big each is, and
// the cell for an index (a reused one from `TableView::dequeueCell` when there is one, filled
// anew). Not owned by the table. GL thread only.
#pragma once

#include <sys/types.h>

#include "engine/base/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // The size of every cell, unless `tableCellSizeForIndex` answers otherwise.
  virtual Size cellSizeForTable(TableView* /*table*/) { return Size::ZERO; }
  virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*index*/) {
    return cellSizeForTable(table);
  }
  virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t index) = 0;
  virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
