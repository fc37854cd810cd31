/*
 * Clips a node's children by drawing the stencil tree into an off-screen picture as large as the
 * canvas, turning each pixel's alpha into a mask byte and pushing that mask on the canvas.
 */
#include "engine/ui/ClippingNode.h"

#include "engine/render/Canvas.h"
#include "engine/render/NodeRenderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
  return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new (std::nothrow) ClippingNode();
  if (node && node->init()) {
    node->setStencil(stencil);
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

ClippingNode::~ClippingNode() = default;

void ClippingNode::setStencil(Node* stencil) {
  stencil_ = stencil;
}

void ClippingNode::pushChildClip(Canvas& canvas, const AffineTransform& nodeToCanvas,
                                 const NodeRenderer& renderer) const {
  Image stencilPicture(canvas.getWidth(), canvas.getHeight());
  if (stencil_) {
    Canvas stencilCanvas(stencilPicture);
    renderer.drawTree(stencilCanvas, stencil_.get(), nodeToCanvas);
  }
  // A threshold of 0.5 gives 127, so alpha 128 counts and 127 does not.
  int threshold = alphaThreshold_ >= 1.0f ? 0 : static_cast<int>(alphaThreshold_ * 255.0f);
  std::vector<std::uint8_t> mask;
  mask.reserve(static_cast<std::size_t>(canvas.getWidth()) *
               static_cast<std::size_t>(canvas.getHeight()));
  for (int y = 0; y < canvas.getHeight(); ++y) {
    for (int x = 0; x < canvas.getWidth(); ++x) {
      bool drawn = stencilPicture.getPixel(x, y).a > threshold;
      // The inequality flips the answer when inverted. Rows are the outer loop, so pixel (x, y)
      // lands at y * width + x.
      mask.push_back(drawn != inverted_ ? 255 : 0);
    }
  }
  canvas.pushClipMask(mask);
}

}  // namespace engine
