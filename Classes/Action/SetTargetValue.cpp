/*
 * Writes one value from a config row into a script property that is looked up by name. Control
 * runs from the object to its property and then to assign, which checks the kind before it writes
 * through the reference getValue returns, so a row that fails a step leaves that property as it
 * was. Obstacle names have a second effect during the look-up itself, where the obstacles still
 * waiting are handed the value too.
 */
#include "Action/SetTargetValue.h"

#include <cstdlib>

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/SetTargetValueInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/LevelSpawner.h"
#include "Service/Trigger/ConditionLambda.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kEnemyPrefix = "enemy_";
constexpr const char* kObstaclePrefix = "obstacle_";

// The number after the prefix's length in the name ("enemy_3" -> 3).
int numberAfter(const std::string& name, const char* prefix) {
  const std::size_t length = std::char_traits<char>::length(prefix);
  // Goes by length alone: "enemy_12" drops six characters and atoi reads 12. A name no longer than
  // the prefix, or one with no digits next, gives 0.
  return name.size() > length ? std::atoi(name.c_str() + length) : 0;
}

// The last fighter of the list whose index is `index`, or null.
template <typename List>
OwnerSpriteBase* lastWithIndex(const List& list, int index) {
  OwnerSpriteBase* found = nullptr;
  // The scan runs to the end instead of stopping at the first hit, which is what makes the last
  // one win when several share an index.
  for (engine::Node* node : list) {
    auto* fighter = dynamic_cast<OwnerSpriteBase*>(node);
    if (fighter && fighter->getIndex() == index)
      found = fighter;
  }
  return found;
}

}  // namespace

void SetTargetValue::exec(GameEvent* event) {
  SetTargetValueInfo* row = getEventRow<SetTargetValueInfo>(event);
  if (!row)
    return;
  const Target target = findObject(*row, event);
  if (!target.object) {
    LOG_WARNING("SetTargetValue: nothing answers to \"%s\"; nothing set",
                row->getTargetName().c_str());
    return;
  }
  Condition* property = target.object->getCondition(row->getName());
  if (!property) {
    LOG_WARNING("SetTargetValue: \"%s\" has no property \"%s\"; nothing set",
                row->getTargetName().c_str(), row->getName().c_str());
    return;
  }
  if (!assign(*row, event, target, *property))
    LOG_WARNING(
        "SetTargetValue: property \"%s\" of \"%s\" does not take a value of type %d; "
        "nothing set",
        row->getName().c_str(), row->getTargetName().c_str(), row->getType());
}

SetTargetValue::Target SetTargetValue::findObject(const SetTargetValueInfo& row, GameEvent* event) {
  const std::string& name = row.getTargetName();
  GameService* battle = GameService::getInstance();
  if (name.find(kEnemyPrefix) != std::string::npos)
    return {lastWithIndex(battle->getEnemys(), numberAfter(name, kEnemyPrefix))};
  if (name.find(kObstaclePrefix) != std::string::npos) {
    const int index = numberAfter(name, kObstaclePrefix);
    setOnWaitingObstacles(row, event, index);
    return {lastWithIndex(battle->getObstacles(), index)};
  }
  if (auto* sprite = dynamic_cast<ReflectBase*>(event->getObjectData(name)))
    return {sprite};
  // The record fills both fields: object serves the property look-up, record serves assignRecord,
  // which needs the ModelBase itself. A sprite leaves record null, and a row of type kRecord is
  // refused for it.
  ModelBase* record = event->getRecordData(name);
  return {record, record};
}

void SetTargetValue::setOnWaitingObstacles(const SetTargetValueInfo& row, GameEvent* event,
                                           int id) {
  LevelSpawner* spawner = GameService::getInstance()->getLevelSpawner();
  if (!spawner)
    return;
  if (row.getType() == kText) {
    spawner->setWaitingObstacleProperty(id, row.getName(), engine::Value(row.getValue()));
    return;
  }
  int value = 0;
  if (row.getType() == kInteger && integerOf(row, event, value))
    spawner->setWaitingObstacleProperty(id, row.getName(), engine::Value(value));
}

bool SetTargetValue::integerOf(const SetTargetValueInfo& row, GameEvent* event, int& out) {
  const std::string& text = row.getValue();
  out = std::atoi(text.c_str());
  // atoi answers 0 both for "0" and for text it cannot read, so the text itself decides: "25" and
  // "0" are taken at once, while "userRole.hp" goes on to be evaluated.
  if (out != 0 || text == "0")
    return true;
  Condition* value = ConditionLambda::getLambdaCondition(text, event);
  if (!value || (value->getType() != DataType::INT && value->getType() != DataType::FLOAT)) {
    LOG_WARNING("SetTargetValue: \"%s\" is no number; nothing set", text.c_str());
    return false;
  }
  out = value->getValue<int>();
  return true;
}

bool SetTargetValue::assign(const SetTargetValueInfo& row, GameEvent* event, const Target& target,
                            Condition& property) {
  switch (row.getType()) {
    case kInteger: {
      int value = 0;
      if (property.getType() != DataType::INT)
        return false;
      if (integerOf(row, event, value))
        property.getValue<int>() = value;
      // True even when integerOf failed: the property's kind did fit and integerOf has already
      // logged the reason, so exec must not add a line blaming the type.
      return true;
    }
    case kText:
      if (property.getType() != DataType::STRING)
        return false;
      property.getValue<std::string>() = row.getValue();
      return true;
    case kRecord:
      return property.getType() == DataType::MODEL && assignRecord(row, event, target.record);
    default:
      return false;
  }
}

bool SetTargetValue::assignRecord(const SetTargetValueInfo& row, GameEvent* event,
                                  ModelBase* owner) {
  Condition* value = ConditionLambda::getLambdaCondition(row.getValue(), event);
  // Only a record datum holds a record pointer; an object datum, the value map or a reflected
  // view does not.
  if (!owner || !GameEvent::holdsRecord(value))
    return false;
  // The condition's address is that of a record pointer, hence the double indirection; the cast
  // holds only because holdsRecord was checked first.
  const ModelBase* record = *static_cast<ModelBase**>(value->getAddress());
  const ModelBase* nested = owner->getPropertyValue<ModelBase*>(row.getName());
  // A null nested record is refused as well, since the copy needs an existing record of the same
  // class to go into.
  if (!record || !nested || nested->getClassName() != record->getClassName())
    return false;
  owner->setPropertyValue(row.getName(), record);
  return true;
}
