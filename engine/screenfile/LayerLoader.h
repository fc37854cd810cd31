// Loads "Layer" entries: a Layer of the window's size, placed by its lower-left corner. GL thread
// only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
 public:
  static LayerLoader* create();
  LayerLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
};

}  // namespace engine
