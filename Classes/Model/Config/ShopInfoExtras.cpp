/*
 * Picks a shop entry's price, bonus and use count by the same language test, so the three values
 * come from matching columns.
 */
#include "Model/Config/LanguagePair.h"
#include "Model/Config/ShopInfo.h"

float ShopInfo::getPrice() const {
  return LanguagePair::usesFirstColumn() ? getPriceCN() : getPriceEN();
}

int ShopInfo::getMoreAdd() const {
  return LanguagePair::usesFirstColumn() ? getMoreAddCN() : getMoreAddEN();
}

int ShopInfo::getUsenum() const {
  return LanguagePair::usesFirstColumn() ? getUsenumCN() : getUsenumEN();
}
