/*
 * Answers both currency checks through one helper, which compares the stored balance with the
 * price and shows the shortage text on request.
 */
#include "Dao/PriceCheck.h"

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"

namespace {

[[nodiscard]] bool covers(const char* balanceKey, int price, bool warn, const char* shortageText) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The price is tested first, so a free item never reads the balance.
  if (price <= 0 || dictionary->findIntValue(balanceKey) >= price)
    return true;
  if (warn)
    MessagePresenter::show(dictionary->findInfoStringValue(shortageText));
  return false;
}

}  // namespace

bool PriceCheck::diamondsCover(int price, bool warn) {
  return covers("medal", price, warn, "NEEDMEDAL");
}

bool PriceCheck::goldCovers(int price, bool warn) {
  return covers("money", price, warn, "NEEDMONEY");
}
