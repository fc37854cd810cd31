// The characters and enemies an obstacle tracks in one of its memberships (touching it,
// standing on it, within its range), in the order they joined. Each is kept by the handle of
// its life (`ActorRef`): a member whose life ended, or whose node a pool handed to a new spawn,
// is no longer a member, and `dropEnded` forgets it. Adding and removing allocate only when
// more members are held at once than ever before.
//
// Not copyable. GL thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "Service/Game/ActorRef.h"
#include "engine/scene/Node.h"

class ActorMembers {
 public:
  ActorMembers() = default;
  ActorMembers(const ActorMembers&) = delete;
  ActorMembers& operator=(const ActorMembers&) = delete;

  [[nodiscard]] bool contains(const engine::Node* actor) const;
  // Adds a live actor that is not a member yet; false when it is one already, null or between
  // two lives.
  [[nodiscard]] bool add(engine::Node* actor);
  // Takes the actor out; false when it was no member.
  [[nodiscard]] bool remove(const engine::Node* actor);
  void clear() { members_.clear(); }
  // Forgets the members whose lives ended.
  void dropEnded();
  std::size_t size() const { return members_.size(); }
  // The member at the index (in joining order) while its life lasts, else null.
  [[nodiscard]] engine::Node* at(std::size_t index) const;
  // Takes out the member at the index.
  void eraseAt(std::size_t index);

 private:
  struct Member {
    const engine::Node* node;
    ActorRef ref;
  };
  [[nodiscard]] static bool alive(const Member& member) { return member.ref.get() == member.node; }

  std::vector<Member> members_;
};
