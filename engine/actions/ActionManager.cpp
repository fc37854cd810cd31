#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* ActionManager::getInstance() {
  static ActionManager* instance = new ActionManager();
  return instance;
}

ActionManager::ActionManager() {
  Director* director = Director::getInstance();
  director->getScheduler()->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false,
                                           [this](float dt) { update(dt); });
  director->addNodeCleanupHandler([this](Node* node) { removeAllActionsFromTarget(node); });
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) {
    LOG_NOTE("an action needs an action and a target");
    return;
  }
  for (const EntryPtr& entry : entries_) {
    if (!entry->removed && entry->action == action) {
      LOG_NOTE("the action already runs; not added again");
      return;
    }
  }
  action->retain();
  target->retain();
  entries_.push_back(std::make_shared<Entry>(Entry{action, target}));
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  for (const EntryPtr& entry : std::vector<EntryPtr>(entries_)) {
    if (!entry->removed && entry->action == action)
      remove(entry);
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (const EntryPtr& entry : std::vector<EntryPtr>(entries_)) {
    if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
      remove(entry);
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  for (const EntryPtr& entry : std::vector<EntryPtr>(entries_)) {
    if (!entry->removed && entry->target == target)
      remove(entry);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const EntryPtr& entry : entries_) {
    if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
      return entry->action;
    }
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(),
      [target](const EntryPtr& entry) { return !entry->removed && entry->target == target; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const EntryPtr& entry) { return !entry->removed; }));
}

bool ActionManager::isSteppable(const Entry& entry) const {
  return !entry.removed && entry.target->isRunning() &&
         !Director::getInstance()->getScheduler()->isTargetPaused(entry.target);
}

void ActionManager::update(float dt) {
  updating_ = true;
  std::vector<EntryPtr> frame(entries_);
  for (const EntryPtr& entry : frame) {
    if (!isSteppable(*entry))
      continue;
    entry->action->step(dt);
    if (!entry->removed && entry->action->isDone())
      remove(entry);
  }
  updating_ = false;
  purgeRemoved();
  releaseDeferred();
}

void ActionManager::remove(const EntryPtr& entry) {
  entry->removed = true;
  entry->action->stop();
  if (updating_) {
    deferredReleases_.push_back(entry);
    return;
  }
  purgeRemoved();
  // Released last: the target or the action may go away here.
  entry->action->release();
  entry->target->release();
}

void ActionManager::releaseDeferred() {
  std::vector<EntryPtr> releasing;
  releasing.swap(deferredReleases_);
  for (const EntryPtr& entry : releasing) {
    entry->action->release();
    entry->target->release();
  }
}

void ActionManager::purgeRemoved() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const EntryPtr& entry) { return entry->removed; }),
                 entries_.end());
}

}  // namespace engine
