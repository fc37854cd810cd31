#include "engine/screenfile/LayerColorLoader.h"

#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() {
  auto* loader = new (std::nothrow) LayerColorLoader();
  if (loader)
    loader->autorelease();
  return loader;
}

Node* LayerColorLoader::createNode(Node*, CCBReader*) {
  return LayerColor::create(Color4B(255, 255, 255, 255));
}

}  // namespace engine
