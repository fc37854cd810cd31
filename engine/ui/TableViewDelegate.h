// Told by a table view about taps on its cells and cells leaving view, besides the scroll
// view's notices. Not owned by the table. GL thread only.
#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
 public:
  // A touch began and ended on the cell without moving (a tap).
  virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  // The cell scrolled out of view and is about to wait for reuse.
  virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

}  // namespace engine
