// The endless ranking both endless hubs show: the list of `RankDao::findEndlessRankList`, the
// player's place and the table's rows over them (`EndlessRankRows`).
//
// Holds one reference on the list. GL thread only.
#pragma once

#include <sys/types.h>

#include "Model/Base/ModelBase.h"

class Rank;

class EndlessRanking {
 public:
  // The tag of the row cell in its table row.
  static constexpr int kCellTag = 1;

  // Reads the list and the player's place afresh.
  void read();
  const ModelArray& getList() const { return list_; }
  void setList(const ModelArray& list) { list_ = list; }
  [[nodiscard]] int getMyPlace() const { return myPlace_; }
  [[nodiscard]] int rowCount() const;
  // The list entry the row shows; null for the gap row and rows past the list.
  [[nodiscard]] Rank* entryOfRow(ssize_t row) const;

 private:
  ModelArray list_;
  int myPlace_ = 0;
};
