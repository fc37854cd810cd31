// What the path finder needs to know of the enemy asking for a route: its kind (the
// `EnemyInfo` id, which keys the platform graph), its speed, which jumps it can make and the
// height of the band it needs free above a platform to walk along it. A plain value; any thread.
#pragma once

class EnemyInfo;

struct PathWalker {
  int kind = 0;
  // The kind's `speed`; a jump moves speed / 10 map units a frame sideways.
  int speed = 0;
  // The kind has a jump animation.
  bool canJump = false;
  // The kind has a second jump animation.
  bool canDoubleJump = false;
  // The enemy's content height.
  float bodyHeight = 0.0f;

  // The walker of an enemy of that kind whose content is bodyHeight high.
  static PathWalker of(const EnemyInfo& info, float bodyHeight);
};
