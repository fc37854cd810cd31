#include "GameUI/Layer/Main/LogoLayer.h"

#include <new>

#include "engine/base/Log.h"

LogoLayer* LogoLayer::create() {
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
  engine::Layer::onEnter();
  engine::log("logo: the logo scene is shown");
}
