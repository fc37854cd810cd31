// Loads "LayerColor" entries: a colour layer, opaque white unless the entry gives "color"
// and "opacity". GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class LayerColorLoader : public NodeLoader {
 public:
  static LayerColorLoader* create();
  LayerColorLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
};

}  // namespace engine
