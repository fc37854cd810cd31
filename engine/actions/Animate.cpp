/*
 * Picks a picture from the progress at each step rather than counting frames, so a long step skips
 * pictures instead of falling behind. The sprite's own picture is saved at the start and, if asked
 * for, put back on stop.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

Animate::Frames withoutNulls(const Animate::Frames& frames) {
  Animate::Frames kept;
  for (const RefPtr<SpriteFrame>& frame : frames) {
    if (frame)
      kept.push_back(frame);
  }
  return kept;
}

}  // namespace

Animate* Animate::create(const Frames& frames, float delayPerFrame, bool restoreOriginalFrame) {
  Frames kept = withoutNulls(frames);
  if (kept.empty()) {
    LOG_NOTE("an animation needs at least one frame");
    return nullptr;
  }
  // The duration follows from the kept frames: four entries with one null at 0.1 s each last 0.3
  // s.
  return makeAutoreleased<Animate>(std::move(kept), delayPerFrame, restoreOriginalFrame);
}

// The base is initialised before `frames_`, so the size is read while the parameter still holds
// the frames.
Animate::Animate(Frames frames, float delayPerFrame, bool restoreOriginalFrame)
    : ActionInterval(delayPerFrame * static_cast<float>(frames.size())),
      frames_(std::move(frames)),
      restoreOriginalFrame_(restoreOriginalFrame) {}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float progress) {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (!sprite || frames_.empty())
    return;
  const auto count = static_cast<float>(frames_.size());
  // With 4 frames, progress 0.3 gives 1.2 and so index 1; progress 1 gives 4, which the minimum
  // below brings back to 3, the last frame.
  const auto index = static_cast<std::size_t>(std::floor(std::clamp(progress, 0.0f, 1.0f) * count));
  sprite->setSpriteFrame(frames_[std::min(index, frames_.size() - 1)].get());
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (restoreOriginalFrame_ && sprite && originalFrame_)
    sprite->setSpriteFrame(originalFrame_.get());
  originalFrame_.reset();
  ActionInterval::stop();
}

}  // namespace engine
