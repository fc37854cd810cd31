/*
 * Creates empty opponent bundles already autoreleased, so a caller that keeps one must retain it.
 */
#include "Model/Data/PVPDataObj.h"

PVPDataObj* PVPDataObj::create() {
  auto* bundle = new PVPDataObj();
  bundle->autorelease();
  return bundle;
}
