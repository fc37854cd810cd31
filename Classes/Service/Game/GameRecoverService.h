// The holder of the callback for restored store purchases. A restored item is handed to
// `IOSRecoverGrandfather`; on this platform nothing is restored, so it does nothing with it.
//
// The slot keeps the first callback given: a later one is refused until `removeCallBack`
// empties it. Singleton derived from the engine's reference counting, made on first use and
// never destroyed. GL thread only.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

class GameRecoverService : public engine::Ref {
 public:
  using Callback = std::function<void()>;

  [[nodiscard]] static GameRecoverService* getInstance();

  // Stores the callback only when none is stored.
  void initCallBack(const Callback& callback);
  // Empties the slot without running the callback.
  void removeCallBack();
  const Callback& getCallBack() const { return callback_; }
  // A restored purchase of that item: nothing is granted on this platform.
  void IOSRecoverGrandfather(int itemId);

 private:
  GameRecoverService() = default;

  Callback callback_;
};
