#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"

namespace engine {
namespace {

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& parts) {
  std::vector<FiniteTimeAction*> kept;
  for (FiniteTimeAction* part : parts) {
    if (part)
      kept.push_back(part);
  }
  return kept;
}

float longestDuration(const std::vector<FiniteTimeAction*>& parts) {
  float longest = 0.0f;
  for (FiniteTimeAction* part : parts) {
    if (part)
      longest = std::max(longest, part->getDuration());
  }
  return longest;
}

}  // namespace

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& parts) {
  std::vector<FiniteTimeAction*> kept = withoutNulls(parts);
  if (kept.empty()) {
    LOG_NOTE("a spawn needs at least one action");
    return nullptr;
  }
  return makeAutoreleased<Spawn>(kept);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts)
    : ActionInterval(longestDuration(parts)), parts_(withoutNulls(parts)) {
  for (FiniteTimeAction* part : parts_) part->retain();
}

Spawn::~Spawn() {
  for (FiniteTimeAction* part : parts_) part->release();
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(parts_.size(), false);
  for (FiniteTimeAction* part : parts_) part->startWithTarget(target);
}

void Spawn::update(float progress) {
  float time = progress * getDuration();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i])
      continue;
    float duration = parts_[i]->getDuration();
    bool finished = progress >= 1.0f || time >= duration;
    parts_[i]->update(finished ? 1.0f : time / duration);
    if (!getTarget())
      return;
    if (finished) {
      parts_[i]->stop();
      finished_[i] = true;
    }
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (i < finished_.size() && !finished_[i])
      parts_[i]->stop();
  }
  finished_.assign(parts_.size(), true);
  ActionInterval::stop();
}

}  // namespace engine
