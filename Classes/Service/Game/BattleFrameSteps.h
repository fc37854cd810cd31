// How the battle cuts a frame's time for its simulation, in single precision as the frame
// clock gives it: a frame longer than 1/48 s (the float nearest 1/48, widened to double) runs
// in steps of at most 1/60 s, the remaining time being reduced by 1/60 s after each step, so a
// 0.05 s frame runs 1/60, 1/60 and 0.016666664 s; a shorter frame runs as one step.
//
// Also the pieces of a bullet's travel in one step: no piece longer than the bullet's width
// plus the configured extra, so that a fast bullet cannot pass through a thin target.
//
// Stateless. Allocates nothing.
#pragma once

#include <algorithm>

class BattleFrameSteps {
 public:
  // The longest step (the float nearest 1/60: 0.016666668).
  static constexpr float kMaxStep = 1.0f / 60.0f;
  // A frame is cut when its time, widened, is above this (1/48 as a float, widened).
  static constexpr double kCutAbove = static_cast<double>(1.0f / 48.0f);

  [[nodiscard]] static bool isCut(float dt) { return static_cast<double>(dt) > kCutAbove; }

  // Calls `step(stepTime, first)` for each step of the frame; `first` is true once.
  template <typename Step>
  static void forEachStep(float dt, Step&& step) {
    if (!isCut(dt)) {
      step(dt, true);
      return;
    }
    bool first = true;
    for (float remaining = dt; remaining > 0.0f; remaining -= kMaxStep) {
      step(std::min(remaining, kMaxStep), first);
      first = false;
    }
  }

  // The time of one piece of a bullet's travel in a step of `dt`: the travel is
  // dt x 60 x speed; a piece is the smaller of (width + extra) and the travel. A bullet that
  // does not travel (speed 0 or less) or has no width to step by moves once with the whole step.
  static float pieceTime(float dt, float speed, float width, float extra);

  // Calls `piece(pieceTime)` for each piece of a bullet's travel in a step of `dt`; the last
  // piece is cut to the time left.
  template <typename Piece>
  static void forEachPiece(float dt, float speed, float width, float extra, Piece&& piece) {
    const float pieceDt = pieceTime(dt, speed, width, extra);
    for (float remaining = dt; remaining > 0.0f; remaining -= pieceDt)
      piece(std::min(remaining, pieceDt));
  }
};
