// The message by which the battle tells the level scripts that something happened: an event
// type (GameEventType.h), the battle object it is about (its target, or none) and named data, each
// a Condition that points at a variable of the raiser, the dispatcher or a trigger.
//
// A raiser takes an event from the pool with `create`, attaches its data with `addData` and
// hands it at once to `TriggerService::dispatchEvent`, which gives it back to the pool before it
// returns. The data are therefore valid only while that dispatch runs: an action that needs a
// value later copies the value, never the Condition or the event.
//
// How object data are read (the conditions and actions rely on it): a datum of kind MODEL
// points at a variable holding the object pointer. A battle object (the target, "userRole",
// "triggerRole", "attacker" ...) is held in an `engine::Node*` variable; a record ("triggerInfo",
// "dropInfo", "FiredBulletsInfo") in a `ModelBase*` variable and carries the record's class name
// as its generic; "valueMap" points at the value map itself and carries kValueMapGeneric.
// `objectDatum`, `recordDatum` and `valueMapDatum` make data of these shapes.
//
// The target: a battle actor is kept by the handle of its current life (`ActorRef`), so an
// action that ends that life (the actor goes back to its pool, a later action may even spawn it
// anew) leaves `getTarget` and the "target" datum null for the actions after it, never the next
// life's stranger. A node that is no battle actor is kept by a reference until the event goes
// back to its pool.
//
// Pool: one process-wide list of idle events that holds one reference on each; it grows to the
// largest number of events in use at once and is never trimmed, so it is never full. An event
// from the pool has no data but the "target" datum. Ownership: the event holds one reference on
// each datum. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Model/Base/Condition.h"
#include "Service/Game/ActorRef.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

class ModelBase;
namespace engine {
class Node;
}

class GameEvent : public engine::Ref {
 public:
  // The generic of the "valueMap" datum: its address is the value map, not an object pointer.
  static const char* const kValueMapGeneric;

  // Whether the MODEL value's address holds a record pointer (a generic naming a record class),
  // not a scene node, the value map or a reflected view.
  [[nodiscard]] static bool holdsRecord(const Condition* value);

  // An idle event of the pool (a new one when the pool is empty), reset to the type and target,
  // autoreleased.
  [[nodiscard]] static GameEvent* create(GameEventType type, engine::Node* target);
  // The number of idle events in the pool.
  static std::size_t idleCount();

  // Data makers for raisers: an object datum over the variable, a record datum over the
  // variable (generic: the class of the record it holds now), the value-map datum over the map.
  // Each answers a new autoreleased Condition with an empty name.
  [[nodiscard]] static Condition* objectDatum(engine::Node** variable);
  [[nodiscard]] static Condition* recordDatum(ModelBase** variable);
  [[nodiscard]] static Condition* valueMapDatum(engine::ValueMap* map);

  // Clears the data, sets type and target, and with a target adds the datum "target" over the
  // event's own target field.
  void resetState(GameEventType type, engine::Node* target);
  // Retains the value and stores it under the name, releasing a value the name held before.
  // A null value is ignored. Answers this event.
  GameEvent* addData(const std::string& name, Condition* value);
  // The datum of that name, or null.
  [[nodiscard]] Condition* getData(const std::string& name) const;
  // Typed reads of data made by the makers above: the object, the record, the value map; null
  // when the datum is missing or of another shape.
  [[nodiscard]] engine::Node* getObjectData(const std::string& name) const;
  [[nodiscard]] ModelBase* getRecordData(const std::string& name) const;
  [[nodiscard]] const engine::ValueMap* getValueMap() const;
  // Into the pool, with the data cleared; nothing when the event is in the pool already.
  void giveBack();

  virtual GameEventType getEventType() const { return eventType_; }
  virtual void setEventType(GameEventType type) { eventType_ = type; }
  // The target while it may be reached (see the top of the file), else null.
  [[nodiscard]] virtual engine::Node* getTarget() const { return target_.get(); }
  virtual void setTarget(engine::Node* target) { target_ = ActorRef(target); }

 private:
  struct Datum {
    std::string name;
    engine::RefPtr<Condition> value;
  };

  GameEvent();
  static std::vector<GameEvent*>& caches();
  void clearData();

  GameEventType eventType_ = 0;
  ActorRef target_;
  // The variable the "target" datum reads: the target as it resolved when the datum was last
  // looked up.
  mutable engine::Node* targetNode_ = nullptr;
  // The first `dataCount_` entries are the data; the others keep their name buffers for reuse.
  std::vector<Datum> data_;
  std::size_t dataCount_ = 0;
  engine::RefPtr<Condition> targetDatum_;
  bool inPool_ = false;
};
