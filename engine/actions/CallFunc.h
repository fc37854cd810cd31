// Calls a function once, when the action is applied (at its place in a sequence). The
// function may stop actions or remove the target. GL thread only.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);

  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
  void update(float progress) override;

 private:
  std::function<void()> function_;
};

}  // namespace engine
