// The table row a table view's data source answers when the table asks for an index: a row
// the table kept for reuse, taken back, or a new one, holding under the tag one cell of a
// screen class, read with `Cell::createInstance` the first time the row is used and refilled
// by the caller every time. GL thread only.
#pragma once

#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

// Leaves the row's cell in `cell` (null, logged by createInstance, when it cannot be read).
template <typename Cell>
engine::TableViewCell* tableRowWithCell(engine::TableView* table, int tag, Cell** cell) {
  engine::TableViewCell* row = table->dequeueCell();
  if (!row)
    row = engine::TableViewCell::create();
  *cell = dynamic_cast<Cell*>(row->getChildByTag(tag));
  if (!*cell) {
    *cell = Cell::createInstance();
    if (*cell) {
      (*cell)->setTag(tag);
      row->addChild(*cell);
    }
  }
  return row;
}
