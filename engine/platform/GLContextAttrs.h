// The bits per channel, depth and stencil the application asks of the GL context. Recorded by
// GLView::setGLContextAttrs and read back by the host and tests. Plain value; any thread.
#pragma once

namespace engine {

struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;

  bool operator==(const GLContextAttrs& other) const {
    return redBits == other.redBits && greenBits == other.greenBits && blueBits == other.blueBits &&
           alphaBits == other.alphaBits && depthBits == other.depthBits &&
           stencilBits == other.stencilBits;
  }
};

}  // namespace engine
