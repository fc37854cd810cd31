// Plays the input script's touch steps (TouchSteps) on the engine's touch dispatcher: each
// script touch ID is a touch of its own, numbered from kFirstTouchId up so that it never meets
// a tap's or a hold's touch, but touch 0, which is the first finger of the phone: the engine's
// touch 0, the one taps use (the script never taps while it is down). A drag's touch moves one step
// a frame along its line, before the frame's events. The script was checked when it was read, so a
// step on a touch in the wrong state does not come; should one come, it is skipped with a warning.
// Main thread only.
#pragma once

#include <map>

#include "InputScript.h"
#include "engine/base/Geometry.h"

class ScriptedTouches {
 public:
  static constexpr int kFirstTouchId = 1000000;

  // Plays a down, move, up, cancel or drag step of the script.
  void play(const InputScript::Event& step);
  // Moves the touches being dragged to their places before this frame.
  void advance(long frame);

 private:
  struct Touch {
    engine::Vec2 point;
    engine::Vec2 dragFrom;
    engine::Vec2 dragTo;
    long dragStart = 0;
    long dragEnd = 0;  // the frame before which the drag reaches dragTo; 0 without a drag
  };

  void goDown(int id, const engine::Vec2& point);
  void moveTo(int id, const engine::Vec2& point);
  void finish(int id, bool cancelled);
  void startDrag(int id, const InputScript::Event& drag);
  static int engineId(int id) { return id == 0 ? 0 : kFirstTouchId + id; }

  std::map<int, Touch> touches_;
};
