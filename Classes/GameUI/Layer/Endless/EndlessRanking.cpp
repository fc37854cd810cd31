/*
 * Keeps the ranking list and the player's place together and passes both to EndlessRankRows for
 * the row arithmetic.
 */
#include "GameUI/Layer/Endless/EndlessRanking.h"

#include "Dao/RankDao.h"
#include "GameUI/Layer/Endless/EndlessRankRows.h"
#include "Model/Data/Rank.h"

// Both values are renewed together, because the position of the gap depends on the pair.
void EndlessRanking::read() {
  RankDao* ranks = RankDao::getInstance();
  setList(ranks->findEndlessRankList());
  myPlace_ = ranks->findMyEndLessRank();
}

int EndlessRanking::rowCount() const {
  return EndlessRankRows::rowCount(static_cast<int>(list_.size()), myPlace_);
}

Rank* EndlessRanking::entryOfRow(ssize_t row) const {
  const int entry =
      EndlessRankRows::entryOfRow(static_cast<int>(row), static_cast<int>(list_.size()), myPlace_);
  // The sign is tested before list_.at, since -1 is no valid index.
  return entry < 0 ? nullptr : dynamic_cast<Rank*>(list_.at(entry));
}
