/*
 * Creates the news banner and returns the same object for both members of Made; a failed creation
 * gives an empty Made.
 */
#include "GameUI/Presenter/WorldMessageLayerMaker.h"

#include "GameUI/Layer/Tips/WorldMessageLayer.h"

WorldMessageLayerMaker* WorldMessageLayerMaker::getInstance() {
  static WorldMessageLayerMaker* instance = new WorldMessageLayerMaker();
  return instance;
}

NewsBannerMaker::Made WorldMessageLayerMaker::makeBanner() {
  WorldMessageLayer* banner = WorldMessageLayer::createInstance();
  return banner ? Made{banner, banner} : Made{};
}
