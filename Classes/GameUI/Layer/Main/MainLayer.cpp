#include "GameUI/Layer/Main/MainLayer.h"

#include "GameUI/Layer/CCBLayerLoader.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"

MainLayer* MainLayer::createInstance() {
  CCBLayer* layer =
      SceneFactory::getLayer(kFileName, kClassName, CCBLayerLoader<MainLayer>::loader());
  auto* lobby = dynamic_cast<MainLayer*>(layer);
  if (!lobby)
    LOG_NOTE("the lobby could not be read from %s", kFileName);
  return lobby;
}

bool MainLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  return true;
}

void MainLayer::onEnter() {
  CCBLayer::onEnter();
  engine::log("lobby: the lobby is shown");
}
