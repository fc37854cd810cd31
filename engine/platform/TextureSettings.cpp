/*
 * Keeps both switches in one function-local static, so they take their defaults on first access,
 * whichever setter or getter comes first, and a change shows in later reads.
 */
#include "engine/platform/TextureSettings.h"

namespace engine {

TextureSettings::State& TextureSettings::state() {
  static State settings;
  return settings;
}

void TextureSettings::setPVRImagesHavePremultipliedAlpha(bool premultiplied) {
  state().pvrPremultiplied = premultiplied;
}

bool TextureSettings::isPVRImagesHavePremultipliedAlpha() {
  return state().pvrPremultiplied;
}

void TextureSettings::setDefaultPixelFormat(PixelFormat format) {
  state().defaultPixelFormat = format;
}

PixelFormat TextureSettings::getDefaultPixelFormat() {
  return state().defaultPixelFormat;
}

}  // namespace engine
