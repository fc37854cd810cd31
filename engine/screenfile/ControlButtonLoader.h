// Loads "ControlButton" entries: titles, title colour and font, backgrounds per state,
// "preferredSize" (or "size"), "zoomOnTouchDown", "enabled" and the "control" selector. GL thread
// only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class ControlButtonLoader : public NodeLoader {
 public:
  static ControlButtonLoader* create();
  ControlButtonLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
  void applySize(Node* node, const Size& size) override;
};

}  // namespace engine
