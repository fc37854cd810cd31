// The notice band: a plain full-window layer (no screen file) that moves one line, the text of
// "try_message", from the right edge of the window to beyond its left edge, 10 s a pass, again
// and again. A screen that shows it adds it as the overlay "TryPlayLayer" and starts the first
// pass with `resetPosition`.
//
// Leaving the scene stops the line where it is and keeps the time the pass had left; entering
// again goes on with that pass in that time, so the band never stands still after a return.
//
// Owned through reference counting (autoreleased by `create`); the scene holding it retains it.
// GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

class TryPlayLayer : public engine::Layer {
 public:
  static constexpr const char* kOverlayName = "TryPlayLayer";
  static constexpr float kPassSeconds = 10.0f;
  static constexpr float kFontSize = 52.0f;
  static constexpr int kMoveTag = 101;

  CREATE_FUNC(TryPlayLayer)
  bool init() override;

  // Starts a pass from the right edge.
  void resetPosition();
  // Moves the line to beyond the left edge in the time left, then starts the next pass.
  void continueAction();
  // Each frame in the scene: the time left less the frame, not below 0.
  void checkAction(float elapsed);

  float getTimeLeft() const { return timeLeft_; }
  engine::Label* getLabel() const { return label_.get(); }

  void onEnter() override;
  void onExit() override;

 protected:
  TryPlayLayer() = default;

 private:
  engine::RefPtr<engine::Node> container_;
  engine::RefPtr<engine::Label> label_;
  float timeLeft_ = kPassSeconds;
  bool started_ = false;
};
