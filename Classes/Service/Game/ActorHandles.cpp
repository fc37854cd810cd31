#include "Service/Game/ActorHandles.h"

#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"

namespace {

// What a released slot points at: a poison address no node can have in the checked builds,
// null in the others.
[[nodiscard]] engine::Node* releasedMark() {
  if (!ActorHandles::kPoisonsReleasedSlots)
    return nullptr;
  return reinterpret_cast<engine::Node*>(static_cast<std::uintptr_t>(0xDEADBEEFDEADBEEFull));
}

}  // namespace

ActorHandles& ActorHandles::getInstance() {
  static auto* handles = new ActorHandles();
  return *handles;
}

ActorHandle ActorHandles::acquire(engine::Node& node) {
  if (free_.empty()) {
    slots_.emplace_back();
    free_.reserve(slots_.capacity());
    free_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  Slot& slot = slots_[index];
  slot.node = &node;
  return {index, slot.generation};
}

bool ActorHandles::release(ActorHandle handle) {
  if (!liveSlot(handle))
    return false;
  Slot& slot = slots_[handle.index];
  slot.node = releasedMark();
  if (slot.generation == std::numeric_limits<std::uint32_t>::max()) {
    // Never handed out again, and generation 0 matches no handle: an old handle must not
    // meet generation 1 once more.
    slot.generation = 0;
    ++retired_;
    return true;
  }
  ++slot.generation;
  free_.push_back(handle.index);
  return true;
}

engine::Node* ActorHandles::resolve(ActorHandle handle) const {
  const Slot* slot = liveSlot(handle);
  return slot ? slot->node : nullptr;
}

std::vector<const engine::Node*> ActorHandles::liveNodes() const {
  std::vector<const engine::Node*> nodes;
  for (const Slot& slot : slots_) {
    if (slot.node && slot.node != releasedMark())
      nodes.push_back(slot.node);
  }
  return nodes;
}

const ActorHandles::Slot* ActorHandles::liveSlot(ActorHandle handle) const {
  if (handle.isNull() || handle.index >= slots_.size())
    return nullptr;
  const Slot& slot = slots_[handle.index];
  if (slot.generation != handle.generation)
    return nullptr;  // a life that has ended
  if (slot.node != releasedMark())
    return &slot;
  if (kPoisonsReleasedSlots) {
    LOG_ERROR("actor handle (slot %u, generation %u) names a released slot: no life has it",
              handle.index, handle.generation);
    std::abort();
  }
  return nullptr;
}
