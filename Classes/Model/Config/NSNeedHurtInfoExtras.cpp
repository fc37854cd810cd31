/*
 * Reads the five hurt thresholds by an index from 0, so index 0 gives needHurt1_.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/NSNeedHurtInfo.h"

int NSNeedHurtInfo::getNeedHurt(int index) const {
  return ColumnIndex::zeroBased<int>(index,
                                     {needHurt1_, needHurt2_, needHurt3_, needHurt4_, needHurt5_});
}
