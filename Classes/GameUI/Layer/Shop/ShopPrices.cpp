/*
 * Turns the price, day and bonus values of packs and cards into display text. Money prices share
 * one path that chooses between mark and number, while gold pack prices are printed directly
 * without a text table entry.
 */
#include "GameUI/Layer/Shop/ShopPrices.h"

#include <cstdio>

#include "Model/Config/PayInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"

namespace {

constexpr std::size_t kTextLimit = 128;
constexpr int kPriceMarkCodeType = 5;

// A money price: the format with the price mark or with the price.
std::string moneyPrice(const std::string& format, const std::string& mark, float price) {
  // The argument's type changes with the branch, so the table's text must suit the mode: a string
  // conversion for the mark, a floating one for the price.
  if (ShopPrices::showsPriceMarks())
    return ConfigFormat::format(format, kTextLimit, mark);
  return ConfigFormat::format(format, kTextLimit, static_cast<double>(price));
}

}  // namespace

// Position 5 reads index 4 and gives 20; positions 0 and 7 give 0.
int ShopPrices::payTypeAt(int position) {
  if (position < 1 || position > kPackCount)
    return 0;
  return kPackPayTypes[position - 1];
}

std::string ShopPrices::packPrice(const ShopInfo& pack) {
  return moneyPrice(text("rmb"), pack.getPriceMark(), pack.getPrice());
}

std::string ShopPrices::cardPrice(const PayInfo& pay) {
  return moneyPrice(text("need_rmb"), pay.getPriceMark(), pay.getPrice());
}

std::string ShopPrices::goldPrice(const ShopInfo& pack) {
  char price[32];
  // "%g" drops trailing zeros, so 60.0 becomes "60".
  std::snprintf(price, sizeof price, "%g", static_cast<double>(pack.getPrice()));
  return price;
}

std::string ShopPrices::daysLeft(int days) {
  return ConfigFormat::format(text("left_num"), kTextLimit, days);
}

std::string ShopPrices::bonusText(const ShopInfo& pack, int bonus) {
  // The pack's description is a key into the text table, not the text itself.
  return ConfigFormat::format(text(pack.getDesc().c_str()), kTextLimit, bonus);
}

bool ShopPrices::showsPriceMarks() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type") == kPriceMarkCodeType;
}

std::string ShopPrices::text(const char* key) {
  return LanguageService::getInstance()->getInternationString(std::string(key));
}
