/*
 * Plays one timeline at a time by stepping a clock and writing each track's value for that time to
 * its node. Timelines are added and start values captured first; starting one then puts a
 * TimelineAction on the root, through which advance is driven. A step applies the tracks, fires
 * the callbacks that came due and, at the end, completes the timeline and may start a chained one.
 * Callbacks, the delegate and the completion function may start or stop timelines, so code that
 * calls out to them compares generation_ before going on.
 */
#include "engine/screenfile/CCBAnimationManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/screenfile/TimelineAction.h"

namespace engine {

CCBAnimationManager* CCBAnimationManager::create() {
  auto* manager = new (std::nothrow) CCBAnimationManager();
  if (manager)
    manager->autorelease();
  return manager;
}

CCBAnimationManager::~CCBAnimationManager() = default;

void CCBAnimationManager::addSequence(std::unique_ptr<TimelineSequence> sequence) {
  if (!sequence)
    return;
  // fireCallbacksUpTo walks this list with one rising index, so it must be in time order. The
  // stable sort keeps callbacks of equal time in the order they were listed.
  std::stable_sort(
      sequence->callbacks.begin(), sequence->callbacks.end(),
      [](const TimelineCallback& a, const TimelineCallback& b) { return a.time < b.time; });
  sequences_.push_back(std::move(sequence));
}

TimelineSequence* CCBAnimationManager::findSequence(const std::string& name) const {
  for (const auto& sequence : sequences_) {
    if (sequence->name == name)
      return sequence.get();
  }
  return nullptr;
}

std::vector<std::string> CCBAnimationManager::getSequenceNames() const {
  std::vector<std::string> names;
  for (const auto& sequence : sequences_) names.push_back(sequence->name);
  return names;
}

bool CCBAnimationManager::hasSequence(const std::string& name) const {
  return findSequence(name) != nullptr;
}

float CCBAnimationManager::getSequenceDuration(const std::string& name) const {
  const TimelineSequence* sequence = findSequence(name);
  return sequence ? sequence->duration : -1.0f;
}

std::string CCBAnimationManager::getRunningSequenceName() const {
  return running_ ? running_->name : std::string();
}

void CCBAnimationManager::setCallFunc(const std::string& selectorName,
                                      std::function<void(Node*)> function) {
  callFuncs_[selectorName] = std::move(function);
}

// Records each pair of node and property once, however many timelines animate it. It must run
// before a timeline has moved the nodes, or a moved value would be taken for the file's.
void CCBAnimationManager::captureBaseValues() {
  baseValues_.clear();
  for (const auto& sequence : sequences_) {
    for (const auto& track : sequence->tracks) {
      auto known = std::find_if(baseValues_.begin(), baseValues_.end(), [&](const BaseValue& b) {
        return b.node == track->getNode() && b.property == track->getProperty();
      });
      if (known != baseValues_.end())
        continue;
      baseValues_.push_back({track->getNode(), track->getProperty(),
                             TimelineValue::readFrom(track->getNode(), track->getProperty())});
    }
  }
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name) {
  TimelineSequence* sequence = name ? findSequence(name) : nullptr;
  if (!sequence) {
    LOG_NOTE("no timeline named %s", name ? name : "(null)");
    return;
  }
  if (!root_) {
    LOG_NOTE("timeline %s has no root node to run on", name);
    return;
  }
  stopRunningSequence();
  running_ = sequence;
  elapsed_ = 0.0f;
  nextCallback_ = 0;
  ++generation_;
  // The start values are set here, so the nodes show them at once and not only after the first
  // step.
  putAtStart(*sequence);
  runner_ = TimelineAction::create(this);
  root_->runAction(runner_);
}

void CCBAnimationManager::stopRunningSequence() {
  if (!running_)
    return;
  running_ = nullptr;
  ++generation_;
  detachRunner();
}

void CCBAnimationManager::detachRunner() {
  // runner_ is cleared before stopAction, so a report through onRunnerStopped finds another
  // pointer there and is ignored.
  TimelineAction* runner = runner_;
  runner_ = nullptr;
  if (runner && root_)
    root_->stopAction(runner);
}

void CCBAnimationManager::onRunnerStopped(const TimelineAction* runner) {
  if (runner != runner_)
    return;
  runner_ = nullptr;
  if (running_) {
    running_ = nullptr;
    ++generation_;
  }
}

// Properties this timeline does not animate go back to the file's value. With only an opacity
// track here, a position that an earlier timeline moved returns to where the file put it.
void CCBAnimationManager::putAtStart(const TimelineSequence& sequence) {
  for (const BaseValue& base : baseValues_) {
    bool animatedHere =
        std::any_of(sequence.tracks.begin(), sequence.tracks.end(), [&](const auto& track) {
          return track->getNode() == base.node && track->getProperty() == base.property;
        });
    if (!animatedHere)
      base.value.applyTo(base.node, base.property);
  }
  applyAll(sequence, 0.0f);
}

void CCBAnimationManager::applyAll(const TimelineSequence& sequence, float time) const {
  for (const auto& track : sequence.tracks) track->applyAt(time);
}

void CCBAnimationManager::advance(float dt) {
  if (!running_)
    return;
  // A callback may take the screen (and this manager) away; it lives until the step ends.
  RefPtr<CCBAnimationManager> keepAlive(this);
  // The clock never runs backwards or past the end: at 0.9 of 1.0 seconds, a step of 0.25 gives
  // 1.0, so the last key frames are applied exactly.
  elapsed_ = std::min(elapsed_ + std::max(dt, 0.0f), running_->duration);
  applyAll(*running_, elapsed_);
  if (fireCallbacksUpTo(elapsed_) && elapsed_ >= running_->duration)
    complete();
}

bool CCBAnimationManager::fireCallbacksUpTo(float time) {
  unsigned long generation = generation_;
  while (running_ && nextCallback_ < running_->callbacks.size() &&
         running_->callbacks[nextCallback_].time <= time) {
    const TimelineCallback& callback = running_->callbacks[nextCallback_++];
    // The function is copied, so a callback that replaces it through setCallFunc does not destroy
    // it while it runs.
    std::function<void(Node*)> handler = callback.handler;
    if (!handler) {
      auto found = callFuncs_.find(callback.selectorName);
      if (found != callFuncs_.end())
        handler = found->second;
    }
    if (handler) {
      handler(root_);
    } else {
      LOG_NOTE("timeline callback %s has no function", callback.selectorName.c_str());
    }
    // Comparing running_ would miss a callback that restarts the same timeline; the generation
    // differs even then.
    if (generation != generation_)
      return false;
  }
  return running_ != nullptr;
}

void CCBAnimationManager::complete() {
  std::string name = running_->name;
  std::string chained = running_->chainedTo;
  running_ = nullptr;
  ++generation_;
  detachRunner();
  lastCompleted_ = name;
  // Read after this method's own increment, so only a timeline started by the delegate or the
  // completion function makes it differ and drops the chained one.
  unsigned long generation = generation_;
  if (delegate_)
    delegate_->completedAnimationSequenceNamed(name.c_str());
  if (completedCallback_)
    completedCallback_(name);
  if (generation == generation_ && !chained.empty()) {
    runAnimationsForSequenceNamed(chained.c_str());
  }
}

}  // namespace engine
