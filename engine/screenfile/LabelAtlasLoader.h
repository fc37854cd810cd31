// Loads "LabelAtlas" entries: "charMap" (picture under the root path), "itemSize",
// "startChar" and "text". Its size follows the text, so "size" is ignored. GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class LabelAtlasLoader : public NodeLoader {
 public:
  static LabelAtlasLoader* create();
  LabelAtlasLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;
};

}  // namespace engine
