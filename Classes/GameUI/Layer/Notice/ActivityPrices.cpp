/*
 * Computes prices in double and converts to int as the last step, so fractions survive the
 * multiplication by the count.
 */
#include "GameUI/Layer/Notice/ActivityPrices.h"

#include "GameUI/Layer/Tips/CatalogueGoods.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "engine/base/NumberText.h"

namespace {

constexpr double kHundredths = 100.0;

// The goods' normal price for the count, in diamonds with their fraction.
double exactNormalPrice(int goodsId, int count, const char* screen) {
  const GoodsInfo* goods = CatalogueGoods::find(goodsId, screen);
  return goods ? goods->getMedelNeed() / kHundredths * count : 0.0;
}

}  // namespace

namespace activity_prices {

int normalPrice(int goodsId, int count, const char* screen) {
  return engine::clampToInt(exactNormalPrice(goodsId, count, screen));
}

int addNormalPrice(int total, const NoticeItemInfo& item, const char* screen) {
  // The running total is cut at each step: two items worth 7.5 each give 7, then 7 + 7.5 = 14.5,
  // cut to 14, not 15.
  return engine::clampToInt(total + exactNormalPrice(item.getItemId(), item.getItemNum(), screen));
}

int priceOf(const NoticeItemInfo& item) {
  return engine::clampToInt(static_cast<double>(item.getNeedItemNum()));
}

}  // namespace activity_prices
