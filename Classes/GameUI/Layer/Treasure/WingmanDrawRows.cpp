/*
 * Deals the rows of a draw by removing them from a candidate array that the caller owns and that
 * shrinks with each weighted pick. Both deal functions choose between a guaranteed row and the
 * caller's picker, which can call back into `pick` here. Rows travel as plain pointers until they
 * are stored as `RefPtr` in the returned cards. The single draw also reads and resets a saved
 * counter, so that counter must be raised before the draw is dealt.
 */
#include "GameUI/Layer/Treasure/WingmanDrawRows.h"

#include "Dao/DictionaryDao.h"
#include "Dao/LuckDrawDao.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Model/Config/WeightedChoice.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

int weightOf(const LuckDrawInfo* row, bool diamonds) {
  return diamonds ? row->getWeightDiamond() : row->getWeightGold();
}

std::vector<int> weightsOf(const ModelArray& candidates, bool diamonds) {
  std::vector<int> weights;
  weights.reserve(static_cast<std::size_t>(candidates.size()));
  for (ModelBase* row : candidates)
    weights.push_back(weightOf(static_cast<LuckDrawInfo*>(row), diamonds));
  return weights;
}

// Takes the candidate at the index out of the array; the answer stays alive for the frame.
LuckDrawInfo* takeAt(ModelArray& candidates, int index) {
  auto* row = static_cast<LuckDrawInfo*>(candidates.at(index));
  // The retain must come before the erase: the array may hold the last reference, and erasing
  // would then free the row being returned.
  row->retain();
  row->autorelease();
  candidates.erase(index);
  return row;
}

void removeId(ModelArray& candidates, int id) {
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    if (static_cast<LuckDrawInfo*>(candidates.at(i))->getId() == id) {
      // Erasing shifts the later rows down, so the loop stops here instead of going on with a
      // stale index.
      candidates.erase(i);
      return;
    }
  }
}

}  // namespace

LuckDrawInfo* WingmanDrawRows::pickAt(ModelArray& candidates, bool diamonds, int draw) {
  const std::vector<int> weights = weightsOf(candidates, diamonds);
  // The total is checked here as well because callers can reach `pickAt` directly, without the
  // check in `pick`.
  if (WeightedChoice::total(weights) <= 0 || draw < 0)
    return nullptr;
  const int index = WeightedChoice::indexFor(weights, draw);
  return index < 0 ? nullptr : takeAt(candidates, index);
}

LuckDrawInfo* WingmanDrawRows::pick(ModelArray& candidates, bool diamonds) {
  const int total = WeightedChoice::total(weightsOf(candidates, diamonds));
  if (total <= 0)
    return nullptr;
  return pickAt(candidates, diamonds, UtilMath::getRandNumber(total, 0));
}

LuckDrawInfo* WingmanDrawRows::takeTutorialRow(ModelArray& candidates) {
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const auto* row = static_cast<LuckDrawInfo*>(candidates.at(i));
    if (row->getGoodsId() == kTutorialGoods && row->getNumber() == kTutorialCount)
      return takeAt(candidates, i);
  }
  return nullptr;
}

LuckDrawInfo* WingmanDrawRows::takeGuaranteed(ModelArray& candidates, bool diamonds) {
  LuckDrawDao* rows = LuckDrawDao::getInstance();
  LuckDrawInfo* row = diamonds ? rows->findDiamondTenData() : rows->findGoldTenData();
  // The row comes from its own query, so it is matched by id, not by pointer; removing it keeps
  // later weighted picks from dealing it again.
  if (row)
    removeId(candidates, row->getId());
  return row;
}

WingmanDrawRows::Cards WingmanDrawRows::drawTen(ModelArray& candidates, bool diamonds,
                                                int guaranteedCard, const Picker& weighted) {
  Cards cards;
  for (int card = 0; card < kTenCards; ++card) {
    LuckDrawInfo* row =
        card == guaranteedCard ? takeGuaranteed(candidates, diamonds) : weighted(candidates);
    if (!row)
      LOG_WARNING("wingman draw: card %d has no row; it stays empty", card + 1);
    cards.emplace_back(row);
  }
  return cards;
}

WingmanDrawRows::Cards WingmanDrawRows::drawOne(ModelArray& candidates, bool diamonds,
                                                const char* counterKey, const Picker& weighted) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  LuckDrawInfo* row = nullptr;
  // The draw being dealt is already counted: a counter raised from 9 to 10 makes this tenth draw
  // the guaranteed one.
  if (dictionary->findIntValue(counterKey) >= kGuaranteeCount) {
    row = takeGuaranteed(candidates, diamonds);
    if (!dictionary->setValue(0, counterKey, true))
      LOG_WARNING("wingman draw: the counter \"%s\" was not reset", counterKey);
  } else {
    row = weighted(candidates);
  }
  if (!row)
    LOG_WARNING("wingman draw: the single card has no row; it stays empty");
  return Cards{engine::RefPtr<LuckDrawInfo>(row)};
}
