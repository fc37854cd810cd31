// Loads "ProgressTimer" entries: "image", "type", "percentage", "midpoint",
// "barChangeRate", "reverse". GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class ProgressTimerLoader : public NodeLoader {
 public:
  static ProgressTimerLoader* create();
  ProgressTimerLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
};

}  // namespace engine
