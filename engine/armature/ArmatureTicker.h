// The process-wide driver of armatures: every frame (a per-frame update on the director's
// scheduler at `Scheduler::PRIORITY_SYSTEM`, as the action manager has) it advances each
// running armature that the scheduler does not report paused, in the order they entered.
//
// Armatures join when they enter the running scene and leave when they exit; the ticker does
// not retain them. An armature that joins during a frame is first advanced in the next one; one
// that leaves is not advanced again, not even later in the same frame. Leaving costs the same
// at any count (the slot is cleared and the list compacted after the frame), and a steady frame
// allocates nothing, also when armatures come and go (pooled debris entering and leaving the
// scene): the lookup entries of the ones that left are kept for the next ones that join.
//
// Thread: GL thread only.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Armature;

class ArmatureTicker {
 public:
  static ArmatureTicker* getInstance();

  void add(Armature* armature);
  void remove(Armature* armature);
  std::size_t getCount() const { return slotOf_.size(); }
  // Room for `count` armatures at once: joining up to that many allocates nothing.
  void reserve(std::size_t count);

  // One frame: advances the armatures by dt seconds. Called by the scheduler.
  void update(float dt);

 private:
  ArmatureTicker();
  void compact();

  using SlotMap = std::unordered_map<const Armature*, std::size_t>;

  std::vector<Armature*> armatures_;  // null where one left
  SlotMap slotOf_;
  // Entries taken out of `slotOf_` when their armatures left, reused by the next ones to join.
  std::vector<SlotMap::node_type> spareEntries_;
  std::size_t holes_ = 0;
  bool updating_ = false;
};

}  // namespace engine
