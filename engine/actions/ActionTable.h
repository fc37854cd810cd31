// The bookkeeping of the action manager: one entry per registered action (the action and its
// target) in a slab whose slots are reused through a free list, the order in which the entries
// were added, and each target's entries linked in that order. The links of an entry are kept
// where the manager reaches them anyway: the action holds the slot of its entry, the target the
// slots of its first and last entries and their number, so finding either takes no search.
// Once the slab and the order have grown to the largest number of actions registered at once,
// adding and removing entries allocates nothing and costs the same at any size.
//
// An entry is named by its slot and the slot's generation (`EntryRef`). Retiring an entry moves
// its slot to the next generation, so every ref to it (in the order, or kept by a caller across
// calls that may stop actions) reads as gone from then on, also once the slot holds a new entry.
// A retired entry leaves its action and target at once and the order when it is compacted; its
// slot keeps the action and the target until it is recycled, so that they can be released later.
//
// The table only records: it retains, starts, stops and releases nothing. The action manager
// has the one table of the process (the links in actions and nodes are that table's). GL thread
// only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

class Action;
class Node;

class ActionTable {
 public:
  struct Entry {
    Action* action = nullptr;
    Node* target = nullptr;
  };
  using EntryRef = Handle<Entry>;
  using Slot = std::uint32_t;
  static constexpr Slot kNoSlot = UINT32_MAX;

  // Records an action that has no entry on the target, as the last entry of the order and of
  // the target's entries; answers its ref.
  EntryRef add(Action* action, Node* target);
  // Takes a current entry away from its action and target and makes its refs stale; the slot
  // stays taken.
  void retire(Slot slot);
  // Gives a retired entry's slot back for reuse.
  void recycle(Slot slot);

  bool isCurrent(EntryRef ref) const { return slots_[ref.index].generation == ref.generation; }
  // The ref of the entry the slot holds now.
  EntryRef refOf(Slot slot) const { return EntryRef{slot, slots_[slot].generation}; }
  const Entry& at(Slot slot) const { return slots_[slot].entry; }
  // The slot of the action's current entry, or kNoSlot (also for null).
  static Slot find(const Action* action);
  // The target's current entries in the order added: the first, the one after an entry, and
  // kNoSlot past the last (none for a null target).
  static Slot firstOf(const Node* target);
  Slot nextOf(Slot slot) const { return slots_[slot].nextOfTarget; }
  static std::size_t countOf(const Node* target);
  // The number of current entries.
  std::size_t count() const { return count_; }

  // The order of the entries as added, with the refs of retired entries until `compactOrder`.
  std::size_t orderSize() const { return order_.size(); }
  EntryRef orderAt(std::size_t position) const { return order_[position]; }
  std::size_t staleInOrder() const { return staleInOrder_; }
  // Drops the refs of retired entries from the order; not during a walk over it.
  void compactOrder();

 private:
  struct SlotState {
    Entry entry;
    std::uint32_t generation = 1;
    Slot previousOfTarget = kNoSlot;
    Slot nextOfTarget = kNoSlot;
  };

  Slot takeSlot();
  void linkToTarget(Slot slot);
  void unlinkFromTarget(Slot slot);

  std::vector<SlotState> slots_;
  std::vector<Slot> freeSlots_;
  std::vector<EntryRef> order_;
  std::size_t staleInOrder_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine
