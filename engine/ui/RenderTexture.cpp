/*
 * Keeps a picture in memory that clear fills, render draws node trees into, draw shows in the
 * scene and saveToFile writes out. All of them work on the same image_, so the results of several
 * render calls pile up until clear is called. The picture gets its size in initWithSize, which
 * create runs before handing the node out.
 */
#include "engine/ui/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

// Maps 0..1 to 0..255 with rounding: 0.5 becomes 127.5 and then 128. Clamping first keeps values
// outside the range from wrapping in the cast.
std::uint8_t channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A name that stays inside the folder it is written to.
bool isPlainFileName(const std::string& name) {
  // Both kinds of slash are refused on every platform, and the two dot names because they stand
  // for folders.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  auto* texture = new (std::nothrow) RenderTexture();
  if (texture && texture->initWithSize(width, height)) {
    texture->autorelease();
    return texture;
  }
  delete texture;
  return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
  // Checked before the Image is made, so a bad size never reaches its allocation.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    LOG_NOTE("render texture of %d x %d refused", width, height);
    return false;
  }
  if (!init())
    return false;
  image_ = Image(width, height);
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
  image_.fill(Color4B(channel(red), channel(green), channel(blue), channel(alpha)));
}

void RenderTexture::render(const Node* node) {
  if (!node)
    return;
  NodeRenderer renderer(
      Size(static_cast<float>(image_.getWidth()), static_cast<float>(image_.getHeight())), 1.0f);
  Canvas canvas(image_);
  // The tree starts from the transform of the node's parent, so a node deep in a scene lands where
  // it lies in the world and not at the picture's origin.
  renderer.drawTree(canvas, node, renderer.parentToCanvas(node));
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) const {
  if (!isPlainFileName(fileName)) {
    LOG_NOTE("render texture not saved: %s is not a plain file name", fileName.c_str());
    return false;
  }
  // Alpha is changed on a copy, so saving leaves the shown picture as it was.
  Image picture = image_;
  if (!isRGBA) {
    std::vector<std::uint8_t>& data = picture.getData();
    // Pixels are four bytes with alpha last, so bytes 3, 7, 11 and so on are set and the colour
    // bytes stay untouched.
    for (std::size_t i = 3; i < data.size(); i += 4) data[i] = 255;
  }
  return PngCodec::writeFile(picture, FileUtils::getInstance()->getWritablePath() + fileName);
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  const Size& size = getContentSize();
  ImagePaint paint;
  paint.opacity = getDisplayedOpacity();
  canvas.drawImage(nodeToCanvas, Rect(0, 0, size.width, size.height), image_, paint);
}

}  // namespace engine
