// The kind of a floating damage number or combat word, and the movement of the word armature
// that shows its word.
#pragma once

enum GoneType {
  GONE_NONE = 0,      // a plain number
  GONE_CRIT = 1,      // "baoji"
  GONE_HIT = 2,       // "beiji"
  GONE_HEADSHOT = 3,  // "baotou"
  GONE_EXECUTE = 4,   // "zhansha"
  GONE_MISS = 5,      // "miss"
  GONE_SPECIAL = 6,   // "bisha"
};

// The word movement of a kind; "" for a kind without a word.
[[nodiscard]] const char* goneTypeWordMovement(int type);
