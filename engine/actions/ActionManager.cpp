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
  if (byAction_.count(action)) {
    LOG_NOTE("the action already runs; not added again");
    return;
  }
  action->retain();
  target->retain();
  auto entry = std::make_shared<Entry>(Entry{action, target});
  entries_.push_back(entry);
  byTarget_[target].push_back(entry);
  byAction_.emplace(action, std::move(entry));
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  auto found = byAction_.find(action);
  if (found != byAction_.end())
    remove(found->second);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end())
    return;
  for (const EntryPtr& entry : found->second) {
    if (entry->action->getTag() == tag) {
      remove(entry);
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end())
    return;
  // Taken out first: stopping or releasing an action may add or stop actions of the target.
  std::vector<EntryPtr> entries = std::move(found->second);
  byTarget_.erase(found);
  for (const EntryPtr& entry : entries) {
    if (!entry->removed)
      remove(entry);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end())
    return nullptr;
  for (const EntryPtr& entry : found->second) {
    if (entry->action->getTag() == tag)
      return entry->action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto found = byTarget_.find(target);
  return found == byTarget_.end() ? 0 : found->second.size();
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  return byAction_.size();
}

bool ActionManager::isSteppable(const Entry& entry) const {
  return !entry.removed && entry.target->isRunning() &&
         !Director::getInstance()->getScheduler()->isTargetPaused(entry.target);
}

// The actions there when the frame starts, by index: a step may add actions (they wait for
// the next frame) and nothing leaves the list before the walk ends.
void ActionManager::update(float dt) {
  updating_ = true;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* entry = entries_[i].get();
    if (!isSteppable(*entry))
      continue;
    entry->action->step(dt);
    if (!entry->removed && entry->action->isDone())
      remove(entries_[i]);
  }
  updating_ = false;
  purgeRemoved();
  releaseDeferred();
}

// By value: the caller's handle may live in a list that this removal changes.
void ActionManager::remove(EntryPtr entry) {
  entry->removed = true;
  forget(entry);
  entry->action->stop();
  if (updating_) {
    deferredReleases_.push_back(std::move(entry));
    return;
  }
  if (removedEntries_ > byAction_.size())
    purgeRemoved();
  // Released last: the target or the action may go away here.
  entry->action->release();
  entry->target->release();
}

void ActionManager::forget(const EntryPtr& entry) {
  ++removedEntries_;
  byAction_.erase(entry->action);
  auto found = byTarget_.find(entry->target);
  if (found == byTarget_.end())
    return;
  std::vector<EntryPtr>& entries = found->second;
  auto position = std::find(entries.begin(), entries.end(), entry);
  if (position != entries.end())
    entries.erase(position);
  if (entries.empty())
    byTarget_.erase(found);
}

// By index, and cleared after: a release may stop further actions, which are released at once
// since no update runs.
void ActionManager::releaseDeferred() {
  for (std::size_t i = 0; i < deferredReleases_.size(); ++i) {
    deferredReleases_[i]->action->release();
    deferredReleases_[i]->target->release();
  }
  deferredReleases_.clear();
}

void ActionManager::purgeRemoved() {
  if (removedEntries_ == 0)
    return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const EntryPtr& entry) { return entry->removed; }),
                 entries_.end());
  removedEntries_ = 0;
}

}  // namespace engine
