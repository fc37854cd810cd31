/*
 * Fits a design resolution into the frame. The setters check and store their input, then
 * updateDesignResolution derives the scales, the effective design size and the viewport together,
 * so these stay consistent after each change. The visible area is computed from them on request.
 */
#include "engine/platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}

// Keeps zero, negative, infinite and NaN sizes out of the stored sizes, which are used as divisors
// when the scales are computed.
bool isPositiveSize(float width, float height) {
  return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

}  // namespace

const Size GLView::DEFAULT_FRAME_SIZE{1280.0f, 720.0f};

GLView* GLView::create(const std::string& viewName) {
  return createWithRect(viewName, Rect(Vec2::ZERO, DEFAULT_FRAME_SIZE));
}

// Only the size of the rect is used; its origin is ignored. An unusable size falls back to the
// default here, while setFrameSize keeps the former size.
GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
  Size frame = rect.size;
  if (!isPositiveSize(frame.width, frame.height)) {
    LOG_NOTE("GLView '%s': frame %gx%g refused; default frame used", viewName.c_str(),
             static_cast<double>(frame.width), static_cast<double>(frame.height));
    frame = DEFAULT_FRAME_SIZE;
  }
  auto* view = new GLView(viewName, frame);
  view->autorelease();
  return view;
}

GLView::GLView(const std::string& viewName, const Size& frameSize)
    : viewName_(viewName), frameSize_(frameSize) {
  updateDesignResolution();
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
  contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
  return contextAttrs();
}

void GLView::setFrameSize(float width, float height) {
  if (!isPositiveSize(width, height)) {
    LOG_NOTE("GLView::setFrameSize %gx%g refused", static_cast<double>(width),
             static_cast<double>(height));
    return;
  }
  frameSize_ = Size(width, height);
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (!isPositiveSize(width, height)) {
    LOG_NOTE("GLView::setDesignResolutionSize %gx%g refused", static_cast<double>(width),
             static_cast<double>(height));
    return;
  }
  requestedDesignSize_ = Size(width, height);
  policy_ = policy;
  hasDesignResolution_ = true;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  // Starts again from the requested size, because the FIXED policies overwrite a side of
  // designSize_; reusing that result would carry one frame's adjustment into the next.
  designSize_ = hasDesignResolution_ ? requestedDesignSize_ : frameSize_;
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  // With a 1280x720 frame and a 960x640 design the scales start at about 1.333 and 1.125.
  // NO_BORDER takes 1.333 and overflows in height, SHOW_ALL takes 1.125 and leaves bars at the
  // sides.
  switch (policy_) {
    case ResolutionPolicy::EXACT_FIT:
      break;
    case ResolutionPolicy::NO_BORDER:
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::SHOW_ALL:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      scaleX_ = scaleY_;
      // In the same example the width becomes 1280 / 1.125 = 1137.8, rounded up to 1138 so that
      // the design covers the whole frame.
      designSize_.width = std::ceil(frameSize_.width / scaleX_);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      scaleY_ = scaleX_;
      designSize_.height = std::ceil(frameSize_.height / scaleY_);
      break;
  }
  float viewWidth = designSize_.width * scaleX_;
  float viewHeight = designSize_.height * scaleY_;
  // Centres the view in the frame. The origin is 100 for the 1080 wide SHOW_ALL view, and negative
  // when the view is larger than the frame, as with NO_BORDER.
  viewPort_ = Rect((frameSize_.width - viewWidth) / 2, (frameSize_.height - viewHeight) / 2,
                   viewWidth, viewHeight);
}

Size GLView::getVisibleSize() const {
  // Only NO_BORDER crops the design by its choice of scale. In the example 1280x720 at 1.333 shows
  // 960x540 of the 960x640 design, and getVisibleOrigin then gives (0, 50).
  if (policy_ != ResolutionPolicy::NO_BORDER)
    return designSize_;
  return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Vec2 GLView::getVisibleOrigin() const {
  Size visible = getVisibleSize();
  return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

}  // namespace engine
