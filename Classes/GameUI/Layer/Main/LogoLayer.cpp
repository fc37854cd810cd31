#include "GameUI/Layer/Main/LogoLayer.h"

#include <new>

#include "GameUI/Layer/CCBLayerLoader.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"

LogoLayer* LogoLayer::create() {
  CCBLayer* loaded =
      SceneFactory::getLayer(kFileName, kName, CCBLayerLoader<LogoLayer, &createPlain>::loader());
  if (auto* logo = dynamic_cast<LogoLayer*>(loaded))
    return logo;
  LOG_NOTE("the logo screen file could not be read; a bare logo layer is shown");
  return createPlain();
}

LogoLayer* LogoLayer::createPlain() {
  LogoLayer* layer = new (std::nothrow) LogoLayer();
  if (!layer)
    return nullptr;
  layer->autorelease();
  if (!layer->init(0)) {
    LOG_NOTE("the logo layer could not be set up");
    return nullptr;
  }
  return layer;
}

bool LogoLayer::init(int /*unused*/) {
  if (!engine::Layer::init())
    return false;
  setName(kName);
  return true;
}

void LogoLayer::onEnter() {
  CCBLayer::onEnter();
  engine::log("logo: the logo scene is shown");
}

void LogoLayer::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}
