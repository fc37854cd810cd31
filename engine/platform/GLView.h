// The window view stand-in: a frame (the device screen, in pixels) and a design resolution
// (the game's own units) with the policy that maps one onto the other.
//
// Scale factors (device pixels per design unit) by policy:
//   EXACT_FIT    scaleX = frame.w / design.w, scaleY = frame.h / design.h (stretched)
//   NO_BORDER    both the larger of the two (fills the frame, crops the overflow)
//   SHOW_ALL     both the smaller (all of the design shows, with bars)
//   FIXED_HEIGHT both frame.h / design.h; the design width grows to fill the frame
//   FIXED_WIDTH  both frame.w / design.w; the design height grows to fill the frame
// The visible size is the part of the design area on screen (smaller than the design size only
// for NO_BORDER), centred on it; its lower-left corner is the visible origin. The viewport is
// the design area in frame pixels, centred in the frame.
//
// The GL context attributes are process-wide (the engine asks for them before any view
// exists). Ownership: reference-counted; the director retains the view it is given. GL thread
// only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/GLContextAttrs.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

class GLView : public Ref {
 public:
  // The frame size of a view made without one: a common phone screen held sideways.
  static const Size DEFAULT_FRAME_SIZE;

  static GLView* create(const std::string& viewName);
  static GLView* createWithRect(const std::string& viewName, const Rect& rect);

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  const std::string& getViewName() const { return viewName_; }

  // A size with a side that is not positive is refused (logged).
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size in effect (widened or heightened by the FIXED_* policies); until a design
  // resolution is set, the frame size.
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  const Rect& getViewPortRect() const { return viewPort_; }

 private:
  GLView(const std::string& viewName, const Size& frameSize);
  void updateDesignResolution();

  std::string viewName_;
  Size frameSize_;
  Size requestedDesignSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
  bool hasDesignResolution_ = false;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Rect viewPort_;
};

}  // namespace engine
