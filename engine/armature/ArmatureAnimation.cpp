/*
 * Turns elapsed time into playhead movement and the events met on the way. Play calls reset the
 * playback state in `start`; they queue no event themselves. `advance` works out the step and
 * hands it to `advancePlayhead`, which completes or wraps the movement and queues events in
 * `pending_`. `raiseGatheredEvents` has to follow once the bones are posed, since it is what
 * empties that queue into the callbacks. Queued events point at names in the armature data, so
 * that data must outlive the queue.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kFramesPerSecond = 60.0f;

// `getCurrentMovementID` returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string& emptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : armature_(armature) {}

ArmatureAnimation::~ArmatureAnimation() = default;

void ArmatureAnimation::play(const std::string& movementName, int /*durationTo*/, int loop) {
  const int index = armature_->getArmatureData().findMovement(movementName);
  if (index < 0) {
    LOG_NOTE("armature %s has no movement %s", armature_->getArmatureData().name.c_str(),
             movementName.c_str());
    return;
  }
  start(index, loop);
}

void ArmatureAnimation::playWithIndex(int index, int /*durationTo*/, int loop) {
  if (index < 0 || index >= getMovementCount()) {
    LOG_NOTE("armature %s has no movement %d", armature_->getArmatureData().name.c_str(), index);
    return;
  }
  start(index, loop);
}

// Both callers have checked the index, so it is used as it is.
void ArmatureAnimation::start(int index, int loop) {
  movement_ = &armature_->getArmatureData().movements[static_cast<std::size_t>(index)];
  loop_ = loop < 0 ? movement_->loop : loop > 0;
  playhead_ = 0.0f;
  running_ = true;
  paused_ = false;
  completed_ = false;
  startPending_ = true;
  fromFrameOpen_ = true;
  armature_->bindMovement(movement_);
  armature_->updatePose();
}

// A START still pending survives the jump, and a stopped or completed movement runs again. With
// duration 30, frame 45 is held to 30 and -3 to 0.
void ArmatureAnimation::gotoAndPlay(int frameIndex) {
  if (!movement_)
    return;
  playhead_ = static_cast<float>(std::clamp(frameIndex, 0, movement_->duration));
  running_ = true;
  paused_ = false;
  completed_ = false;
  fromFrameOpen_ = true;
  armature_->updatePose();
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
  gotoAndPlay(frameIndex);
  // Set after the jump, which clears the flag. `fromFrameOpen_` stays set, so the held frame's
  // event is gathered once playback resumes and moves.
  paused_ = true;
}

// Also drops a START not yet gathered; events already in `pending_` are still raised.
void ArmatureAnimation::stop() {
  running_ = false;
  startPending_ = false;
}

void ArmatureAnimation::setSpeedScale(float scale) {
  speedScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
  return movement_ ? movement_->name : emptyName();
}

int ArmatureAnimation::getCurrentFrameIndex() const {
  return static_cast<int>(playhead_);
}

int ArmatureAnimation::getMovementCount() const {
  return static_cast<int>(armature_->getArmatureData().movements.size());
}

void ArmatureAnimation::setMovementEventCallFunc(MovementEventCallback callback) {
  movementCallback_ =
      callback ? std::make_shared<MovementEventCallback>(std::move(callback)) : nullptr;
}

void ArmatureAnimation::setFrameEventCallFunc(FrameEventCallback callback) {
  frameCallback_ = callback ? std::make_shared<FrameEventCallback>(std::move(callback)) : nullptr;
}

void ArmatureAnimation::advance(float dt) {
  if (!movement_ || !running_ || paused_)
    return;
  // Comes before the step is tested, so START is raised even at speed scale 0. While paused it
  // waits.
  if (startPending_) {
    startPending_ = false;
    gatherMovementEvent(MovementEventType::START);
  }
  const float duration = static_cast<float>(movement_->duration);
  // With dt 1/60 s, scale 2 and movement speed 1.5, the step is 3 frames.
  const float step = dt * kFramesPerSecond * speedScale_ * movement_->speed;
  if (step > 0.0f && std::isfinite(step))
    advancePlayhead(playhead_ + step, duration);
}

void ArmatureAnimation::advancePlayhead(float target, float duration) {
  bool includeFrom = fromFrameOpen_;
  fromFrameOpen_ = false;
  if (!loop_ && target >= duration) {
    // The end frame is included here because no further lap will cover it.
    gatherFrameEvents(playhead_, duration, includeFrom, true);
    playhead_ = duration;
    running_ = false;
    completed_ = true;
    gatherMovementEvent(MovementEventType::COMPLETE);
    return;
  }
  // With duration 10, playhead 8 and target 13, this gathers from 8 up to but not including 10,
  // queues LOOP_COMPLETE and leaves target 3, so 0 to 3 is gathered after the loop. A target of
  // exactly 10 leaves 0, and frame 0 is gathered in this same update.
  for (int wraps = 0; target >= duration; ++wraps) {
    if (wraps < kMaxWrapsPerUpdate) {
      gatherFrameEvents(playhead_, duration, includeFrom, false);
      gatherMovementEvent(MovementEventType::LOOP_COMPLETE);
      target -= duration;
    } else {
      // With duration 10, a target of 57 is down to 17 after four wraps; the remainder 7 ends the
      // loop without a fifth LOOP_COMPLETE.
      target = std::fmod(target, duration);
    }
    playhead_ = 0.0f;
    includeFrom = true;
  }
  gatherFrameEvents(playhead_, target, includeFrom, true);
  playhead_ = target;
}

// Events are queued timeline by timeline, so within one stretch their order across bones follows
// the timelines, not the frames.
void ArmatureAnimation::gatherFrameEvents(float from, float to, bool includeFrom, bool includeTo) {
  for (std::size_t t = 0; t < movement_->bones.size(); ++t) {
    const MovementBoneData& timeline = movement_->bones[t];
    Bone* bone = armature_->getBoneOfTimeline(movement_, t);
    if (!bone)
      continue;
    for (const FrameData& frame : timeline.frames) {
      const float at = static_cast<float>(frame.frame);
      const bool passed =
          (includeFrom ? at >= from : at > from) && (includeTo ? at <= to : at < to);
      if (frame.event.empty() || !passed)
        continue;
      PendingEvent event;
      event.isFrameEvent = true;
      event.name = &frame.event;
      event.bone = bone;
      event.originFrame = frame.frame;
      event.currentFrame = static_cast<int>(to);
      pending_.push_back(std::move(event));
    }
  }
}

void ArmatureAnimation::gatherMovementEvent(MovementEventType type) {
  PendingEvent event;
  event.type = type;
  event.name = &movement_->name;
  pending_.push_back(std::move(event));
}

void ArmatureAnimation::raiseGatheredEvents() {
  if (pending_.empty())
    return;
  // The armature and the callbacks stay alive while the events run, whatever they do.
  RefPtr<Armature> keepAlive(armature_);
  std::shared_ptr<MovementEventCallback> onMovement = movementCallback_;
  std::shared_ptr<FrameEventCallback> onFrame = frameCallback_;
  // Events gathered while callbacks run go into `pending_`, so the list being walked does not
  // change under the loop.
  raising_.swap(pending_);
  for (PendingEvent& event : raising_) {
    if (event.isFrameEvent && onFrame)
      (*onFrame)(event.bone.get(), *event.name, event.originFrame, event.currentFrame);
    else if (!event.isFrameEvent && onMovement)
      (*onMovement)(armature_, event.type, *event.name);
  }
  raising_.clear();
}

}  // namespace engine
