// One row of a screen's member table: the member name its screen file uses and the
// `engine::RefPtr` field of the screen X that holds the node bound under that name.
//
//   {"closeNode", &SetDialog::closeNode_}
//
// The field's type says the member's kind: a node of that kind (or derived from it) is held,
// a node of any other kind leaves the field empty. A plain value; the table that holds it lives
// as long as the program (GL thread only, as the screens are).
#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

template <typename X>
class ScreenMember {
 public:
  template <typename T>
  ScreenMember(const char* name, engine::RefPtr<T> X::*field)
      : name_(name), hold_([field](X& screen, engine::Node* node) -> engine::Node* {
          T* typed = dynamic_cast<T*>(node);
          screen.*field = typed;
          return typed;
        }) {}

  [[nodiscard]] const char* name() const { return name_; }
  // Holds the node in the screen's field as the member's kind, letting go of the node held
  // before, and answers what the field holds now: null for a null node or one of another kind.
  [[nodiscard]] engine::Node* hold(X& screen, engine::Node* node) const {
    return hold_(screen, node);
  }

 private:
  const char* name_;
  std::function<engine::Node*(X&, engine::Node*)> hold_;
};
