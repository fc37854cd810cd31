// The host's developer step that has the visible enemy nearest to the player's character fire a
// volley of the level scripts: the enemy raises its volley event with the `FiredBulletsInfo`
// row of the id, as its attack's frame event does, and the stage's triggers fire the bullets.
// Main thread only.
#pragma once

class EnemyVolleyStep {
 public:
  enum class Outcome { kRaised, kNoBattle, kNoEnemy, kUnknownVolley };

  struct Result {
    Outcome outcome = Outcome::kNoBattle;
    int enemyId = 0;  // the kind that fired
  };

  static Result raise(int volleyId);
};
