// The base of every trigger action: reading the action's parameter row and laying a map
// object's properties over it.
//
// Creation contract: an action class is entered in the class registry by the start-up
// registration (RegisterSevice), under its `CLAZZ`, the trigger rows' `actionName`, with
// `createAction` as its creator; the trigger creates it through ClassFactory, calls `init` with
// the name once, and keeps it for its own life. An action object is shared by every event its
// trigger runs it for, so it keeps no state of an event.
//
// Target: `getEventTarget` answers the event's target as the kind of sprite the action works
// on; an event without a target, or with one of another kind, answers null with one logged
// line, and the action then does nothing.
//
// Parameter row: the row of the action's table (the table of its own stem: AddEnemy reads
// AddEnemyInfo) whose `id` is the trigger row's `actionId`, the trigger row being the event's
// datum "triggerInfo"; read through the record cache. A missing row comes back as a fresh row
// with id -1, whose defaults the action then runs with.
//
// Override: when the event carries "valueMap", the action works on a copy of the row with the
// map's "<Table>.<column>" entries laid over it (ConfigRowOverlay: non-zero numbers, non-empty
// texts); the cached row itself never changes. Preloading: `loadTex` (TriggerAction), asked by
// the loaders through TriggerPreloader. GL thread only.
#pragma once

#include <string>

#include "Model/Base/ModelBase.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerAction.h"
#include "engine/base/Value.h"

class GameEvent;

// The creator the start-up registers an action class with: a new action holding the one
// reference its maker owns (ClassFactory hands it out autoreleased).
template <typename Action>
[[nodiscard]] void* createAction(const std::string& /*className*/) {
  return static_cast<void*>(static_cast<engine::Ref*>(new Action()));
}

class SpriteAction : public TriggerAction {
 public:
  // The event's "valueMap" laid over a copy of the row (autoreleased), or the row itself when
  // the event carries none.
  [[nodiscard]] static ModelBase* getObjectWithMapInfo(GameEvent* event, ModelBase* row);
  // The map laid over a copy of the row (autoreleased).
  [[nodiscard]] static ModelBase* getObjectWithMapInfo(const engine::ValueMap& valueMap,
                                                       ModelBase* row);

  // The trigger row the event carries under "triggerInfo", or null (logged).
  [[nodiscard]] static TriggerInfo* getTriggerInfo(GameEvent* event);
  // The row of the table `tableClass` whose id is `actionId` (cached); null only when the
  // database cannot be read.
  [[nodiscard]] static ModelBase* getParameterRow(const std::string& tableClass, int actionId);
  // The parameter row of the event's trigger in `Row`'s table, with the event's value map laid
  // over it; null without a trigger row.
  // The stored row of `Row`'s table with that id (cached), as the preloaders read it; null only
  // when the database cannot be read.
  template <typename Row>
  [[nodiscard]] static Row* getStoredRow(int id) {
    return static_cast<Row*>(getParameterRow(Row::CLAZZ, id));
  }
  // The same row with a map object's properties laid over a copy.
  template <typename Row>
  [[nodiscard]] static Row* getStoredRow(int id, const engine::ValueMap& valueMap) {
    return static_cast<Row*>(getObjectWithMapInfo(valueMap, getParameterRow(Row::CLAZZ, id)));
  }
  // The event's target as a `Sprite`, or null (logged, naming the action) without a target or
  // with a target of another kind.
  template <typename Sprite>
  [[nodiscard]] static Sprite* getEventTarget(GameEvent* event, const char* action) {
    engine::Node* target = event ? event->getTarget() : nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite)
      logTargetRefused(action, target != nullptr);
    return sprite;
  }
  // The event's object datum `name` ("userRole", "triggerRole") as a `Sprite`, or null
  // (logged, naming the action and the datum) when the event lacks it or it is of another kind.
  template <typename Sprite>
  [[nodiscard]] static Sprite* getEventObject(GameEvent* event, const char* name,
                                              const char* action) {
    engine::Node* object = event ? event->getObjectData(name) : nullptr;
    auto* sprite = dynamic_cast<Sprite*>(object);
    if (!sprite)
      logDatumRefused(action, name, object != nullptr);
    return sprite;
  }
  template <typename Row>
  [[nodiscard]] static Row* getEventRow(GameEvent* event) {
    TriggerInfo* trigger = getTriggerInfo(event);
    if (!trigger)
      return nullptr;
    return static_cast<Row*>(
        getObjectWithMapInfo(event, getParameterRow(Row::CLAZZ, trigger->getActionId())));
  }

 private:
  static void logTargetRefused(const char* action, bool wrongKind);
  static void logDatumRefused(const char* action, const char* name, bool wrongKind);
};
