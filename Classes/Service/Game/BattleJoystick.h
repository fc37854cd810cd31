// What the battle controller reads of the battle screen's joystick: the way the player pulls
// it. The joystick (GameUI) implements it, so the controller steers the character without
// seeing the screen layer.
//
// The joystick outlives the calls it is asked. GL thread only.
#pragma once

class BattleJoystick {
 public:
  // The direction of a joystick that is not pulled.
  static constexpr float kAtRest = -1.0f;

  // The pull direction in degrees counter-clockwise from the right (0 right, 90 up, 180 left,
  // 270 down), kAtRest while the knob rests at the centre.
  virtual float getDirection() const = 0;

 protected:
  ~BattleJoystick() = default;
};
