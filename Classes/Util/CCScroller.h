// The motion model of the paged view: a time-based scroller with a viscous-fluid ease for
// programmatic scrolls and a friction-based fling.
//
// Times come from `TimeUtil::currentTimeMillis`, so a fixed game clock fixes every position.
// A motion always ends 300 ms before its nominal duration (`computeScrollOffset`), so a
// duration of 300 ms or less ends at the first call. GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

class CCScroller : public engine::Ref {
 public:
  // Points per second squared: gravity (9.80665) in inches (39.37) at 160 points an inch,
  // times the friction.
  static constexpr float kFriction = 0.015f;
  static constexpr float kDeceleration = 9.80665f * 39.37f * 160.0f * kFriction;
  static constexpr int kDefaultDuration = 250;
  // How long before its nominal end a motion stops.
  static constexpr int kEarlyEnd = 300;

  static CCScroller* make();

  void startScroll(float startX, float startY, float dx, float dy, int duration = kDefaultDuration);
  void fling(float startX, float startY, float velocityX, float velocityY, float minX, float maxX,
             float minY, float maxY);
  // Moves the current position to now; false once the motion has finished.
  [[nodiscard]] bool computeScrollOffset();
  void abortAnimation();
  void extendDuration(int extra);
  void setFinalX(float x);
  void setFinalY(float y);
  int timePassed() const;

  // The ease of a scroll for a time fraction: 0 at 0, 1 at 1.
  float viscousFluid(float x) const;

  bool isFinished() const { return finished_; }
  float getCurrX() const { return currX_; }
  float getCurrY() const { return currY_; }
  float getFinalX() const { return finalX_; }
  float getFinalY() const { return finalY_; }
  int getDuration() const { return duration_; }
  float getCoefficientX() const { return coeffX_; }
  float getCoefficientY() const { return coeffY_; }

 private:
  enum class Mode { Scroll, Fling };

  CCScroller() = default;
  void setDuration(int duration);
  void finish();

  Mode mode_ = Mode::Scroll;
  float startX_ = 0, startY_ = 0;
  float finalX_ = 0, finalY_ = 0;
  float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  float currX_ = 0, currY_ = 0;
  int64_t startTime_ = 0;
  int duration_ = 0;
  float durationReciprocal_ = 0;
  float deltaX_ = 0, deltaY_ = 0;
  float viscousFluidScale_ = 8.0f;
  float viscousFluidNormalize_ = 1.0f;
  bool finished_ = true;
  float coeffX_ = 0, coeffY_ = 1;
  float velocity_ = 0;
};
