/*
 * Turns script steps into touch events and remembers where each touch is between steps. An entry
 * in touches_ means that the touch is down: goDown() creates it and finish() removes it. play()
 * handles the steps themselves, while advance() has to run once a frame to move the drags that
 * play() started.
 */
#include "ScriptedTouches.h"

#include <string>

#include "TouchSteps.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}

engine::Vec2 pointAt(const std::vector<std::string>& arguments, std::size_t first) {
  return engine::Vec2(std::stof(arguments[first]), std::stof(arguments[first + 1]));
}

}  // namespace

void ScriptedTouches::play(const InputScript::Event& step) {
  const int id = std::stoi(step.arguments[0]);
  const bool down = touches_.count(id) != 0;
  // Down and drag need a touch that is up, the other steps one that is down; equal flags therefore
  // mean that the step does not fit.
  const bool wantsDown =
      step.command == InputScript::Command::kDown || step.command == InputScript::Command::kDrag;
  if (down == wantsDown) {
    LOG_WARNING("host: touch %d is %s; the step is skipped", id,
                down ? "already down" : "not down");
    return;
  }
  switch (step.command) {
    case InputScript::Command::kDown:
      goDown(id, pointAt(step.arguments, 1));
      break;
    case InputScript::Command::kMove:
      // Ends a running drag, so that advance() does not pull the touch back to its line on the
      // next frame.
      touches_[id].dragEnd = 0;
      moveTo(id, pointAt(step.arguments, 1));
      break;
    case InputScript::Command::kUp:
    case InputScript::Command::kCancel:
      finish(id, step.command == InputScript::Command::kCancel);
      break;
    case InputScript::Command::kDrag:
      startDrag(id, step);
      break;
    default:
      break;
  }
}

void ScriptedTouches::advance(long frame) {
  for (auto& [id, touch] : touches_) {
    // The start frame is skipped because goDown() has already reported that point. Passing this
    // test also means dragEnd is greater than dragStart, so the division below is never by zero.
    if (frame <= touch.dragStart || frame > touch.dragEnd)
      continue;
    // For a drag from frame 10 to 14, frame 11 gives 0.25 and frame 14 gives 1, which is dragTo.
    // The touch then stays down until an up or cancel step.
    const float share = static_cast<float>(frame - touch.dragStart) /
                        static_cast<float>(touch.dragEnd - touch.dragStart);
    moveTo(id, touch.dragFrom + (touch.dragTo - touch.dragFrom) * share);
  }
}

void ScriptedTouches::goDown(int id, const engine::Vec2& point) {
  touches_[id].point = point;
  dispatcher()->dispatchTouchBegan(engineId(id), point);
}

void ScriptedTouches::moveTo(int id, const engine::Vec2& point) {
  touches_[id].point = point;
  dispatcher()->dispatchTouchMoved(engineId(id), point);
}

void ScriptedTouches::finish(int id, bool cancelled) {
  // The point is copied before the erase destroys the entry that holds it.
  const engine::Vec2 point = touches_[id].point;
  touches_.erase(id);
  if (cancelled)
    dispatcher()->dispatchTouchCancelled(engineId(id), point);
  else
    dispatcher()->dispatchTouchEnded(engineId(id), point);
}

void ScriptedTouches::startDrag(int id, const InputScript::Event& drag) {
  Touch& touch = touches_[id];
  touch.dragFrom = pointAt(drag.arguments, 1);
  touch.dragTo = pointAt(drag.arguments, 3);
  touch.dragStart = drag.frame;
  touch.dragEnd = TouchSteps::dragEndFrame(drag);
  goDown(id, touch.dragFrom);
}
