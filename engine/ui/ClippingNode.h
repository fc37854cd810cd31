// A node whose children show only where its stencil draws. The stencil is a node tree placed
// in the clipping node's space (not a child: it is not drawn itself); a pixel of the stencil
// counts when its alpha is above the alpha threshold times 255 (a threshold of 1 or more
// counts every pixel the stencil draws at all). Inverted, the children show only where the
// stencil does not draw.
//
// Ownership: retains the stencil. GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/ChildClipper.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node, public ChildClipper {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  ~ClippingNode() override;

  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void pushChildClip(Canvas& canvas, const AffineTransform& nodeToCanvas,
                     const NodeRenderer& renderer) const override;

 protected:
  ClippingNode() = default;

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace engine
