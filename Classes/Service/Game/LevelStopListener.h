// What the level map tells the battle about its stop markers, at the moment it happens inside
// the spawning step: the boss marker came into view (the battle shows the boss warning and
// pauses without a full stop; the stop reached at the boss marker follows), a stop marker was
// reached and a stop was cleared. `properties` is the marker's map object; it is valid during
// the call only. A cleared stop is still the battle's current stop during the call.
//
// The battle passes reached and cleared stops on to the level scripts with
// `dispatchStopEvent`: a `GameEvent` 10004 (reached) or 10005 (cleared) carrying "stop" and
// "valueMap" (the marker's properties), dispatched through `TriggerService`. GL thread only.
#pragma once

#include "Service/Trigger/GameEventType.h"
#include "engine/base/Value.h"

class LevelStopListener {
 public:
  virtual ~LevelStopListener() = default;

  virtual void bossMarkerReached(float bossX) = 0;
  virtual void stopReached(int stop, const engine::ValueMap& properties) = 0;
  virtual void stopCleared(int stop, const engine::ValueMap& properties) = 0;

  // Raises the stop event of that type with its data and dispatches it; the data live until
  // the dispatch returns.
  static void dispatchStopEvent(GameEventType type, int stop, const engine::ValueMap& properties);
};
