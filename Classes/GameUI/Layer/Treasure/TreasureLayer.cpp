#include "GameUI/Layer/Treasure/TreasureLayer.h"

#include <string>

#include "GameUI/Layer/Tips/TopCell.h"

TreasureLayer* TreasureLayer::createInstance(int tab) {
  return make<TreasureLayer>("TreasureLayer", "tab " + std::to_string(tab), TOPCELL_TITLE_TREASURE);
}
