/*
 * Computes an offset that moves over time, either as an eased scroll of a set duration or as a
 * fling that slows down evenly. startScroll or fling sets the start, the end and the clock; the
 * owner then calls computeScrollOffset repeatedly and reads the current offset while it answers
 * true. The offset is derived from the time passed, so irregular calls do not change the speed.
 */
#include "Util/CCScroller.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"

namespace {

float rounded(float value) {
  return static_cast<float>(UtilMath::round(value));
}

}  // namespace

CCScroller* CCScroller::make() {
  auto* scroller = new (std::nothrow) CCScroller();
  if (scroller)
    scroller->autorelease();
  return scroller;
}

void CCScroller::setDuration(int duration) {
  duration_ = duration;
  // The zero avoids a division by zero for an empty duration.
  durationReciprocal_ = duration > 0 ? 1.0f / static_cast<float>(duration) : 0.0f;
}

void CCScroller::startScroll(float startX, float startY, float dx, float dy, int duration) {
  mode_ = Mode::Scroll;
  finished_ = false;
  setDuration(duration);
  startTime_ = TimeUtil::currentTimeMillis();
  startX_ = startX;
  startY_ = startY;
  finalX_ = startX + dx;
  finalY_ = startY + dy;
  deltaX_ = dx;
  deltaY_ = dy;
  viscousFluidScale_ = 8.0f;
  // viscousFluid multiplies by this factor, so it must be 1 while the raw end value is measured;
  // the reciprocal then makes the curve end at 1.
  viscousFluidNormalize_ = 1.0f;
  viscousFluidNormalize_ = 1.0f / viscousFluid(1.0f);
}

void CCScroller::fling(float startX, float startY, float velocityX, float velocityY, float minX,
                       float maxX, float minY, float maxY) {
  mode_ = Mode::Fling;
  finished_ = false;
  velocity_ = std::hypot(velocityX, velocityY);
  // Under even deceleration a, a speed v stops after v / a seconds and v * v / (2a) units, the
  // distance used below.
  setDuration(static_cast<int>(velocity_ * 1000.0f / kDeceleration));
  startTime_ = TimeUtil::currentTimeMillis();
  startX_ = startX;
  startY_ = startY;
  coeffX_ = velocity_ == 0 ? 1.0f : velocityX / velocity_;
  coeffY_ = velocity_ == 0 ? 1.0f : velocityY / velocity_;
  minX_ = minX;
  maxX_ = maxX;
  minY_ = minY;
  maxY_ = maxY;
  const auto distance =
      static_cast<float>(static_cast<int>(velocity_ * velocity_ / (2.0f * kDeceleration)));
  finalX_ = std::clamp(startX + rounded(distance * coeffX_), minX_, maxX_);
  finalY_ = std::clamp(startY + rounded(distance * coeffY_), minY_, maxY_);
}

bool CCScroller::computeScrollOffset() {
  if (finished_)
    return false;
  const int passed = timePassed();
  // The call that reaches the end still answers true, with the final offset; the next one answers
  // false.
  if (passed >= duration_ - kEarlyEnd) {
    finish();
    return true;
  }
  if (mode_ == Mode::Scroll) {
    const float f = viscousFluid(static_cast<float>(passed) * durationReciprocal_);
    currX_ = startX_ + rounded(f * deltaX_);
    currY_ = startY_ + rounded(f * deltaY_);
  } else {
    const float seconds = static_cast<float>(passed) / 1000.0f;
    const float distance = velocity_ * seconds - kDeceleration * seconds * seconds / 2.0f;
    currX_ = std::clamp(startX_ + rounded(distance * coeffX_), minX_, maxX_);
    currY_ = std::clamp(startY_ + rounded(distance * coeffY_), minY_, maxY_);
  }
  return true;
}

void CCScroller::finish() {
  currX_ = finalX_;
  currY_ = finalY_;
  finished_ = true;
}

void CCScroller::abortAnimation() {
  finish();
}

void CCScroller::extendDuration(int extra) {
  // The duration counts from the start: 400 ms in, an extra 200 makes it 600.
  setDuration(timePassed() + extra);
  finished_ = false;
}

void CCScroller::setFinalX(float x) {
  finalX_ = x;
  deltaX_ = finalX_ - startX_;
  finished_ = false;
}

void CCScroller::setFinalY(float y) {
  finalY_ = y;
  deltaY_ = finalY_ - startY_;
  finished_ = false;
}

int CCScroller::timePassed() const {
  return static_cast<int>(TimeUtil::currentTimeMillis() - startTime_);
}

// Eases from a quick start to a slow finish. Both branches give 1/e where the scaled x is 1, so
// they join without a step. With the scale of 8, half the time already covers about 97 % of the
// way.
float CCScroller::viscousFluid(float x) const {
  x *= viscousFluidScale_;
  if (x < 1.0f) {
    x -= 1.0f - std::exp(-x);
  } else {
    x = 0.36787944f + (1.0f - std::exp(1.0f - x)) * 0.63212055f;
  }
  return x * viscousFluidNormalize_;
}
