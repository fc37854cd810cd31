// The loading queue of a battle: parameterless steps run first in, first out, one per frame,
// on the scheduler, behind the loading screen.
//
// `start` schedules `loadTexFunc` on every frame. Each call takes the first step off the
// queue and runs it; once the queue is empty the call unschedules itself and reports 100 to
// `dataLoaded`. `dataLoaded` is also the progress callback of the asynchronous armature loads
// the steps start (`progressCallback`). It acts exactly once: on the first report of at least
// 1, whichever source sends it, it runs the loaded callback given at construction; reports
// below 1 and every report after that change nothing. Steps still queued at that moment go on
// running, one per frame, until the queue is empty. A queue started empty ends loading on its
// first frame.
//
// The queue owns its steps and unschedules itself when destroyed; a progress callback handed
// out earlier and called after that does nothing. The loaded callback may destroy the queue.
// GL thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

#include "engine/armature/ArmatureDataManager.h"

namespace engine {
class Scheduler;
}

class BattleLoadQueue {
 public:
  using Step = std::function<void()>;

  // The scheduler defaults to the director's.
  explicit BattleLoadQueue(std::function<void()> onLoaded, engine::Scheduler* scheduler = nullptr);
  ~BattleLoadQueue();
  BattleLoadQueue(const BattleLoadQueue&) = delete;
  BattleLoadQueue& operator=(const BattleLoadQueue&) = delete;

  void push(Step step);
  // Schedules `loadTexFunc` on every frame from the next one.
  void start();

  // One frame of loading: one step, or the end of the queue.
  void loadTexFunc(float dt);
  // The end of loading and the progress callback; see above.
  void dataLoaded(float progress);
  // `dataLoaded` for an asynchronous armature load; safe to call after the queue is gone.
  engine::ArmatureDataManager::ProgressCallback progressCallback();

  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] bool isRunning() const { return running_; }
  std::size_t size() const { return steps_.size(); }

 private:
  void stop();

  std::function<void()> onLoaded_;
  engine::Scheduler* scheduler_;
  std::deque<Step> steps_;
  bool loaded_ = false;
  bool running_ = false;
  // Expires with the queue, so that callbacks outliving it know.
  std::shared_ptr<BattleLoadQueue*> self_;
};
