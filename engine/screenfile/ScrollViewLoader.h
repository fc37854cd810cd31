// Loads "ScrollView" entries: "size" is the view, "containerSize", "direction", "bounces",
// "clipping"; the entry's children go into the container. GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class ScrollViewLoader : public NodeLoader {
 public:
  static ScrollViewLoader* create();
  ScrollViewLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;

 public:
  Node* getChildrenParent(Node* node) override;
};

}  // namespace engine
