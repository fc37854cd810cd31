// The host's developer step that fires one shot: a bullet of a `BulletInfo` kind at an angle
// and speed, with range kRange and scale 1, through the game's own firing
// (`BulletBaseSprite::att`), by the player's character or by the visible enemy nearest to it.
// Main thread only.
#pragma once

class BulletShooter {
 public:
  static constexpr float kRange = 1200.0f;

  enum class Outcome { kFired, kNoBattle, kNoShooter, kUnknownKind, kNotFired };

  // Fires the shot; what happened (nothing is fired but for kFired).
  static Outcome shoot(int bulletId, float angle, float speed, bool byEnemy);
};
