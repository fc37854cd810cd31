/*
 * Builds a layer with a colour, an opacity and a size. Each `create` and `init` variant ends in
 * the three-argument `initWithColor`, with the window size filled in where none is given.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
  Size window = Director::getInstance()->getWinSize();
  return create(color, window.width, window.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = new (std::nothrow) LayerColor();
  if (layer && layer->initWithColor(color, width, height)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool LayerColor::init() {
  return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
  Size window = Director::getInstance()->getWinSize();
  return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The qualified call matters: a plain `init()` would dispatch to the override above and recurse
  // without end.
  if (!Layer::init())
    return false;
  setColor(Color3B(color));
  setOpacity(color.a);
  // Comes after `Layer::init`, which sizes the layer to the window and would overwrite it.
  setContentSize(Size(width, height));
  return true;
}

}  // namespace engine
