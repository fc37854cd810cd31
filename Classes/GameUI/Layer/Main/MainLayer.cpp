#include "GameUI/Layer/Main/MainLayer.h"

#include "engine/base/Log.h"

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
