// Zooms a node towards a focus point, holds it, and zooms back, while the whole game runs in
// slow motion. Over the duration, with a = the zoom-in share and b = 1 - the zoom-out share:
// - up to a the node scales from its start scale to the target scale and moves so that the
//   focus (a point of its content) keeps its place relative to the anchor; the first step
//   past a puts it at the full zoom, so a frame that jumps over a still ends the zoom-in;
// - from a to b it holds (the node is left alone);
// - after b it comes back to its start scale and position.
// Slow motion: when the action starts, the director's scheduler runs at kSlowMotion of its
// speed (actions and timers alike); it is set back to 1 when the zoom-out begins, when the
// action stops, and when the action is destroyed while it still holds the slow motion, so no
// action that never ran or ended early leaves the game slowed. Stopping puts the node's start
// position and scale back.
// Shares are held to 0..1. A zoom-in share of 0 shows the zoomed state from the first step; a
// zoom-out share of 0 holds the zoom to the end, and the stop then puts the start back.
// GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class ScaleScene : public engine::ActionInterval {
 public:
  static constexpr float kSlowMotion = 0.3f;

  // New autoreleased actions: one scale per axis, or one for both.
  [[nodiscard]] static ScaleScene* create(float duration, const engine::Vec2& focus, float scaleX,
                                          float scaleY, float zoomInShare, float zoomOutShare);
  [[nodiscard]] static ScaleScene* create(float duration, const engine::Vec2& focus, float scale,
                                          float zoomInShare, float zoomOutShare);

  ScaleScene(float duration, const engine::Vec2& focus, float scaleX, float scaleY,
             float zoomInShare, float zoomOutShare);
  ~ScaleScene() override;

  // A new action of the same values (also the reverse: the zoom comes back by itself).
  [[nodiscard]] ScaleScene* clone() const;
  [[nodiscard]] ScaleScene* reverse() const { return clone(); }

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;
  void stop() override;

  float getZoomInEnd() const { return zoomInEnd_; }
  float getZoomOutStart() const { return zoomOutStart_; }

 private:
  void placeBetween(const engine::Vec2& fromPosition, float fromX, float fromY,
                    const engine::Vec2& toPosition, float toX, float toY, float share);
  void endSlowMotion();

  float targetScaleX_;
  float targetScaleY_;
  engine::Vec2 focus_;
  engine::Vec2 startPosition_;
  float startScaleX_ = 1.0f;
  float startScaleY_ = 1.0f;
  engine::Vec2 focusFraction_;
  engine::Vec2 endPosition_;
  float zoomInEnd_;
  float zoomOutStart_;
  // The shares as given, for copies.
  float zoomInShare_;
  float zoomOutShare_;
  bool zoomedIn_ = false;
  bool slowMotion_ = false;
};
