// Loads "Scale9Sprite" entries: "image" or "frame", "capInsets", "preferredSize" (or "size"). GL
// thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
 public:
  static Scale9SpriteLoader* create();
  Scale9SpriteLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;
};

}  // namespace engine
