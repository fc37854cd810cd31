/*
 * Threads each entry through two structures over one slab: the order of adding, and a doubly
 * linked list per target whose ends sit in the node. An entry goes through add, retire and recycle
 * in that sequence, once each; nothing here checks that, so the caller has to keep to it.
 */
#include "engine/actions/ActionTable.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionTable::EntryRef ActionTable::add(Action* action, Node* target) {
  const Slot slot = takeSlot();
  // Taken only after takeSlot, which may grow `slots_` and move its elements.
  SlotState& state = slots_[slot];
  state.entry = Entry{action, target};
  order_.push_back(EntryRef{slot, state.generation});
  linkToTarget(slot);
  action->tableSlot_ = slot;
  ++count_;
  return order_.back();
}

void ActionTable::retire(Slot slot) {
  SlotState& state = slots_[slot];
  // Generation 0 is the null ref's: a wrapped generation skips it.
  state.generation = state.generation == UINT32_MAX ? 1 : state.generation + 1;
  // Needs the entry's target, so the entry is still filled in here and is emptied only by recycle.
  unlinkFromTarget(slot);
  state.entry.action->tableSlot_ = kNoSlot;
  --count_;
  ++staleInOrder_;
}

void ActionTable::recycle(Slot slot) {
  // The generation stays: if slot 3 was retired from generation 1 to 2, its next entry is {3, 2}
  // and an old ref {3, 1} still reads as gone.
  slots_[slot].entry = Entry{};
  freeSlots_.push_back(slot);
}

ActionTable::Slot ActionTable::find(const Action* action) {
  return action ? action->tableSlot_ : kNoSlot;
}

ActionTable::Slot ActionTable::firstOf(const Node* target) {
  return target ? target->actionLinks_.first : kNoSlot;
}

std::size_t ActionTable::countOf(const Node* target) {
  return target ? target->actionLinks_.count : 0;
}

void ActionTable::compactOrder() {
  if (staleInOrder_ == 0)
    return;
  // Keeps the remaining refs in their order of adding. Where a slot was reused, its stale ref goes
  // and its current one stays.
  order_.erase(std::remove_if(order_.begin(), order_.end(),
                              [this](EntryRef ref) { return !isCurrent(ref); }),
               order_.end());
  staleInOrder_ = 0;
}

ActionTable::Slot ActionTable::takeSlot() {
  if (freeSlots_.empty()) {
    slots_.emplace_back();
    return static_cast<Slot>(slots_.size() - 1);
  }
  const Slot slot = freeSlots_.back();
  freeSlots_.pop_back();
  return slot;
}

void ActionTable::linkToTarget(Slot slot) {
  SlotState& state = slots_[slot];
  Node::ActionLinks& links = state.entry.target->actionLinks_;
  state.previousOfTarget = links.last;
  state.nextOfTarget = kNoSlot;
  if (links.count == 0)
    links.first = slot;
  else
    slots_[links.last].nextOfTarget = slot;
  links.last = slot;
  ++links.count;
}

// With entries 4, 7, 9 on a target, unlinking 7 makes 9 follow 4 and 4 precede 9; at either end
// the node's first or last slot moves instead. The slot's own links keep their old values until
// linkToTarget overwrites them.
void ActionTable::unlinkFromTarget(Slot slot) {
  const SlotState& state = slots_[slot];
  Node::ActionLinks& links = state.entry.target->actionLinks_;
  if (state.previousOfTarget == kNoSlot)
    links.first = state.nextOfTarget;
  else
    slots_[state.previousOfTarget].nextOfTarget = state.nextOfTarget;
  if (state.nextOfTarget == kNoSlot)
    links.last = state.previousOfTarget;
  else
    slots_[state.nextOfTarget].previousOfTarget = state.previousOfTarget;
  --links.count;
}

}  // namespace engine
