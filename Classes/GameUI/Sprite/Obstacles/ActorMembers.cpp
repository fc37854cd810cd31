/*
 * Keeps a list of actors, each as a bare pointer beside the handle of its life. An entry counts
 * only while its handle still yields that pointer, so look-ups pass over ended ones. Those still
 * fill their places, and count in `size`, until `dropEnded` runs.
 */
#include "GameUI/Sprite/Obstacles/ActorMembers.h"

#include <algorithm>
#include <utility>

bool ActorMembers::contains(const engine::Node* actor) const {
  return actor && std::any_of(members_.begin(), members_.end(), [actor](const Member& member) {
           return member.node == actor && alive(member);
         });
}

bool ActorMembers::add(engine::Node* actor) {
  if (!actor || contains(actor))
    return false;
  Member member{actor, ActorRef(actor)};
  // An actor between lives (idle in its pool) is nobody to track.
  if (!alive(member))
    return false;
  members_.push_back(std::move(member));
  return true;
}

bool ActorMembers::remove(const engine::Node* actor) {
  const auto found = std::find_if(members_.begin(), members_.end(), [actor](const Member& member) {
    return member.node == actor && alive(member);
  });
  if (!actor || found == members_.end())
    return false;
  members_.erase(found);
  return true;
}

void ActorMembers::dropEnded() {
  members_.erase(std::remove_if(members_.begin(), members_.end(),
                                [](const Member& member) { return !alive(member); }),
                 members_.end());
}

engine::Node* ActorMembers::at(std::size_t index) const {
  if (index >= members_.size() || !alive(members_[index]))
    return nullptr;
  return members_[index].ref.get();
}

// Later members move down by one, so a loop that erases at an index must look at the same index
// again or run backwards.
void ActorMembers::eraseAt(std::size_t index) {
  if (index < members_.size())
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index));
}
