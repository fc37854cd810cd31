// The preloading the battle's loaders ask of the trigger actions while a stage loads: each
// action preloads what its parameter row names, so that nothing is loaded in the middle of a
// fight.
//
// Placements (the obstacles of a level map: event types 200 to 299; its enemies: 300 to 399):
// every trigger of those types, for each map object whose property "name" read as an integer
// is the trigger's `targetId` (every object when it is -1), preloads with its `actionId` and
// that object's properties. A gun (type 1101): every trigger whose `targetId` is the gun's id
// or -1 preloads with its `actionId`. Stateless; GL thread only.
#pragma once

#include "Service/Trigger/GameEvent.h"
#include "engine/base/Value.h"

class TriggerPreloader {
 public:
  // The map objects are values holding the objects' property maps.
  static void preloadPlacements(GameEventType firstType, GameEventType lastType,
                                const engine::ValueVector& mapObjects);
  static void preloadById(GameEventType type, int id);
};
