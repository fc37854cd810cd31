// The interface of nodes that have content of their own to draw (sprites, labels, colour
// layers, draw nodes ...). The renderer calls `draw` after the node's children with negative
// z-order and before the others; the node draws in its own space through the transform, with
// its displayed colour and opacity, by its shader program (the default textured one until
// another is set). Plain nodes are not drawables. GL thread only.
#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

class Canvas;

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const = 0;

  void setShaderProgram(ShaderProgram program) { shaderProgram_ = program; }
  ShaderProgram getShaderProgram() const { return shaderProgram_; }
  bool isGrayscale() const { return shaderProgram_ == ShaderProgram::GRAYSCALE; }

 private:
  ShaderProgram shaderProgram_ = ShaderProgram::DEFAULT_TEXTURED;
};

}  // namespace engine
