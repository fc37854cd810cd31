// The process-wide texture switches the launch sets: whether PVR images carry premultiplied
// alpha and the pixel format of new textures (AUTO: the image file decides). Recorded for the
// renderer, the host and tests to read. GL thread only.
#pragma once

namespace engine {

enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8 };

class TextureSettings {
 public:
  static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
  static bool isPVRImagesHavePremultipliedAlpha();
  static void setDefaultPixelFormat(PixelFormat format);
  static PixelFormat getDefaultPixelFormat();

 private:
  struct State {
    bool pvrPremultiplied = false;
    PixelFormat defaultPixelFormat = PixelFormat::RGBA8888;
  };
  static State& state();
};

}  // namespace engine
