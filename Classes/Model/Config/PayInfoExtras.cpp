/*
 * Picks the price by language: language 1 reads getPriceRmb, others getPriceDollar.
 */
#include "Model/Config/LanguagePair.h"
#include "Model/Config/PayInfo.h"

float PayInfo::getPrice() const {
  return LanguagePair::usesFirstColumn() ? getPriceRmb() : getPriceDollar();
}
