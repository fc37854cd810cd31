// A picture that node trees are drawn into, shown as a node and saved as a PNG file (the
// share screenshot). One pixel per design unit; `render` draws a tree as it lies in the
// world. The node shows the picture over its content size (the picture's size). GL thread
// only.
#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node, public Drawable {
 public:
  // Null for a side that is not positive or is above 4096 (logged).
  static RenderTexture* create(int width, int height);

  bool initWithSize(int width, int height);
  void clear(float red, float green, float blue, float alpha);
  // Draws the tree under the node, in world space, over what the picture holds.
  void render(const Node* node);
  const Image& getImage() const { return image_; }

  // Writes the picture as a PNG file of that name in the writable folder (opaque unless
  // `isRGBA`); false for a name that is not a plain file name or a failed write (logged).
  [[nodiscard]] bool saveToFile(const std::string& fileName, bool isRGBA = true) const;

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  RenderTexture() = default;

 private:
  Image image_;
};

}  // namespace engine
