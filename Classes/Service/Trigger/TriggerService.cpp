/*
 * Keeps the live triggers and runs the right ones for each event. registerTrigger files a trigger
 * under its event type; dispatchEvent looks that list up, adds the battle's data to the event,
 * lets choose pick the triggers and calls their onEvent. Stage triggers sit in both triggers_ and
 * specialTriggers_, so that the teardown can find them again. Since an action may dispatch again,
 * the working data lives in one DispatchLevel per depth. Every non-null event passed in is given
 * back once, whichever way dispatchEvent ends.
 */
#include "Service/Trigger/TriggerService.h"

#include <algorithm>

#include "Dao/CrossInfoDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

namespace {

const std::string kUserRoleName = "userRole";
const std::string kNpcName = "npc";
const std::string kScoreName = "score";
const std::string kStopName = "stop";

// std::sort does not keep equal elements in order, so the serial number breaks the tie.
[[nodiscard]] bool runsBefore(const engine::RefPtr<Trigger>& a, const engine::RefPtr<Trigger>& b) {
  const int priorityA = a->getTriggerInfo()->getPriority();
  const int priorityB = b->getTriggerInfo()->getPriority();
  if (priorityA != priorityB)
    return priorityA < priorityB;
  return a->getSerial() < b->getSerial();
}

}  // namespace

// The data are bound to the addresses of this level's own fields, so addDispatcherData only has to
// assign the fields. A DispatchLevel must therefore stay where it was built; levels_ holds
// pointers, so its growth moves none.
TriggerService::DispatchLevel::DispatchLevel()
    : userRoleDatum(GameEvent::objectDatum(&userRole)),
      npcDatum(GameEvent::objectDatum(&npc)),
      scoreDatum(Condition::create(DataType::INT, &score, "")),
      stopDatum(Condition::create(DataType::INT, &stop, "")) {}

TriggerService* TriggerService::getInstance() {
  // Not a function-local static initialiser: an action made by init may reach the instance.
  static TriggerService* instance = nullptr;
  if (!instance) {
    instance = new TriggerService();
    instance->init();
  }
  return instance;
}

std::vector<TriggerInfo*> TriggerService::conditionInitData() {
  ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      TriggerInfo::CLAZZ, TriggerInfo::registrySelection(), true);
  std::vector<TriggerInfo*> infos;
  infos.reserve(rows.size());
  for (ModelBase* row : rows) infos.push_back(static_cast<TriggerInfo*>(row));
  return infos;
}

void TriggerService::init() {
  for (TriggerInfo* info : conditionInitData()) registerTrigger(Trigger::create(info));
}

void TriggerService::registerTrigger(Trigger* trigger) {
  if (!trigger)
    return;
  const std::string actionName = trigger->getTriggerInfo()->getActionName();
  // The size is read before the insertion: the first name gets slot 0, the next new one slot 1,
  // and a known name keeps its slot. Slots are not taken back, so choose can size its array by
  // actionSlots_.
  const int slot =
      actionSlots_.try_emplace(actionName, static_cast<int>(actionSlots_.size())).first->second;
  trigger->setRegistration(nextSerial_++, slot);
  triggers_[trigger->getEventType()].push_back(trigger);
}

void TriggerService::registerSpecialTrigger() {
  // Comes before the stage is looked up, so the previous stage's triggers go even when no stage is
  // chosen.
  removeSpecialTrigger();
  CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage) {
    LOG_WARNING("TriggerService::registerSpecialTrigger: no stage is chosen");
    return;
  }
  // A row the stage names twice is skipped the second time, as its trigger is in triggers_ by
  // then.
  for (TriggerInfo* info : CrossInfoDao::getInstance()->getTiggers(*stage)) {
    // 0: the stage names no such trigger; -1: the row is missing. A row that is a general
    // trigger already (310101 may be) is not registered twice, or its action would run twice.
    if (!info || info->getId() <= 0 || getTrigger(info))
      continue;
    Trigger* trigger = Trigger::create(info);
    registerTrigger(trigger);
    specialTriggers_.push_back(trigger);
  }
}

void TriggerService::removeSpecialTrigger() {
  // General triggers are told too, as their actions outlive the battle. This comes before the
  // removal below so that the stage's actions still hear it, and battleEnded must not register or
  // remove triggers while the lists are being walked.
  for (const auto& [type, list] : triggers_) {
    for (const engine::RefPtr<Trigger>& trigger : list) {
      if (TriggerAction* action = trigger->getAction())
        action->battleEnded();
    }
  }
  for (const engine::RefPtr<Trigger>& special : specialTriggers_) {
    auto found = triggers_.find(special->getEventType());
    if (found == triggers_.end())
      continue;
    TriggerList& list = found->second;
    auto at = std::find(list.begin(), list.end(), special);
    if (at != list.end())
      list.erase(at);
  }
  specialTriggers_.clear();
  deleteAllObjs();
}

void TriggerService::removeTrigger(TriggerInfo* info) {
  if (!info)
    return;
  auto found = triggers_.find(info->getEventType());
  if (found == triggers_.end())
    return;
  TriggerList& list = found->second;
  // Compares the record's address, where getTrigger compares ids: another record with the same id
  // is left alone.
  auto at = std::find_if(list.begin(), list.end(), [info](const engine::RefPtr<Trigger>& t) {
    return t->getTriggerInfo() == info;
  });
  if (at != list.end())
    list.erase(at);
}

Trigger* TriggerService::getTrigger(TriggerInfo* info) const {
  if (!info)
    return nullptr;
  auto found = triggers_.find(info->getEventType());
  if (found == triggers_.end())
    return nullptr;
  for (const engine::RefPtr<Trigger>& trigger : found->second) {
    if (trigger->getTriggerInfo()->getId() == info->getId())
      return trigger.get();
  }
  return nullptr;
}

void TriggerService::dispatchEvent(GameEvent* event) {
  if (!event)
    return;
  // The event and its target node stay alive while actions run, even when one removes the
  // target.
  const engine::RefPtr<GameEvent> held(event);
  const engine::RefPtr<engine::Node> heldTarget(event->getTarget());
  auto found = triggers_.find(event->getEventType());
  if (found == triggers_.end()) {
    event->giveBack();
    return;
  }
  // With 16 dispatches already running, on levels 0 to 15, the next one is refused.
  if (depth_ >= kMaxDepth) {
    LOG_ERROR(
        "TriggerService: event %d refused, dispatch nested %d deep (an action raising "
        "its own event?)",
        event->getEventType(), depth_);
    event->giveBack();
    return;
  }
  // Taken before depth_ rises, so the outermost dispatch works on level 0. The reference stays
  // valid when a nested dispatch adds levels.
  DispatchLevel& level = levelAt(depth_);
  ++depth_;
  addDispatcherData(event, level);
  // The choice is made before any action runs, so an action may change the lists.
  choose(found->second, event, level);
  for (const engine::RefPtr<Trigger>& trigger : level.chosen) trigger->onEvent(event);
  // Drops the references that kept the chosen triggers alive even if an action removed one from
  // the lists; the vector keeps its capacity for the next event.
  level.chosen.clear();
  --depth_;
  event->giveBack();
}

TriggerService::DispatchLevel& TriggerService::levelAt(int depth) {
  while (levels_.size() <= static_cast<std::size_t>(depth))
    levels_.push_back(std::make_unique<DispatchLevel>());
  return *levels_[static_cast<std::size_t>(depth)];
}

void TriggerService::addDispatcherData(GameEvent* event, DispatchLevel& level) const {
  level.userRole = battleState_ ? battleState_->getUserRole() : nullptr;
  level.npc = battleState_ ? battleState_->getNpc() : nullptr;
  level.score = battleState_ ? battleState_->getScore() : 0;
  level.stop = battleState_ ? battleState_->getStopNum() : 0;
  if (level.userRole)
    event->addData(kUserRoleName, level.userRoleDatum.get());
  if (level.npc)
    event->addData(kNpcName, level.npcDatum.get());
  event->addData(kScoreName, level.scoreDatum.get());
  event->addData(kStopName, level.stopDatum.get());
}

void TriggerService::choose(const TriggerList& list, GameEvent* event, DispatchLevel& level) {
  level.chosen.clear();
  level.bestPriority.assign(actionSlots_.size(), 0);
  for (const engine::RefPtr<Trigger>& trigger : list) {
    if (!trigger->check(event))
      continue;
    const int priority = trigger->getTriggerInfo()->getPriority();
    // Priorities 2, 1, 3 for one action name, registered in that order, keep 2 and 3, as 1 is
    // below the best so far. In the order 1, 2, 3 all three are kept, since a later, higher
    // priority does not push out an earlier trigger.
    int& best = level.bestPriority[static_cast<std::size_t>(trigger->getActionSlot())];
    if (priority < best)
      continue;
    best = priority;
    level.chosen.push_back(trigger);
  }
  // Mostly in order already (the lists keep registration order and most rows share a
  // priority): checked in one pass, sorted only when needed.
  if (!std::is_sorted(level.chosen.begin(), level.chosen.end(), runsBefore))
    std::sort(level.chosen.begin(), level.chosen.end(), runsBefore);
}

void TriggerService::addObj(const std::string& name, engine::Node* sprite) {
  if (!sprite) {
    namedObjects_.erase(name);
    return;
  }
  namedObjects_[name] = ActorRef(sprite);
}

engine::Node* TriggerService::getObjByName(const std::string& name) const {
  auto found = namedObjects_.find(name);
  // An entry may outlast its sprite's life; it then answers null until it is removed or the name
  // is given again.
  return found == namedObjects_.end() ? nullptr : found->second.get();
}

void TriggerService::removeObj(engine::Node* sprite) {
  for (auto at = namedObjects_.begin(); at != namedObjects_.end();) {
    const engine::Node* named = at->second.get();
    // erase returns the next entry, so only the other branch steps forward.
    if (named == sprite || !named)
      at = namedObjects_.erase(at);
    else
      ++at;
  }
}

void TriggerService::deleteAllObjs() {
  namedObjects_.clear();
}
