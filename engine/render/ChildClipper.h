// The interface of nodes that limit where their children may draw (scroll views to their
// view, clipping nodes to their stencil). Before the children the renderer asks the node to
// push its clip onto the canvas, and pops it after them. GL thread only.
#pragma once

#include "engine/scene/AffineTransform.h"

namespace engine {

class Canvas;
class NodeRenderer;

class ChildClipper {
 public:
  virtual ~ChildClipper() = default;
  virtual void pushChildClip(Canvas& canvas, const AffineTransform& nodeToCanvas,
                             const NodeRenderer& renderer) const = 0;
};

}  // namespace engine
