/*
 * Hands out a new MainLayer as the lobby on each call and keeps no reference.
 */
#include "GameUI/Presenter/MainLayerMaker.h"

#include "GameUI/Layer/Main/MainLayer.h"

MainLayerMaker* MainLayerMaker::getInstance() {
  static MainLayerMaker* instance = new MainLayerMaker();
  return instance;
}

engine::Layer* MainLayerMaker::makeLobby() {
  return MainLayer::createInstance();
}
