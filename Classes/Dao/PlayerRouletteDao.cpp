/*
 * Weighs the roulette rows and draws one or three of them. The total for display and the draw both
 * take their weights from `weightsOf`, so they follow the same rule.
 */
#include "Dao/PlayerRouletteDao.h"

#include <algorithm>

#include "Dao/GoodsDao.h"
#include "Model/Config/RouletteInfo.h"
#include "Model/Config/WeightedChoice.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/UtilMath.h"
#include "engine/base/NumberText.h"

PlayerRouletteDao* PlayerRouletteDao::getInstance() {
  static PlayerRouletteDao* instance = new PlayerRouletteDao();
  return instance;
}

ModelArray PlayerRouletteDao::getAllRouletteInfo() {
  return DataBaseService::getInstance()->findByPropetries(
      RouletteInfo::CLAZZ, "SELECT * FROM RouletteInfo ORDER BY id", false);
}

int PlayerRouletteDao::getRouletteWeight() {
  lastTotalWeight_ = WeightedChoice::total(weightsOf(getAllRouletteInfo(), luckyPoints()));
  return lastTotalWeight_;
}

ModelArray PlayerRouletteDao::getReward(bool three) {
  ModelArray pool = getAllRouletteInfo();
  std::vector<int> weights = weightsOf(pool, luckyPoints());
  // Kept before the first pick, so it covers the whole wheel and not the shrinking pool.
  lastTotalWeight_ = WeightedChoice::total(weights);
  const int wanted = three ? 3 : 1;
  ModelArray drawn;
  while (static_cast<int>(drawn.size()) < wanted) {
    const int poolWeight = WeightedChoice::total(weights);
    if (poolWeight <= 0)
      break;
    // With weights 10, 30 and 60 a draw of 35 passes the first row, leaves 25 and picks the
    // second. The next draw is then out of 70.
    const int index = WeightedChoice::indexFor(weights, UtilMath::getRandNumber(poolWeight, 0));
    if (index < 0)
      break;
    drawn.pushBack(pool.at(static_cast<std::ptrdiff_t>(index)));
    // Both lists lose the same index, or the weights would no longer match their rows.
    pool.erase(static_cast<std::ptrdiff_t>(index));
    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return drawn;
}

std::vector<int> PlayerRouletteDao::weightsOf(const ModelArray& rows, int luckyPoints) {
  std::vector<int> weights;
  for (ModelBase* row : rows) {
    // Added in 64 bits before the clamp; a negative sum becomes 0, which takes the row out of the
    // draw.
    const long long weight =
        static_cast<long long>(static_cast<RouletteInfo*>(row)->getProbability()) + luckyPoints;
    weights.push_back(std::max(0, engine::clampToInt(weight)));
  }
  return weights;
}

int PlayerRouletteDao::luckyPoints() {
  return GoodsDao::getInstance()->getGamePlayerPropsNumById(kLuckyPoints);
}
