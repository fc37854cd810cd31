/*
 * Picks the needed amount by language: language 1 reads getNeedItemNumCN.
 */
#include "Model/Config/LanguagePair.h"
#include "Model/Config/NoticeItemInfo.h"

float NoticeItemInfo::getNeedItemNum() const {
  return LanguagePair::usesFirstColumn() ? getNeedItemNumCN() : getNeedItemNumEN();
}
