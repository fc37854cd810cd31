#include "GameUI/Layer/Map/MapLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

MapLayer* MapLayer::createInstance() {
  return make<MapLayer>("MapLayer", "", TOPCELL_TITLE_MAP);
}
