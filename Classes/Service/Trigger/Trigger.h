// One trigger row (`TriggerInfo`) made live: its condition built once, its action created by
// the row's class name, and the count of passing events since its action last ran.
//
// `check` tells whether an event passes (its type, its target's "id" against the row's
// `targetId`, then the condition); `onEvent` counts a passing event and runs the action each
// time the count reaches the row's `count` (0 and 1 run it every time), then starts again.
// A row whose action name is not a registered action class has no action: its passing events
// are counted and nothing runs.
//
// Ownership: the trigger holds one reference on its row, its condition and its action.
// GL thread only.
#pragma once

#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/ConditionLambda.h"
#include "Service/Trigger/TriggerAction.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class GameEvent;

class Trigger : public engine::Ref {
 public:
  // A new trigger over the row, autoreleased; null (logged) without a row.
  [[nodiscard]] static Trigger* create(TriggerInfo* info);

  int getEventType() const { return info_->getEventType(); }
  [[nodiscard]] bool check(GameEvent* event);
  // Adds the datum "triggerInfo" (this trigger's row) to the event, counts it and runs the
  // action when the count is reached.
  void onEvent(GameEvent* event);
  // The events counted since the action last ran.
  int getHits() const { return hits_; }

  // Set by the registry: the order of registration and the number of the action name, which
  // the dispatcher uses to order and to compare priorities.
  void setRegistration(long serial, int actionSlot) {
    serial_ = serial;
    actionSlot_ = actionSlot;
  }
  long getSerial() const { return serial_; }
  int getActionSlot() const { return actionSlot_; }

  [[nodiscard]] TriggerAction* getAction() const { return action_.get(); }
  [[nodiscard]] ConditionLambda* getCondition() const { return condition_.get(); }
  [[nodiscard]] virtual TriggerInfo* getTriggerInfo() const { return info_.get(); }
  virtual void setTriggerInfo(TriggerInfo* info);

 private:
  explicit Trigger(TriggerInfo* info);
  static engine::RefPtr<TriggerAction> createAction(const std::string& name);

  engine::RefPtr<TriggerInfo> info_;
  // The variable the "triggerInfo" datum points at: the row, as a record.
  ModelBase* infoRecord_ = nullptr;
  engine::RefPtr<Condition> infoDatum_;
  engine::RefPtr<ConditionLambda> condition_;
  engine::RefPtr<TriggerAction> action_;
  int hits_ = 0;
  long serial_ = 0;
  int actionSlot_ = 0;
};
