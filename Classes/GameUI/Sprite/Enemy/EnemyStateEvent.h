// What an enemy tells the hook its behaviours install (`Enemy::setStateHook`): a change to
// standing or to any other state, the landing after an entry drop, an accepted animation
// request and its death. The values are the numbers the hook has always been given.
#pragma once

enum class EnemyStateEvent : int {
  STOOD = 0,
  MOVED = 1,
  LANDED = 2,
  ANIMATION_STARTED = 3,
  DIED = 4,
};
