/*
 * Walks the light by the times the caller passes in; no clock is read here. `start` resets
 * everything but the light, each `advance` moves it by at most one slot however late the call
 * comes, and once the opening run is over the slot goes through `land`, with `landTheRest` as the
 * way out and `finish` as the end.
 */
#include "GameUI/Layer/Treasure/TreasureDrawSpin.h"

#include <algorithm>

#include "engine/base/Log.h"

void TreasureDrawSpin::start(const std::vector<int>& ringIds, const std::vector<int>& toLand,
                             int64_t nowMs) {
  ring_ = ringIds;
  toLand_ = toLand;
  won_.clear();
  laps_ = 0;
  landingSteps_ = 0;
  delay_ = kFirstDelayMs;
  lastStep_ = nowMs - kFirstDelayMs;  // the first step goes at once
  startedAt_ = nowMs;
  if (light_ >= static_cast<int>(ring_.size()))
    light_ = 0;
  running_ = !ring_.empty();
}

bool TreasureDrawSpin::isWon(int index) const {
  return std::find(won_.begin(), won_.end(), index) != won_.end();
}

TreasureDrawSpin::Step TreasureDrawSpin::advance(int64_t nowMs) {
  Step step;
  if (!running_ || nowMs - lastStep_ < delay_)
    return step;
  step.moved = true;
  lastStep_ = nowMs;
  if (++light_ >= static_cast<int>(ring_.size())) {
    light_ = 0;
    ++laps_;
  }
  // Laps count passes over the ring's end. With 12 slots, the light at 0 and steps exactly 50 ms
  // apart, two laps are done at step 24 but 2000 ms only at step 41, where landing begins.
  if (nowMs - startedAt_ < kLeastMs || laps_ < kLeastLaps)
    return step;
  delay_ += kSlowDownMs;
  land(light_, step);
  const int landingLimit = kMostLandingLaps * static_cast<int>(ring_.size());
  if (!toLand_.empty() && ++landingSteps_ >= landingLimit)
    landTheRest(step);
  if (toLand_.empty())
    finish(step);
  return step;
}

// Erases one entry per step, so an id asked for twice lands again a lap later.
void TreasureDrawSpin::land(int index, Step& step) {
  auto held = std::find(toLand_.begin(), toLand_.end(), ring_[index]);
  if (held == toLand_.end())
    return;
  toLand_.erase(held);
  won_.push_back(index);
  step.landed.push_back(index);
}

void TreasureDrawSpin::landTheRest(Step& step) {
  LOG_WARNING(
      "roulette: %zu drawn slots are not on the ring after %d landing laps; they land "
      "here",
      toLand_.size(), kMostLandingLaps);
  toLand_.clear();
  if (!isWon(light_)) {
    won_.push_back(light_);
    step.landed.push_back(light_);
  }
}

void TreasureDrawSpin::finish(Step& step) {
  step.finished = true;
  running_ = false;
  delay_ = kFirstDelayMs;
  lastStep_ = 0;
}
