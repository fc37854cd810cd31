/*
 * Turns a trigger row into a filter and a counter in front of one action. setTriggerInfo builds
 * the condition and the action once; after that the dispatcher calls check, and onEvent only for
 * events that passed. onEvent tests nothing again, so calling it without check would count events
 * the row does not want.
 */
#include "Service/Trigger/Trigger.h"

#include "Model/Base/ClassFactory.h"
#include "Service/Trigger/GameEvent.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

const std::string kTriggerInfoName = "triggerInfo";
const std::string kIdName = "id";

// The "id" property of the event's target; -1 without a target or without that property.
int targetIdOf(GameEvent* event) {
  auto* target = dynamic_cast<ReflectBase*>(event->getTarget());
  Condition* id = target ? target->getCondition(kIdName) : nullptr;
  return id ? id->getValue<int>() : -1;
}

}  // namespace

Trigger* Trigger::create(TriggerInfo* info) {
  if (!info) {
    LOG_ERROR("Trigger: no trigger row");
    return nullptr;
  }
  auto* trigger = new Trigger(info);
  trigger->autorelease();
  return trigger;
}

Trigger::Trigger(TriggerInfo* info) {
  setTriggerInfo(info);
}

void Trigger::setTriggerInfo(TriggerInfo* info) {
  info_ = info;
  infoRecord_ = info;
  infoDatum_ = GameEvent::recordDatum(&infoRecord_);
  condition_ = ConditionLambda::create(info->getConditionLambda());
  action_ = createAction(info->getActionName());
  hits_ = 0;
}

engine::RefPtr<TriggerAction> Trigger::createAction(const std::string& name) {
  ClassFactory* factory = ClassFactory::getInstance();
  if (!factory->isRegistered(name)) {
    LOG_WARNING("Trigger: no action class \"%s\"; the trigger counts and runs nothing",
                name.c_str());
    return nullptr;
  }
  auto* object = factory->getClassByName<engine::Ref>(name);
  // A registered name may belong to another kind of class, so the object is cast before it is used
  // as an action.
  engine::RefPtr<TriggerAction> action = dynamic_cast<TriggerAction*>(object);
  if (!action) {
    LOG_ERROR("Trigger: \"%s\" is not an action class", name.c_str());
    return nullptr;
  }
  if (!action->init(name)) {
    LOG_ERROR("Trigger: the action \"%s\" did not start", name.c_str());
    return nullptr;
  }
  return action;
}

bool Trigger::check(GameEvent* event) {
  if (event->getEventType() != info_->getEventType())
    return false;
  const int targetId = info_->getTargetId();
  // targetIdOf gives -1 for an event without a usable id, which cannot equal the targetId here, so
  // a trigger bound to a target rejects such an event.
  if (targetId != -1 && targetId != targetIdOf(event))
    return false;
  return condition_->check(event);
}

void Trigger::onEvent(GameEvent* event) {
  event->addData(kTriggerInfoName, infoDatum_.get());
  ++hits_;
  // With a count of 3 the first two events return here; the third runs the action and sets hits_
  // back to 0.
  if (hits_ < info_->getCount())
    return;
  if (action_)
    action_->exec(event);
  hits_ = 0;
}
