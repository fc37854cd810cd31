/*
 * Counts a timed entry down; 0.5 seconds less 0.5 ends it.
 */
#include "Service/Game/ShortBuff.h"

bool ShortBuff::runDown(float dt) {
  secondsLeft_ -= dt;
  return secondsLeft_ <= 0.0f;
}
