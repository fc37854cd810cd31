// The loading of one battle behind the loading screen: the queue of loads run one a frame, the
// battle scene made while loading (held until it replaces the loading screen), the share of the
// loads done, and whether loading runs or has ended. The battle controller holds one for a
// battle; a report of the end counts once.
//
// GL thread only.
#pragma once

#include <functional>
#include <memory>

#include "Service/Game/BattleLoadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class BattleLoading {
 public:
  // Loading starts (and has not ended).
  void start();
  [[nodiscard]] bool isLoading() const { return loading_; }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  // A new battle screen waits for its loading.
  void screenWaits() { loaded_ = false; }
  // A new queue of loads that calls `onEnd` after its last; the queue before it is dropped.
  BattleLoadQueue& newQueue(std::function<void()> onEnd);
  // The battle scene made while loading, held until `takeBattleScene`.
  [[nodiscard]] engine::Scene* getBattleScene() const { return battleScene_.get(); }
  void setBattleScene(engine::Scene* scene) { battleScene_ = scene; }
  engine::RefPtr<engine::Scene> takeBattleScene() { return std::move(battleScene_); }
  float getProgress() const { return progress_; }
  // Records a report of progress: true only for the first report of at least 1 while loading,
  // which ends the loading.
  [[nodiscard]] bool report(float progress);
  // The battle leaves: the queue and the scene go and loading stops.
  void stop();
  // Tells one queue of loads from every other of any battle: a new queue and a stop each take
  // a number never used before, so a load that reports after its queue was dropped is told
  // from the loads of the queue in force.
  [[nodiscard]] unsigned getGeneration() const { return generation_; }

 private:
  std::unique_ptr<BattleLoadQueue> queue_;
  engine::RefPtr<engine::Scene> battleScene_;
  // The share of the queued loads done so far.
  float progress_ = 0.0f;
  // From the start until loading ended.
  bool loading_ = false;
  // Set once loading ended: later reports change nothing.
  bool loaded_ = false;
  unsigned generation_ = 0;
};
