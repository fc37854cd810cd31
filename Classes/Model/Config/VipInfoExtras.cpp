/*
 * Picks the gems a VIP level needs by language and reads its four rewards by an index that starts
 * at 1. One index gives a reward's id, count and path.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/LanguagePair.h"
#include "Model/Config/VipInfo.h"

int VipInfo::getNeedNum() const {
  return LanguagePair::usesFirstColumn() ? getNeedGemCN() : getNeedGemEN();
}

int VipInfo::getRewordsId(int index) const {
  return ColumnIndex::oneBased(index, {getRewords1(), getRewords2(), getRewords3(), getRewords4()});
}

int VipInfo::getRewordsCount(int index) const {
  return ColumnIndex::oneBased(
      index, {getRewords1Count(), getRewords2Count(), getRewords3Count(), getRewords4Count()});
}

std::string VipInfo::getRewordsPath(int index) const {
  // The braced list calls the four getters on every lookup, though one result is returned.
  return ColumnIndex::oneBased(
      index, {getRewords1Url(), getRewords2Url(), getRewords3Url(), getRewords4Url()});
}
