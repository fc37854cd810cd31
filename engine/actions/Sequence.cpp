/*
 * Plays its parts in turn by turning the overall progress into a time and comparing it with each
 * part's precomputed start. The current index and a started flag carry the position from one
 * update to the next, so startWithTarget resets both, and stop ends only the part under way.
 */
#include "engine/actions/Sequence.h"

#include <functional>

#include "engine/actions/ActionParts.h"
#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& parts) {
  if (countParts(parts) == 0) {
    LOG_NOTE("a sequence needs at least one action");
    return nullptr;
  }
  return makeAutoreleased<Sequence>(parts);
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& parts)
    : ActionInterval(foldDurations(parts, std::plus<float>())) {
  // Sized once: an effect started for every hit makes its sequences anew each time.
  parts_.reserve(countParts(parts));
  starts_.reserve(parts_.capacity());
  float start = 0.0f;
  for (FiniteTimeAction* part : parts) {
    if (!part)
      continue;
    parts_.emplace_back(part);
    // Kept index for index with parts_: durations 1, 0 and 2 give starts 0, 1 and 1.
    starts_.push_back(start);
    start += part->getDuration();
  }
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(float progress) {
  float time = progress >= 1.0f ? getDuration() : progress * getDuration();
  // One update can finish several parts: with durations 0.1 and 0.5, time 0.3 ends the first and
  // gives the second (0.3 - 0.1) / 0.5 = 0.4.
  while (current_ < parts_.size()) {
    FiniteTimeAction* part = parts_[current_].get();
    Node* target = getTarget();
    if (!target)
      return;
    if (!currentStarted_) {
      part->startWithTarget(target);
      currentStarted_ = true;
    }
    float duration = part->getDuration();
    // The progress test ends the remaining parts even if rounding leaves time just short of a
    // part's end.
    bool finished = progress >= 1.0f || time >= starts_[current_] + duration;
    part->update(finished || duration <= 0.0f ? 1.0f : (time - starts_[current_]) / duration);
    // The part's effect may have stopped this sequence (a callback that stops every action).
    if (!getTarget() || !finished)
      return;
    part->stop();
    currentStarted_ = false;
    ++current_;
  }
}

void Sequence::stop() {
  if (currentStarted_ && current_ < parts_.size())
    parts_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

}  // namespace engine
