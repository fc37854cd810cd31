// Calls a function with the target node once, when the action is applied. GL thread only.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);

  explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
  void update(float progress) override;

 private:
  std::function<void(Node*)> function_;
};

}  // namespace engine
