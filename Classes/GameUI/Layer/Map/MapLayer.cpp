#include "GameUI/Layer/Map/MapLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

MapLayer* MapLayer::createInstance() {
  return make<MapLayer>("MapLayer", "", TOPCELL_TITLE_MAP);
}

void MapLayer::setMode(EM_MAPLAYER_TIMELINE mode, int value) {
  mode_ = mode;
  if (mode == EM_MAPLAYER_TIMELINE_VIP_BOSS || mode == EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS)
    costDiamond_ = value;
}

void MapLayer::setStageInfo(int /*chapterKey*/, int /*stage*/) {}

void MapLayer::playTimeLine() {}
