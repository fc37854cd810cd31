// The roulette: a weighted draw without repeats over the `RouletteInfo` rows, where every row
// weighs its "probability" plus the player's lucky points (goods 802), so that luck flattens
// the wheel. The draw answers rows; granting them is the caller's.
//
// A draw picks one row at a time by weight among the rows not picked yet (a draw from 0 to the
// pool's weight - 1, the first row whose weight is above what is left of it). A row of weight 0
// is never picked; when the rows left weigh nothing, or fewer rows are left than asked, the
// draw answers what it picked. The Dao keeps the total weight it worked out last.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerRouletteDao : public BaseDao {
 public:
  static constexpr int kLuckyPoints = 802;

  [[nodiscard]] static PlayerRouletteDao* getInstance();

  // Every row, in table order.
  ModelArray getAllRouletteInfo();
  // The total weight of every row with the lucky points held now; kept as the last total.
  int getRouletteWeight();
  // The total the last `getRouletteWeight` or draw worked out (0 before any).
  int getLastRouletteWeight() const { return lastTotalWeight_; }
  // Three distinct rows when `three`, else one, in the order drawn (fewer, see above).
  ModelArray getReward(bool three);

 private:
  PlayerRouletteDao() = default;

  // The rows' weights with the lucky points (never below 0).
  static std::vector<int> weightsOf(const ModelArray& rows, int luckyPoints);
  static int luckyPoints();

  int lastTotalWeight_ = 0;
};
