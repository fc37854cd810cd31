// How the battle keeps the faces of its sprites (`BattleActor`, `BattleRole`, ...) beside their
// nodes, so that the frame reaches a sprite by its face without looking the face up each time:
//
// - `faceOf<F>(node)`: the face F of a node handed over as a T: a plain conversion when T has
//   that face, a look-up (`dynamic_cast`) only when it does not (null when the node lacks it).
// - `FacedNode<Faces...>`: one node held by a reference, with its faces found once when it is
//   set (the battle's character, the friendly character).
//
// GL thread only.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

template <class F, class T>
[[nodiscard]] F* faceOf(T* node) {
  static_assert(std::is_base_of<engine::Node, T>::value, "battle sprites are engine nodes");
  if constexpr (std::is_base_of<F, T>::value)
    return node;
  else
    return dynamic_cast<F*>(node);
}

template <class... Faces>
class FacedNode {
 public:
  [[nodiscard]] engine::Node* get() const { return node_.get(); }
  explicit operator bool() const { return node_ != nullptr; }
  // The node's face F, or null (no node, or a node without it).
  template <class F>
  [[nodiscard]] F* face() const {
    return std::get<F*>(faces_);
  }
  // Holds `node` (may be null) in place of the one before; the faces change first, so the
  // one before, should letting go of it end it, is no longer reached by them.
  template <class T>
  void reset(T* node) {
    faces_ = node ? std::tuple<Faces*...>(faceOf<Faces>(node)...) : std::tuple<Faces*...>();
    node_ = node;
  }
  void reset(std::nullptr_t) { reset(static_cast<engine::Node*>(nullptr)); }

 private:
  engine::RefPtr<engine::Node> node_;
  std::tuple<Faces*...> faces_;
};
