// The host's developer step that strikes the visible enemy nearest to the player's character
// with a gun hit of the player's of a given damage, from the character's side, as a bullet of
// its gun would: the enemy's own damage rules, digits, bar, anger and death follow. Main
// thread only.
#pragma once

class EnemyStriker {
 public:
  enum class Outcome { kStruck, kKilled, kNoBattle, kNoEnemy };

  struct Result {
    Outcome outcome = Outcome::kNoBattle;
    int enemyId = 0;  // the kind struck
  };

  static Result strike(int damage);
};
