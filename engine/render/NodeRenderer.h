// Draws a node tree into a picture: every visible node in drawing order (children with a
// negative z-order, the node's own content, the other children), drawables through their
// `draw`, clippers around their children. Nodes that draw nothing of their own (plain nodes,
// layers) only place their children. The tree is walked at most `kMaxDepth` levels deep.
//
// The picture covers the world rectangle from (0, 0) to `worldSize` at `pixelsPerUnit`; the
// root is drawn with its full node-to-world transform, so any node of a scene can be drawn in
// place. GL thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Types.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

class Node;

class NodeRenderer {
 public:
  static constexpr int kMaxDepth = 128;

  NodeRenderer(const Size& worldSize, float pixelsPerUnit);

  // A picture of the tree over a background colour.
  Image render(const Node* root, Color4B background = Color4B(0, 0, 0, 255)) const;
  // Renders and writes a PNG file; false when the picture could not be written.
  [[nodiscard]] bool renderToPng(const Node* root, const std::string& fullPath) const;

  // Draws the tree under `node` onto the canvas, `parentToCanvas` being the transform of the
  // node's parent space (clippers use it to draw their stencils).
  void drawTree(Canvas& canvas, const Node* node, const AffineTransform& parentToCanvas) const;
  // The transform from the node's parent space to canvas pixels.
  AffineTransform parentToCanvas(const Node* node) const;
  int getPixelWidth() const { return pixelWidth_; }
  int getPixelHeight() const { return pixelHeight_; }

 private:
  void visit(Canvas& canvas, const Node* node, const AffineTransform& parentToCanvas,
             int depth) const;

  AffineTransform worldToCanvas_;
  int pixelWidth_;
  int pixelHeight_;
};

}  // namespace engine
