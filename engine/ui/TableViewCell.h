// One row (or column) of a table view: a plain node that remembers which index it shows.
// Cells are made by the table's data source and reused when they scroll out of view
// (`TableView::dequeueCell`); `reset` forgets the index. GL thread only.
#pragma once

#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
 public:
  static constexpr ssize_t kInvalidIndex = -1;

  CREATE_FUNC(TableViewCell)

  ssize_t getIdx() const { return index_; }
  void setIdx(ssize_t index) { index_ = index; }
  void reset() { index_ = kInvalidIndex; }

 protected:
  TableViewCell() = default;

 private:
  ssize_t index_ = kInvalidIndex;
};

}  // namespace engine
