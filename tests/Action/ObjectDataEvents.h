// Events carrying object and record data by name, as the battle's raisers and the dispatcher
// attach them ("userRole", "triggerRole", "dropInfo" ...), handed to a trigger as the
// dispatcher does and given back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"

namespace action_testing {

using ObjectData = std::vector<std::pair<std::string, engine::Node*>>;
using RecordData = std::vector<std::pair<std::string, ModelBase*>>;

inline void fireWith(Trigger& trigger, engine::Node* target, ObjectData objects,
                     RecordData records = {}) {
  GameEvent* event = GameEvent::create(trigger.getEventType(), target);
  for (auto& [name, node] : objects) event->addData(name, GameEvent::objectDatum(&node));
  for (auto& [name, record] : records) event->addData(name, GameEvent::recordDatum(&record));
  trigger.onEvent(event);
  event->giveBack();
}

}  // namespace action_testing
