// The input script's touch steps, each on a touch of its own number, so that two fingers (the
// joystick and a held button) can be driven together:
//   down ID X Y                      the touch goes down at (X, Y) of the design screen;
//   move ID X Y                      the touch moves to (X, Y);
//   up ID                            the touch is lifted where it is;
//   cancel ID                        the system cancels the touch where it is;
//   drag ID X1 Y1 X2 Y2 FRAMES       the touch goes down at (X1, Y1) and moves one step a frame
//                                    to (X2, Y2), reached before frame FRAME + FRAMES; it stays
//                                    down there until its `up` or `cancel`.
// ID is a whole number from 0 to kMaxTouchId, X and Y decimal numbers, FRAMES a whole number
// from 1 to the host's most frames. Touch 0 is the phone's first finger, the one taps use (and
// the one a paged view follows). When the script is read, the steps of each touch are checked
// in play order: a touch goes down only while it is up, moves, lifts or cancels only while it
// is down, and is not moved by a `move` while a drag moves it (an `up` or `cancel` then ends
// the drag); no tap comes while touch 0 is down. A touch may stay down past the script's end.
#pragma once

#include <string>
#include <vector>

#include "InputScript.h"

namespace TouchSteps {

constexpr int kMaxTouchId = 9;

// Whether the command is one of the touch steps.
bool isTouchStep(InputScript::Command command);
// Why a touch step's arguments are not numbers as above, or "" when they are.
std::string argumentProblem(InputScript::Command command,
                            const std::vector<std::string>& arguments);
// Why the touch steps of the events (ordered by frame, then line) cannot be played in that order
// (or a tap comes while touch 0 is down), as "LINE: problem" for the first step that cannot, or
// "" when all can.
std::string orderProblem(const std::vector<InputScript::Event>& events);
// The frame before which a drag reaches its end point: its frame plus its FRAMES.
long dragEndFrame(const InputScript::Event& drag);

}  // namespace TouchSteps
