#include "Service/Game/LevelStopListener.h"

#include "Model/Base/Condition.h"
#include "Model/Base/IntEnc.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"

void LevelStopListener::dispatchStopEvent(GameEventType type, int stop,
                                          const engine::ValueMap& properties) {
  IntEnc stopNumber = stop;
  // The value-map datum takes a map it could write through: it is given a copy of the marker.
  engine::ValueMap marker = properties;
  GameEvent* event = GameEvent::create(type, nullptr);
  event->addData("stop", Condition::create(DataType::INT, &stopNumber, ""));
  event->addData("valueMap", GameEvent::valueMapDatum(&marker));
  TriggerService::getInstance()->dispatchEvent(event);
}
