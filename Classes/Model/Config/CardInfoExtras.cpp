/*
 * Chooses between the two gain columns at each call.
 */
#include "Model/Config/CardInfo.h"
#include "Model/Config/LanguagePair.h"

int CardInfo::getGainNum() const {
  return LanguagePair::usesFirstColumn() ? getGainNumCN() : getGainNumEN();
}
