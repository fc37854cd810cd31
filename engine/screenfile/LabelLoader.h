// Loads "Label" entries: a system-font label with "text", "font", "fontSize", "dimensions",
// "hAlign", "vAlign" and "outline". Its size is measured, so "size" is ignored. GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
 public:
  static LabelLoader* create();
  LabelLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;
};

}  // namespace engine
