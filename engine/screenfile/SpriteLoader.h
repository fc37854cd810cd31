// Loads "Sprite" entries: the picture ("image" file under the root path, or sheet "frame"),
// "flipX", "flipY"; "size" only gives a missing picture the size it should have had. GL thread
// only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
 public:
  static SpriteLoader* create();
  SpriteLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;
};

}  // namespace engine
