/*
 * Looks up a goods id in the goods table and passes a miss on as null after logging it, so callers
 * must check the result.
 */
#include "GameUI/Layer/Tips/CatalogueGoods.h"

#include "Dao/GoodsDao.h"
#include "engine/base/Log.h"

GoodsInfo* CatalogueGoods::find(int goodsId, const char* screen) {
  GoodsInfo* goods = GoodsDao::getInstance()->getGoodsObject(goodsId);
  if (!goods)
    LOG_WARNING("%s: goods %d has no catalogue row; nothing is shown for it", screen, goodsId);
  return goods;
}
