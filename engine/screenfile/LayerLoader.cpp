/*
 * Supplies only the Layer; the base loader applies the keys every node has.
 */
#include "engine/screenfile/LayerLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
  return makeAutoreleased<LayerLoader>();
}

Node* LayerLoader::createNode(Node*, CCBReader*) {
  return Layer::create();
}

}  // namespace engine
