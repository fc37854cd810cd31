/*
 * Turns a take-back into a grant of the negated held count, so both directions go through the same
 * `GoodsDao` rules.
 */
#include "Dao/GoodsTakeBack.h"

#include "Dao/GoodsDao.h"
#include "Model/Data/PlayerProps.h"

GoodsTakeBack* GoodsTakeBack::getInstance() {
  static GoodsTakeBack* instance = new GoodsTakeBack();
  return instance;
}

bool GoodsTakeBack::takeAll(int goodsId) {
  GoodsDao* goods = GoodsDao::getInstance();
  const Lookup<PlayerProps> held = goods->lookUpPlayerProps(goodsId);
  if (held.failed())
    return false;
  // No row means none is held, so there is nothing to take and the call succeeds.
  if (held.missing())
    return true;
  return goods->changePlayerProps(goodsId, -held.record()->getNum(), true).saved;
}
