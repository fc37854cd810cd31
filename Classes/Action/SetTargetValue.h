// The level scripts' assignment: a script property (name) of an object takes a value.
//
// The object, by targetName: "enemy_<n>" the last enemy of the battle whose index is n;
// "obstacle_<n>" the last obstacle of the battle whose index is n, and in addition every
// obstacle of the map still waiting to be placed whose "id" is n takes the value into its map
// properties (an integer or a text); any other name, the event's datum of that name ("userRole",
// "npc", "target", "triggerRole", a record such as "triggerInfo").
//
// The value, by type: 1 an integer: the literal when value reads as a number ("0" is 0), else
// value evaluated as an expression against the event ("userRole.hp"), a fraction cut toward 0;
// 3 the text value; 7 the record the expression value names, copied into the record property
// of a record (the nested record stays its own, as every record copy of the game does) when
// both are of the same class; a sprite's record properties are its own views and take none.
//
// Nothing changes (logged) when there is no such object, when the object has no property of
// that name, when the property is of another kind than the row's type, when an integer
// expression is no number, and for any other type.
//
// Row: `SetTargetValueInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Registered at start-up. GL thread only.
#pragma once

#include <string>

#include "Action/SpriteAction.h"

class ReflectBase;
class SetTargetValueInfo;

class SetTargetValue : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "SetTargetValue";
  static constexpr int kInteger = 1;
  static constexpr int kText = 3;
  static constexpr int kRecord = 7;

  void exec(GameEvent* event) override;

 private:
  // The object the row names: its script properties, and the record it is when it is one.
  struct Target {
    ReflectBase* object = nullptr;
    ModelBase* record = nullptr;
  };
  // The object the row names (none found: null); an obstacle name also reaches the waiting
  // obstacles.
  [[nodiscard]] static Target findObject(const SetTargetValueInfo& row, GameEvent* event);
  static void setOnWaitingObstacles(const SetTargetValueInfo& row, GameEvent* event, int id);
  // The row's integer value against the event; false (logged) when it is no number.
  [[nodiscard]] static bool integerOf(const SetTargetValueInfo& row, GameEvent* event, int& out);
  // Sets the object's property; false when it is of another kind than the row's type (the
  // caller logs).
  [[nodiscard]] static bool assign(const SetTargetValueInfo& row, GameEvent* event,
                                   const Target& target, Condition& property);
  // Copies the record the row's expression names into the record property of a record.
  [[nodiscard]] static bool assignRecord(const SetTargetValueInfo& row, GameEvent* event,
                                         ModelBase* owner);
};
