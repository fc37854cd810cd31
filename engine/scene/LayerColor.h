// A layer filled with one colour (dimmers behind dialogs, plain backgrounds). The colour's
// alpha is the node's opacity. Size: the window unless given. GL thread only.
#pragma once

#include <new>

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  CREATE_FUNC(LayerColor)
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);

 protected:
  LayerColor() = default;
};

}  // namespace engine
