/*
 * Checks a script's touch steps in two stages: `argumentProblem` looks at the words of one step by
 * themselves, and `orderProblem` replays the ordered events over a small state kept for each
 * touch. The second relies on the first, since `dragEndFrame` converts the frame count without
 * checking it. Problems come back as text, an empty string meaning none, and the replay stops at
 * the first one.
 */
#include "TouchSteps.h"

#include <map>

namespace {

using Command = InputScript::Command;

// Exactly one digit is accepted, so "07" is refused and each touch has a single spelling;
// `orderProblem` can therefore use the text itself as its key.
bool isTouchId(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '0' + TouchSteps::kMaxTouchId;
}

// The form a touch step's arguments take, for its message.
const char* usageOf(Command command) {
  switch (command) {
    case Command::kDown:
      return "down takes ID X Y";
    case Command::kMove:
      return "move takes ID X Y";
    case Command::kUp:
      return "up takes ID";
    case Command::kCancel:
      return "cancel takes ID";
    default:
      return "drag takes ID X1 Y1 X2 Y2 FRAMES";
  }
}

// Whether the arguments after the touch id are points: decimal numbers, then for a drag a whole
// number of frames.
bool pointsAreNumbers(Command command, const std::vector<std::string>& arguments) {
  // A drag's last argument is its frame count, so it is left out of the points and checked on its
  // own below. Index 0 is the touch id, checked by `isTouchId`.
  const std::size_t points = command == Command::kDrag ? arguments.size() - 1 : arguments.size();
  for (std::size_t i = 1; i < points; ++i) {
    if (!InputScript::isNumber(arguments[i]))
      return false;
  }
  return command != Command::kDrag || InputScript::isFrameCount(arguments.back());
}

// A touch while the script is checked: down or not, and the frame before which its drag ends.
struct TouchState {
  bool down = false;
  long dragEnd = 0;
};

// Why the step cannot be played on the touch in that state, or "".
std::string stepProblem(const InputScript::Event& step, TouchState& touch) {
  const std::string name = "touch " + step.arguments[0];
  switch (step.command) {
    case Command::kDown:
    case Command::kDrag:
      if (touch.down)
        return name + " is already down";
      touch.down = true;
      // A plain `down` sets 0, so no later `move` is held back by a drag.
      touch.dragEnd = step.command == Command::kDrag ? TouchSteps::dragEndFrame(step) : 0;
      return "";
    case Command::kMove:
      if (!touch.down)
        return name + " is not down";
      // The end frame itself is free: after a drag at frame 10 over 5 frames, a `move` at frame 14
      // is refused and one at 15 passes.
      if (step.frame < touch.dragEnd)
        return name + " is dragged until frame " + std::to_string(touch.dragEnd);
      return "";
    default:
      if (!touch.down)
        return name + " is not down";
      // Lifting or cancelling also clears the drag's end, so it may come in the middle of a drag
      // and the touch can go down again at once.
      touch = TouchState();
      return "";
  }
}

}  // namespace

bool TouchSteps::isTouchStep(InputScript::Command command) {
  return command == Command::kDown || command == Command::kMove || command == Command::kUp ||
         command == Command::kCancel || command == Command::kDrag;
}

std::string TouchSteps::argumentProblem(InputScript::Command command,
                                        const std::vector<std::string>& arguments) {
  if (isTouchId(arguments[0]) && pointsAreNumbers(command, arguments))
    return "";
  return std::string(usageOf(command)) + ": a touch ID from 0 to " + std::to_string(kMaxTouchId) +
         (command == Command::kUp || command == Command::kCancel
              ? std::string()
              : ", then decimal numbers such as 400 or 12.5" +
                    std::string(command == Command::kDrag ? " and a whole number of frames from 1"
                                                          : ""));
}

std::string TouchSteps::orderProblem(const std::vector<InputScript::Event>& events) {
  std::map<std::string, TouchState> touches;
  for (const InputScript::Event& event : events) {
    // Looking up a touch not seen yet adds it as not down, so a tap before any touch step passes.
    if (event.command == Command::kTap && touches["0"].down)
      return std::to_string(event.line) + ": at frame " + std::to_string(event.frame) +
             " a tap comes while touch 0, the finger taps use, is down";
    if (!isTouchStep(event.command))
      continue;
    const std::string problem = stepProblem(event, touches[event.arguments[0]]);
    if (!problem.empty())
      return std::to_string(event.line) + ": at frame " + std::to_string(event.frame) + " " +
             problem;
  }
  return "";
}

long TouchSteps::dragEndFrame(const InputScript::Event& drag) {
  // Argument 5 is FRAMES, after the id and the four coordinates.
  return drag.frame + std::stol(drag.arguments[5]);
}
