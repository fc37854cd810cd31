/*
 * Supplies only the node; white is the starting colour that the base loader's "color" and
 * "opacity" setters replace.
 */
#include "engine/screenfile/LayerColorLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() {
  return makeAutoreleased<LayerColorLoader>();
}

Node* LayerColorLoader::createNode(Node*, CCBReader*) {
  return LayerColor::create(Color4B(255, 255, 255, 255));
}

}  // namespace engine
