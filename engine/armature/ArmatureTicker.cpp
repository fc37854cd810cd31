/*
 * Drives the running armatures from one scheduler callback. A vector holds them in joining order
 * and a map gives each one's index, so the two must always change together. Removing only clears
 * the slot, which keeps the other indexes good while `update` walks the vector; `compact` later
 * closes the gaps and writes the new indexes.
 */
#include "engine/armature/ArmatureTicker.h"

#include <utility>

#include "engine/armature/Armature.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {

ArmatureTicker* ArmatureTicker::getInstance() {
  static ArmatureTicker* instance = new ArmatureTicker();
  return instance;
}

ArmatureTicker::ArmatureTicker() {
  Director::getInstance()->getScheduler()->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false,
                                                          [this](float dt) { update(dt); });
}

void ArmatureTicker::add(Armature* armature) {
  if (!armature || slotOf_.count(armature))
    return;
  if (spareEntries_.empty()) {
    slotOf_.emplace(armature, armatures_.size());
  } else {
    SlotMap::node_type entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    // A key can be changed only while its node is outside the map, hence the extracted node and
    // the insert afterwards.
    entry.key() = armature;
    entry.mapped() = armatures_.size();
    slotOf_.insert(std::move(entry));
  }
  armatures_.push_back(armature);
}

void ArmatureTicker::reserve(std::size_t count) {
  armatures_.reserve(count);
  slotOf_.reserve(count);
  spareEntries_.reserve(count);
  // The spare entries are made under the null key, which no armature joins under.
  while (slotOf_.size() + spareEntries_.size() < count)
    spareEntries_.push_back(slotOf_.extract(slotOf_.emplace(nullptr, 0).first));
}

void ArmatureTicker::remove(Armature* armature) {
  auto found = slotOf_.find(armature);
  if (found == slotOf_.end())
    return;
  armatures_[found->second] = nullptr;
  spareEntries_.push_back(slotOf_.extract(found));
  ++holes_;
  // Compacting during `update` would shift armatures under its loop, so it waits for the end
  // there. Otherwise it runs once holes outnumber the living: of 5 armatures, the third removal
  // leaves 3 holes against 2.
  if (!updating_ && holes_ > slotOf_.size())
    compact();
}

void ArmatureTicker::update(float dt) {
  updating_ = true;
  const Scheduler* scheduler = Director::getInstance()->getScheduler();
  // By index over the armatures there when the frame starts: an event may add or remove some.
  const std::size_t count = armatures_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Armature* armature = armatures_[i];
    if (armature && !scheduler->isTargetPaused(armature))
      armature->advance(dt);
  }
  updating_ = false;
  if (holes_ > 0)
    compact();
}

void ArmatureTicker::compact() {
  std::size_t kept = 0;
  for (Armature* armature : armatures_) {
    if (!armature)
      continue;
    // `kept` never passes the slot being read, so packing in place overwrites nothing still
    // unread.
    slotOf_[armature] = kept;
    armatures_[kept++] = armature;
  }
  armatures_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
