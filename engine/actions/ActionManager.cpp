#include "engine/actions/ActionManager.h"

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
  if (table_.find(action) != ActionTable::kNoSlot) {
    LOG_NOTE("the action already runs; not added again");
    return;
  }
  action->retain();
  target->retain();
  table_.add(action, target);
  // Every running action may end in one frame: the list of their releases grows with the
  // table, here, rather than in the middle of a later frame that ends more of them than ever.
  if (deferredReleases_.capacity() < table_.count())
    deferredReleases_.reserve(2 * table_.count());
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  const Slot slot = table_.find(action);
  if (slot != ActionTable::kNoSlot)
    remove(slot);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (Slot slot = table_.firstOf(target); slot != ActionTable::kNoSlot;
       slot = table_.nextOf(slot)) {
    if (table_.at(slot).action->getTag() == tag) {
      remove(slot);
      return;
    }
  }
}

// The target's entries are noted first: stopping or releasing an action may add or stop
// actions of the target, and the ones it adds stay.
void ActionManager::removeAllActionsFromTarget(Node* target) {
  const std::size_t begin = stopping_.size();
  for (Slot slot = table_.firstOf(target); slot != ActionTable::kNoSlot; slot = table_.nextOf(slot))
    stopping_.push_back(table_.refOf(slot));
  const std::size_t end = stopping_.size();
  // By index: a nested call appends its own section behind this one and takes it away again.
  for (std::size_t i = begin; i < end; ++i) {
    if (table_.isCurrent(stopping_[i]))
      remove(stopping_[i].index);
  }
  stopping_.resize(begin);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (Slot slot = table_.firstOf(target); slot != ActionTable::kNoSlot;
       slot = table_.nextOf(slot)) {
    if (table_.at(slot).action->getTag() == tag)
      return table_.at(slot).action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return table_.countOf(target);
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  return table_.count();
}

bool ActionManager::isSteppable(const ActionTable::Entry& entry) const {
  return entry.target->isRunning() &&
         !Director::getInstance()->getScheduler()->isTargetPaused(entry.target);
}

// The actions there when the frame starts, by position: a step may add actions (they wait for
// the next frame) and nothing leaves the order before the walk ends.
void ActionManager::update(float dt) {
  updating_ = true;
  const std::size_t count = table_.orderSize();
  for (std::size_t i = 0; i < count; ++i) {
    const ActionTable::EntryRef ref = table_.orderAt(i);
    if (!table_.isCurrent(ref))
      continue;
    // A copy: a step that adds actions may move the table's slots.
    const ActionTable::Entry entry = table_.at(ref.index);
    if (!isSteppable(entry))
      continue;
    entry.action->step(dt);
    if (table_.isCurrent(ref) && entry.action->isDone())
      remove(ref.index);
  }
  updating_ = false;
  table_.compactOrder();
  releaseDeferred();
}

void ActionManager::remove(Slot slot) {
  const ActionTable::Entry entry = table_.at(slot);
  table_.retire(slot);
  entry.action->stop();
  if (updating_) {
    deferredReleases_.push_back(slot);
    return;
  }
  table_.recycle(slot);
  // Outside updates the order is compacted once its stale refs outnumber the live ones, so
  // that a removal costs the same at any size.
  if (table_.staleInOrder() > table_.count())
    table_.compactOrder();
  // Released last: the target or the action may go away here.
  entry.action->release();
  entry.target->release();
}

// By index, and cleared after: a release may stop further actions, which are released at once
// since no update runs.
void ActionManager::releaseDeferred() {
  for (std::size_t i = 0; i < deferredReleases_.size(); ++i) {
    const Slot slot = deferredReleases_[i];
    const ActionTable::Entry entry = table_.at(slot);
    table_.recycle(slot);
    entry.action->release();
    entry.target->release();
  }
  deferredReleases_.clear();
}

}  // namespace engine
