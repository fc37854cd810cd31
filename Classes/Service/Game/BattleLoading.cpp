#include "Service/Game/BattleLoading.h"

namespace {

// Shared by every battle's loading, so that no two queues of a run share a number.
unsigned takeGeneration() {
  static unsigned last = 0;
  return ++last;
}

}  // namespace

void BattleLoading::start() {
  loading_ = true;
  loaded_ = false;
}

BattleLoadQueue& BattleLoading::newQueue(std::function<void()> onEnd) {
  generation_ = takeGeneration();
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
  generation_ = takeGeneration();
  loading_ = false;
  queue_.reset();
  battleScene_ = nullptr;
}
