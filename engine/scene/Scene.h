// The root of a node tree that the director runs. A scene covers the window: its content size
// is the window size when it is made, its anchor is the centre and its position is its
// lower-left corner. Owned through reference counting (the director's scene stack retains the
// scenes on it). GL thread only.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  CREATE_FUNC(Scene)

  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
