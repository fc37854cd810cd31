#include "GameUI/Layer/Treasure/TreasureDrawPurchase.h"

#include <algorithm>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerRouletteDao.h"
#include "GameUI/Layer/Upgrade/ImprovementSave.h"
#include "Model/Config/RouletteInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "engine/base/Log.h"

const TreasureDrawKind& TreasureDrawKind::once() {
  static const TreasureDrawKind kind = {38, 1, 5, 720001, 310000, "draw_once"};
  return kind;
}

const TreasureDrawKind& TreasureDrawKind::three() {
  static const TreasureDrawKind kind = {98, 3, 15, 720003, 311000, "draw_tree"};
  return kind;
}

bool TreasureDrawPurchase::buy(const TreasureDrawKind& kind, const std::vector<int>& ringIds,
                               Result& result) {
  result = Result();
  result.rows = PlayerRouletteDao::getInstance()->getReward(kind.rows > 1);
  if (static_cast<int>(result.rows.size()) != kind.rows) {
    LOG_WARNING("roulette: the draw found %zu of its %d rows; nothing is taken", result.rows.size(),
                kind.rows);
    return false;
  }
  if (!onTheRing(result.rows, ringIds)) {
    LOG_WARNING("roulette: a drawn row is not on the page's ring; nothing is taken");
    return false;
  }
  std::vector<int> goodsIds = {kLuckyPoints};
  for (ModelBase* row : result.rows)
    goodsIds.push_back(static_cast<RouletteInfo*>(row)->getGoodsId());
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int weekDraws = dictionary->findIntValue(kWeekDrawsKey);
  const ImprovementSave save(goodsIds);
  if (save.run("the roulette draw", [&kind, &result] { return payAndGrant(kind, result); }))
    return true;
  // The week's count as the file still holds it.
  if (dictionary->findIntValue(kWeekDrawsKey) != weekDraws &&
      !dictionary->setValue(weekDraws, kWeekDrawsKey, true))
    LOG_ERROR("roulette: the week's draws could not be put back");
  result = Result();
  return false;
}

bool TreasureDrawPurchase::onTheRing(const ModelArray& rows, const std::vector<int>& ringIds) {
  return std::all_of(rows.begin(), rows.end(), [&ringIds](ModelBase* row) {
    const int id = static_cast<RouletteInfo*>(row)->getId();
    return std::find(ringIds.begin(), ringIds.end(), id) != ringIds.end();
  });
}

bool TreasureDrawPurchase::payAndGrant(const TreasureDrawKind& kind, Result& result) {
  if (!PlayerService::getInstance()->addDiamond(-kind.price, true))
    return false;
  GoodsDao* goods = GoodsDao::getInstance();
  for (ModelBase* record : result.rows) {
    const auto* row = static_cast<RouletteInfo*>(record);
    const std::map<int, int> credited =
        goods->addGoods(row->getGoodsId(), row->getGoodsCount(), false);
    if (credited.empty()) {
      if (!GoodsDao::isTreasureBox(row->getGoodsId()))
        return false;
      LOG_WARNING("roulette: box %d found no free slot; the slot pays nothing", row->getGoodsId());
      continue;
    }
    result.granted[credited.begin()->first] += credited.begin()->second;
  }
  if (goods->addGoods(kLuckyPoints, kind.luckyPoints, false).empty())
    return false;
  result.granted[kLuckyPoints] += kind.luckyPoints;
  TaskService::getInstance()->checkTask(EM_TASK_TREASURE_DRAW, kind.rows);
  return ActivityRewardDao::getInstance()->addPlayerRouletteActive(kind.rows);
}
