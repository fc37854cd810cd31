#include "GameUI/Layer/Treasure/TreasureBoxLayer.h"

#include "engine/base/Geometry.h"

TreasureBoxLayer* TreasureBoxLayer::createInstance() {
  return make<TreasureBoxLayer>("TreasureBoxLayer", engine::Size(800, 416));
}
