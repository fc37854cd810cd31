// `ActorList<Faces...>`: one of the battle's lists of sprites: the nodes in order, each with the
// faces the frame drives it by (`BattleActor`, `BattleBullet`, ...), found once when the node
// joins the list so that no pass of the frame has to look them up again. A node without one of
// the faces is held in the list with a null face there and left alone by the passes that need
// it.
//
// - `pushBack(node)` takes a face from the node's static type when that type has it, and looks
//   it up (a `dynamic_cast`) only for a node handed over under a type without it (a plain
//   `engine::Node*`). A null node is ignored (noted), as by `engine::Vector`.
// - The list owns one reference to every node it holds, like `engine::Vector`: removal takes the
//   node out of the list before it lets go of the reference, so a destructor that looks at the
//   list sees it already changed. Sizes and indices are signed; `at` outside the list answers
//   null (noted). Iteration (`begin`, `end`) walks the nodes, read-only.
// - `removeAmong` takes out every node of a sorted set in one pass over the list, keeping the
//   order of the others; `takeAll` moves another list's nodes to the end without touching their
//   references. Neither allocates once the list has held as many nodes before, or has made
//   room for them (`reserve`).
// - A copy of the nodes as an `engine::Vector` (each retained again) is there for a caller that
//   walks a snapshot while the list may change under it.
//
// Not copyable. GL thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>
#include <vector>

#include "Service/Game/FacedNode.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

template <class... Faces>
class ActorList {
 public:
  using const_iterator = std::vector<engine::Node*>::const_iterator;

  ActorList() = default;
  ActorList(const ActorList&) = delete;
  ActorList& operator=(const ActorList&) = delete;
  ~ActorList() { clear(); }

  std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(nodes_.size()); }
  [[nodiscard]] bool empty() const { return nodes_.empty(); }
  const_iterator begin() const { return nodes_.begin(); }
  const_iterator end() const { return nodes_.end(); }

  // The node at the index, or null (noted) outside the list.
  [[nodiscard]] engine::Node* at(std::ptrdiff_t index) const {
    if (index < 0 || index >= size()) {
      LOG_NOTE("ActorList::at: index %td outside 0..%td", index, size() - 1);
      return nullptr;
    }
    return nodes_[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] engine::Node* front() const { return nodes_.empty() ? nullptr : nodes_.front(); }
  [[nodiscard]] engine::Node* back() const { return nodes_.empty() ? nullptr : nodes_.back(); }
  [[nodiscard]] bool contains(const engine::Ref* object) const {
    return std::find(nodes_.begin(), nodes_.end(), object) != nodes_.end();
  }
  // The face F of the node at an index within the list (null when the node lacks it).
  template <class F>
  [[nodiscard]] F* face(std::ptrdiff_t index) const {
    return std::get<F*>(faces_[static_cast<std::size_t>(index)]);
  }

  template <class T>
  void pushBack(T* node) {
    if (!node) {
      LOG_NOTE("ActorList::pushBack: null node ignored");
      return;
    }
    node->retain();
    nodes_.push_back(node);
    faces_.emplace_back(faceOf<Faces>(node)...);
  }
  // Appends the nodes of `queue` in its order and empties it; the references move with them.
  void takeAll(ActorList& queue) {
    if (&queue == this)
      return;
    nodes_.insert(nodes_.end(), queue.nodes_.begin(), queue.nodes_.end());
    faces_.insert(faces_.end(), queue.faces_.begin(), queue.faces_.end());
    queue.nodes_.clear();
    queue.faces_.clear();
  }
  // Removes the first occurrence of the object; nothing when it is not there.
  void eraseObject(const engine::Ref* object) {
    const auto found = std::find(nodes_.begin(), nodes_.end(), object);
    if (found == nodes_.end())
      return;
    engine::Node* node = *found;
    faces_.erase(faces_.begin() + (found - nodes_.begin()));
    nodes_.erase(found);
    node->release();
  }
  // Room for `count` nodes and for taking them all out at once.
  void reserve(std::ptrdiff_t count) {
    const auto room = static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0));
    nodes_.reserve(room);
    faces_.reserve(room);
    leaving_.reserve(room);
  }
  void clear() {
    std::vector<engine::Node*> leaving;
    leaving.swap(nodes_);
    faces_.clear();
    for (engine::Node* node : leaving) node->release();
  }
  // Takes out every node that is among `removed` (sorted by `std::less`), in one pass; the
  // others keep their order. Not re-entrant: a destructor run by it must not call it again.
  void removeAmong(const std::vector<const engine::Ref*>& removed) {
    if (removed.empty() || nodes_.empty())
      return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const engine::Ref* object = nodes_[i];
      if (std::binary_search(removed.begin(), removed.end(), object,
                             std::less<const engine::Ref*>())) {
        leaving_.push_back(nodes_[i]);
        continue;
      }
      nodes_[kept] = nodes_[i];
      faces_[kept] = faces_[i];
      ++kept;
    }
    nodes_.resize(kept);
    faces_.resize(kept);
    for (engine::Node* node : leaving_) node->release();
    leaving_.clear();
  }

  // Calls `act(node, face)` for every node with the face F, in list order. The walk covers the
  // nodes listed when it starts: nodes appended meanwhile wait for the next walk, and a node
  // taken out meanwhile is not reached (nor, then, the one that took its place).
  template <class F, class Act>
  void forEach(Act&& act) const {
    const std::ptrdiff_t count = size();
    for (std::ptrdiff_t i = 0; i < count && i < size(); ++i) {
      if (F* f = face<F>(i))
        act(*nodes_[static_cast<std::size_t>(i)], *f);
    }
  }

  // A copy of the nodes, each retained again by the copy.
  operator engine::Vector<engine::Node*>() const {  // NOLINT(google-explicit-constructor)
    engine::Vector<engine::Node*> copy;
    copy.reserve(size());
    for (engine::Node* node : nodes_) copy.pushBack(node);
    return copy;
  }

 private:
  std::vector<engine::Node*> nodes_;
  std::vector<std::tuple<Faces*...>> faces_;
  std::vector<engine::Node*> leaving_;  // removeAmong's nodes on their way out
};
