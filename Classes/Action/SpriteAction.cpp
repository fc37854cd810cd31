/*
 * Turns an event into what an action works with: the trigger row's actionId leads to a parameter
 * row, and ConfigRowOverlay lays the map values over it. The refusal loggers are plain functions
 * here, so the header's templates share them.
 */
#include "Action/SpriteAction.h"

#include "Model/Config/ConfigRowOverlay.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/GameEvent.h"
#include "engine/base/Log.h"

namespace {

const std::string kTriggerInfoName = "triggerInfo";

}  // namespace

ModelBase* SpriteAction::getObjectWithMapInfo(GameEvent* event, ModelBase* row) {
  // A null event is treated like one without a value map, and the row itself comes back.
  return ConfigRowOverlay::apply(row, event ? event->getValueMap() : nullptr);
}

ModelBase* SpriteAction::getObjectWithMapInfo(const engine::ValueMap& valueMap, ModelBase* row) {
  return ConfigRowOverlay::apply(row, &valueMap);
}

TriggerInfo* SpriteAction::getTriggerInfo(GameEvent* event) {
  ModelBase* record = event ? event->getRecordData(kTriggerInfoName) : nullptr;
  // A cast of null gives null, so a missing event, a missing datum and a datum of another class
  // all end in the one error line.
  auto* trigger = dynamic_cast<TriggerInfo*>(record);
  if (!trigger)
    LOG_ERROR("SpriteAction: the event carries no trigger row");
  return trigger;
}

ModelBase* SpriteAction::getParameterRow(const std::string& tableClass, int actionId) {
  return DataBaseService::getInstance()->findUniqueByProperty(tableClass, "id", actionId, nullptr,
                                                              true);
}

void SpriteAction::logTargetRefused(const char* action, bool wrongKind) {
  LOG_WARNING("%s: the event has %s; nothing done", action,
              wrongKind ? "a target of another kind" : "no target");
}

void SpriteAction::logDatumRefused(const char* action, const char* name, bool wrongKind) {
  LOG_WARNING("%s: the event's \"%s\" is %s; nothing done", action, name,
              wrongKind ? "of another kind" : "missing");
}
