#include "GameUI/Layer/Treasure/TreasureDrawLayer.h"

#include "engine/base/Geometry.h"

TreasureDrawLayer* TreasureDrawLayer::createInstance() {
  return make<TreasureDrawLayer>("TreasureDrawLayer", engine::Size(800, 416));
}
