/*
 * Builds the price texts for gift bags by filling patterns from the text table with a bag's
 * numbers or its ready-made price mark. For money, `ShopPrices::showsPriceMarks()` decides at each
 * call between the mark and the plain price, so the text table's patterns must accept whichever
 * kind is in use. Nothing is kept between calls.
 */
#include "GameUI/Layer/GiftPackage/GiftPrices.h"

#include <cstdio>
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Shop/ShopPrices.h"
#include "Model/Config/GiftBagInfo.h"
#include "Util/ConfigFormat.h"

namespace {

constexpr std::size_t kTextLimit = 128;

std::string text(const char* key) {
  return DictionaryDao::getInstance()->findInfoStringValue(key);
}

std::string twoDecimals(float value) {
  char written[32];
  std::snprintf(written, sizeof written, "%.2f", value);
  return written;
}

}  // namespace

std::string GiftPrices::moneyLine(const GiftBagInfo& bag) {
  if (ShopPrices::showsPriceMarks())
    return ConfigFormat::format(text("need_rmb"), kTextLimit, bag.getPriceMark());
  return ConfigFormat::format(text("need_rmb"), kTextLimit, bag.getPrice());
}

std::string GiftPrices::zeroPriceLine() {
  return ConfigFormat::format(text("need_rmb"), kTextLimit, kZeroPriceShown);
}

// The discount counts tenths of the full price: a price of 6 with a discount of 5 gives 6 / 0.5 =
// 12. Zero and negative values return early, which also avoids dividing by zero.
float GiftPrices::fullPrice(const GiftBagInfo& bag) {
  const int discount = bag.getDiscount();
  if (discount <= 0)
    return bag.getPrice();
  return bag.getPrice() / (static_cast<float>(discount) / 10.0f);
}

GiftPrices::TwoLabels GiftPrices::moneyLabels(const GiftBagInfo& bag) {
  const std::string pattern = text("rmb_2f");
  if (!ShopPrices::showsPriceMarks()) {
    return {ConfigFormat::format(pattern, kTextLimit, bag.getOriginPrice()),
            ConfigFormat::format(pattern, kTextLimit, bag.getPrice())};
  }
  std::string fullMark = bag.getPriceMark();
  const std::string price = twoDecimals(bag.getPrice());
  // Swapping only the digits keeps the currency sign around them: for price 6 and discount 5, a
  // mark "$6.00" becomes "$12.00". A mark that doesn't contain the price with two decimals stays
  // unchanged, so both labels then read the same.
  if (const std::size_t at = fullMark.find(price); at != std::string::npos)
    fullMark.replace(at, price.size(), twoDecimals(fullPrice(bag)));
  return {ConfigFormat::format(pattern, kTextLimit, fullMark),
          ConfigFormat::format(pattern, kTextLimit, bag.getPriceMark())};
}

std::string GiftPrices::diamondLine(const GiftBagInfo& bag) {
  return ConfigFormat::format(text("RELIVETEX_NUM"), kTextLimit, bag.getMedelNeed());
}

GiftPrices::TwoLabels GiftPrices::diamondLabels(const GiftBagInfo& bag) {
  const std::string pattern = text("diamond_d");
  // The cast drops a fraction, so 99.9 shows as 99.
  return {ConfigFormat::format(pattern, kTextLimit, static_cast<int>(bag.getOriginPrice())),
          ConfigFormat::format(pattern, kTextLimit, bag.getMedelNeed())};
}
