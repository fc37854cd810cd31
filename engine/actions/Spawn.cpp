/*
 * Runs its parts side by side, giving each a progress worked out from the shared time and the
 * part's own duration. One flag per part records which have ended, so that an ended part gets no
 * further update and is not stopped twice.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionParts.h"
#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"

namespace engine {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& parts) {
  if (countParts(parts) == 0) {
    LOG_NOTE("a spawn needs at least one action");
    return nullptr;
  }
  return makeAutoreleased<Spawn>(parts);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts)
    : ActionInterval(foldDurations(
          parts, [](float longest, float duration) { return std::max(longest, duration); })) {
  parts_.reserve(countParts(parts));
  for (FiniteTimeAction* part : parts) {
    if (part)
      parts_.emplace_back(part);
  }
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(parts_.size(), false);
  for (const RefPtr<FiniteTimeAction>& part : parts_) part->startWithTarget(target);
}

void Spawn::update(float progress) {
  float time = progress * getDuration();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i])
      continue;
    float duration = parts_[i]->getDuration();
    bool finished = progress >= 1.0f || time >= duration;
    // At time 1 a part of 2 s gets 0.5 and a part of 1 s gets 1. A part of no duration is finished
    // from time 0 on, so nothing is divided by zero.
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
  // Marks every part as ended, so a second stop reaches none of them.
  finished_.assign(parts_.size(), true);
  ActionInterval::stop();
}

}  // namespace engine
