// What the level map tells the battle about its stop markers, at the moment it happens inside
// the spawning step: the boss marker came into view (the battle shows the boss warning and
// pauses without a full stop), a stop marker was reached (event 10004) and a stop was cleared
// (event 10005). `properties` is the marker's map object; it is valid during the call only.
// GL thread only.
#pragma once

#include "engine/base/Value.h"

class LevelStopListener {
 public:
  virtual ~LevelStopListener() = default;

  virtual void bossMarkerReached(float bossX) = 0;
  virtual void stopReached(int stop, const engine::ValueMap& properties) = 0;
  virtual void stopCleared(int stop, const engine::ValueMap& properties) = 0;
};
