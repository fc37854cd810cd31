#include "engine/screenfile/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
  auto* loader = new (std::nothrow) LayerLoader();
  if (loader)
    loader->autorelease();
  return loader;
}

Node* LayerLoader::createNode(Node*, CCBReader*) {
  return Layer::create();
}

}  // namespace engine
