/*
 * Paints a node tree into an in-memory picture by walking it depth first, multiplying each node's
 * transform onto its parent's on the way down. `render` makes the picture and its canvas and finds
 * the transform of the root's parent space, then `drawTree` starts `visit` at depth 0. Clippers
 * are handed this renderer, so they can come back through `drawTree` with a depth count that
 * starts afresh.
 */
#include "engine/render/NodeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/ChildClipper.h"
#include "engine/render/Drawable.h"
#include "engine/render/PixelRounding.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Pictures larger than this on a side are refused as a size mistake.
constexpr int kMaxPictureSide = 4096;

// Rounding comes before the clamp, so a NaN product gives 0 and a huge one gives 4096. For
// example, 100.4 units at 2 pixels per unit is 200.8, hence 201 pixels.
int pixelsFor(float units, float pixelsPerUnit) {
  return std::clamp(roundToInt(units * pixelsPerUnit), 0, kMaxPictureSide);
}

// The own content of the scene graph's node kinds that are not drawables themselves.
void drawSceneNode(Canvas& canvas, const Node* node, const AffineTransform& nodeToCanvas) {
  if (dynamic_cast<const LayerColor*>(node)) {
    const Size& size = node->getContentSize();
    canvas.fillRect(nodeToCanvas, Rect(0, 0, size.width, size.height),
                    Color4B(node->getDisplayedColor(), node->getDisplayedOpacity()));
  }
}

}  // namespace

NodeRenderer::NodeRenderer(const Size& worldSize, float pixelsPerUnit)
    : pixelWidth_(pixelsFor(worldSize.width, pixelsPerUnit)),
      pixelHeight_(pixelsFor(worldSize.height, pixelsPerUnit)) {
  // World y grows upwards, canvas rows downwards.
  worldToCanvas_.a = pixelsPerUnit;
  worldToCanvas_.d = -pixelsPerUnit;
  // The shift brings the flipped axis back onto the canvas: with 200 rows at 2 pixels per unit,
  // world y 0 lands on 200 (the bottom edge) and y 100 on 0 (the top).
  worldToCanvas_.ty = static_cast<float>(pixelHeight_);
}

Image NodeRenderer::render(const Node* root, Color4B background) const {
  Image picture(pixelWidth_, pixelHeight_, background);
  if (!root)
    return picture;
  Canvas canvas(picture);
  drawTree(canvas, root, parentToCanvas(root));
  return picture;
}

bool NodeRenderer::renderToPng(const Node* root, const std::string& fullPath) const {
  return PngCodec::writeFile(render(root), fullPath);
}

AffineTransform NodeRenderer::parentToCanvas(const Node* node) const {
  const Node* parent = node ? node->getParent() : nullptr;
  // Stops at the parent because `visit` multiplies in the node's own transform; including it here
  // would apply it twice.
  return parent ? worldToCanvas_.after(parent->getNodeToWorldTransform()) : worldToCanvas_;
}

void NodeRenderer::drawTree(Canvas& canvas, const Node* node,
                            const AffineTransform& parentToCanvas) const {
  visit(canvas, node, parentToCanvas, 0);
}

void NodeRenderer::visit(Canvas& canvas, const Node* node, const AffineTransform& parentToCanvas,
                         int depth) const {
  if (!node || !node->isVisible())
    return;
  // The root has depth 0, so depths 0 to 127 are drawn; the note is logged for each visible node
  // met at depth 128.
  if (depth >= kMaxDepth) {
    LOG_NOTE("node tree deeper than %d levels; the rest is not drawn", kMaxDepth);
    return;
  }
  AffineTransform nodeToCanvas = parentToCanvas.after(node->getNodeToParentTransform());
  const auto* clipper = dynamic_cast<const ChildClipper*>(node);
  // Pushed only after both early returns, so the matching `popClip` at the end is reached on every
  // path that gets here.
  if (clipper)
    clipper->pushChildClip(canvas, nodeToCanvas, *this);
  const std::vector<Node*>& children = node->getChildren();
  std::size_t next = 0;
  // Relies on the children being sorted by ascending z-order: with -2, -1, 0, 3 the first two go
  // behind the node's own content, and the loop below continues from 0.
  while (next < children.size() && children[next]->getLocalZOrder() < 0) {
    visit(canvas, children[next++], nodeToCanvas, depth + 1);
  }
  if (const auto* drawable = dynamic_cast<const Drawable*>(node)) {
    drawable->draw(canvas, nodeToCanvas);
  } else {
    drawSceneNode(canvas, node, nodeToCanvas);
  }
  while (next < children.size()) visit(canvas, children[next++], nodeToCanvas, depth + 1);
  if (clipper)
    canvas.popClip();
}

}  // namespace engine
