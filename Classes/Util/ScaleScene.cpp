/*
 * Zooms a node towards a focus point, holds, and zooms back, with the director's scheduler slowed
 * meanwhile. startWithTarget records the node's place and scale and works out the zoomed place;
 * update then moves between these two states according to the progress. The slowed time scale
 * affects everything that scheduler drives, so the start of the zoom-out, stop() and the
 * destructor each end it.
 */
#include "Util/ScaleScene.h"

#include <algorithm>

#include "engine/base/MakeAutoreleased.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

float share(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

ScaleScene* ScaleScene::create(float duration, const engine::Vec2& focus, float scaleX,
                               float scaleY, float zoomInShare, float zoomOutShare) {
  return engine::makeAutoreleased<ScaleScene>(duration, focus, scaleX, scaleY, zoomInShare,
                                              zoomOutShare);
}

ScaleScene* ScaleScene::create(float duration, const engine::Vec2& focus, float scale,
                               float zoomInShare, float zoomOutShare) {
  return create(duration, focus, scale, scale, zoomInShare, zoomOutShare);
}

// The clamped shares give the phase limits: shares of 0.2 and 0.25 zoom in up to progress 0.2,
// hold, and zoom out from 0.75. The shares as given are kept too, for clone().
ScaleScene::ScaleScene(float duration, const engine::Vec2& focus, float scaleX, float scaleY,
                       float zoomInShare, float zoomOutShare)
    : ActionInterval(duration),
      targetScaleX_(scaleX),
      targetScaleY_(scaleY),
      focus_(focus),
      zoomInEnd_(share(zoomInShare)),
      zoomOutStart_(1.0f - share(zoomOutShare)),
      zoomInShare_(zoomInShare),
      zoomOutShare_(zoomOutShare) {}

// An action destroyed without stop() would otherwise leave the scheduler slowed.
ScaleScene::~ScaleScene() {
  endSlowMotion();
}

ScaleScene* ScaleScene::clone() const {
  return create(getDuration(), focus_, targetScaleX_, targetScaleY_, zoomInShare_, zoomOutShare_);
}

void ScaleScene::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  startPosition_ = target->getPosition();
  startScaleX_ = target->getScaleX();
  startScaleY_ = target->getScaleY();
  const engine::Size& size = target->getContentSize();
  const engine::Vec2& anchor = target->getAnchorPoint();
  // An empty side has no point to zoom towards: its focus is the anchor.
  focusFraction_.x = size.width > 0.0f ? (focus_.x - size.width * anchor.x) / size.width : 0.0f;
  // The distance from the anchor to the focus as a fraction of the side: a focus at 150 on a side
  // of 200 with anchor 0.5 gives (150 - 100) / 200 = 0.25.
  focusFraction_.y = size.height > 0.0f ? (focus_.y - size.height * anchor.y) / size.height : 0.0f;
  endPosition_.x = startPosition_.x -
                   (targetScaleX_ - startScaleX_) * focusFraction_.x * size.width +
                   size.width * anchor.x;
  endPosition_.y = startPosition_.y -
                   (targetScaleY_ - startScaleY_) * focusFraction_.y * size.height +
                   size.height * anchor.y;
  // Cleared on each start, so an action that is run again reaches its full zoom again.
  zoomedIn_ = false;
  scheduler()->setTimeScale(kSlowMotion);
  slowMotion_ = true;
}

void ScaleScene::update(float progress) {
  if (!getTarget())
    return;
  if (progress <= zoomInEnd_) {
    // With no zoom-in time, progress 0 still comes here; taking the full zoom avoids dividing 0 by
    // 0.
    const float zoomed = zoomInEnd_ > 0.0f ? progress / zoomInEnd_ : 1.0f;
    placeBetween(startPosition_, startScaleX_, startScaleY_, endPosition_, targetScaleX_,
                 targetScaleY_, zoomed);
    return;
  }
  // A frame that steps past the zoom-in's end (or a zoom-in of no time) still reaches the
  // full zoom, once; the hold then leaves the node alone.
  if (!zoomedIn_) {
    zoomedIn_ = true;
    placeBetween(startPosition_, startScaleX_, startScaleY_, endPosition_, targetScaleX_,
                 targetScaleY_, 1.0f);
  }
  // With a zoom-out share of 0 the limit is 1 and this never runs; the slow motion then lasts
  // until stop() or the destructor. With a limit of 0.75, progress 0.875 is 0.125 / 0.25, halfway
  // back.
  if (progress > zoomOutStart_) {
    // zoomOutStart_ < progress <= 1, so the zoom-out share is above 0.
    endSlowMotion();
    placeBetween(endPosition_, targetScaleX_, targetScaleY_, startPosition_, startScaleX_,
                 startScaleY_, (progress - zoomOutStart_) / (1.0f - zoomOutStart_));
  }
}

// Puts back the recorded place and scale, so stopping in the middle of a zoom leaves the node as
// it was found.
void ScaleScene::stop() {
  if (engine::Node* target = getTarget()) {
    target->setPosition(startPosition_);
    target->setScale(startScaleX_, startScaleY_);
  }
  endSlowMotion();
  ActionInterval::stop();
}

void ScaleScene::placeBetween(const engine::Vec2& fromPosition, float fromX, float fromY,
                              const engine::Vec2& toPosition, float toX, float toY, float part) {
  engine::Node* target = getTarget();
  target->setScale(fromX + (toX - fromX) * part, fromY + (toY - fromY) * part);
  target->setPosition(fromPosition.x + (toPosition.x - fromPosition.x) * part,
                      fromPosition.y + (toPosition.y - fromPosition.y) * part);
}

// The flag lets the time scale be reset once per start. Later calls do nothing, so they cannot
// overwrite a time scale set elsewhere in the meantime.
void ScaleScene::endSlowMotion() {
  if (!slowMotion_)
    return;
  slowMotion_ = false;
  scheduler()->setTimeScale(1.0f);
}
