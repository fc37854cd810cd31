// A reference-counted object for container tests: it runs a given callback when it is
// destroyed, so a test can see exactly when the last reference went. GL thread only.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine_testing {

class WatchedItem : public engine::Ref {
 public:
  WatchedItem() = default;
  explicit WatchedItem(std::function<void()> onDestroy) : onDestroy_(std::move(onDestroy)) {}
  ~WatchedItem() override {
    if (onDestroy_)
      onDestroy_();
  }

 private:
  std::function<void()> onDestroy_;
};

}  // namespace engine_testing
