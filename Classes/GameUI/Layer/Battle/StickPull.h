// The pull of a stick-like control (the joystick's knob, the fire button's face): where a
// touch pulls it, held within a radius of its centre, and the way it is pulled.
#pragma once

#include "engine/base/Geometry.h"

namespace StickPull {

// The point pulled to: the touch point itself, or the point on the way to it at `radius`
// from the centre when it lies farther.
engine::Vec2 clampedPull(const engine::Vec2& centre, const engine::Vec2& point, float radius);
// The pull direction from the centre to the pulled point, in degrees counter-clockwise from
// the right (0 right, 90 up, 180 left, 270 down); `atRest` when the two points are one.
float direction(const engine::Vec2& centre, const engine::Vec2& pulled, float atRest);

}  // namespace StickPull
