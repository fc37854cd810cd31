// Paying for a roulette draw and granting what it drew, before the light spins: the price in
// diamonds, the lucky points (goods 802), every drawn slot's goods, the treasure-draw task and
// the week's draw count are written in one save transaction, so that a process killed during
// the spin has paid and been paid once, and a write the save refuses keeps none of it (the
// balances, the goods counts and the week's count are put back in memory, logged).
//
// The rows are drawn first (`PlayerRouletteDao::getReward`, with the lucky points held before
// this draw), so this draw's lucky points count from the next one on. A draw that finds fewer
// rows than it asks, or a row that is not on the page's ring (the table changed under the
// page), takes nothing. A treasure box may grant nothing when every slot is taken (the goods
// rule); any other grant that credits nothing is a refused write.
//
// Stateless. GL thread only.
#pragma once

#include <map>
#include <vector>

#include "Model/Base/ModelBase.h"

struct TreasureDrawKind {
  int price;
  int rows;
  int luckyPoints;
  int costEvent;
  int event;
  const char* eventName;

  static const TreasureDrawKind& once();
  static const TreasureDrawKind& three();
};

class TreasureDrawPurchase {
 public:
  static constexpr int kLuckyPoints = 802;
  static constexpr const char* kWeekDrawsKey = "roulette_num";

  struct Result {
    // The drawn rows (`RouletteInfo`), in the order drawn.
    ModelArray rows;
    // Everything granted: goods id to count, the lucky points included.
    std::map<int, int> granted;
  };

  // Draws, pays and grants; false when nothing was taken (logged). The diamond shortage is the
  // caller's to test first.
  [[nodiscard]] static bool buy(const TreasureDrawKind& kind, const std::vector<int>& ringIds,
                                Result& result);

 private:
  [[nodiscard]] static bool onTheRing(const ModelArray& rows, const std::vector<int>& ringIds);
  // The writes of a paid draw; false at the first one refused.
  [[nodiscard]] static bool payAndGrant(const TreasureDrawKind& kind, Result& result);
};
