#include "Service/Game/BattleLoading.h"

void BattleLoading::start() {
  loading_ = true;
  loaded_ = false;
}

BattleLoadQueue& BattleLoading::newQueue(std::function<void()> onEnd) {
  queue_ = std::make_unique<BattleLoadQueue>(std::move(onEnd));
  return *queue_;
}

bool BattleLoading::report(float progress) {
  progress_ = progress;
  if (progress < 1.0f || !loading_ || loaded_)
    return false;
  loaded_ = true;
  loading_ = false;
  return true;
}

void BattleLoading::stop() {
  loading_ = false;
  queue_.reset();
  battleScene_ = nullptr;
}
