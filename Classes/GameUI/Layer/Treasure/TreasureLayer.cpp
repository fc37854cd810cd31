#include "GameUI/Layer/Treasure/TreasureLayer.h"

#include <string>

#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"

TreasureLayer* TreasureLayer::createInstance(int tab) {
  TreasureLayer* hub =
      make<TreasureLayer>("TreasureLayer", "tab " + std::to_string(tab), TOPCELL_TITLE_TREASURE);
  // The first tab's page is built: it lies below the title bar, over the notice.
  if (hub && tab == kWingmanTab) {
    if (WingmanGetLayer* page = WingmanGetLayer::createInstance())
      hub->addChild(page);
  }
  return hub;
}
