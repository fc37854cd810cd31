/*
 * Turns one finger into a pull point from which the direction, the pull length and the knob's
 * movement are all derived. The touch callbacks set that point at once, while the frame step only
 * eases the knob picture towards it, so a reader of the direction never waits for the picture.
 * Everything is measured from one shared centre, which moves only when the stick is put to rest
 * or, when floating, comes to a new touch.
 */
#include "GameUI/Layer/Battle/HRocker.h"

#include <new>

#include "GameUI/Layer/Battle/StickPull.h"
#include "GameUI/Layer/Battle/StickTouches.h"
#include "engine/actions/FadeTo.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFadeActionTag = 1;
// The knob covers this share of what is left to where it is pulled, every frame.
constexpr float kKnobFollowShare = 0.5f;
const char* const kUpdateKey = "HRocker::updatePos";

}  // namespace

// The rectangle is origin then size, so both axes run from -200 to 400.
const engine::Rect HRocker::kTouchArea(-200.0f, -200.0f, 600.0f, 600.0f);

HRocker* HRocker::HRockerWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* knob,
                                    engine::Sprite* base, bool follow) {
  auto* rocker = new (std::nothrow) HRocker();
  if (rocker && rocker->initWithCenter(centre, radius, knob, base, follow)) {
    rocker->autorelease();
    return rocker;
  }
  delete rocker;
  return nullptr;
}

bool HRocker::initWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* knob,
                             engine::Sprite* base, bool follow) {
  if (!knob || !base) {
    LOG_WARNING("the joystick lacks its knob or its base picture");
    return false;
  }
  if (!engine::Layer::init())
    return false;
  radius_ = radius;
  follow_ = follow;
  restCentre_ = centre;
  knob_ = knob;
  base_ = base;
  for (engine::Sprite* picture : {base, knob}) picture->setOpacity(kRestOpacity);
  base->setTag(kBaseTag);
  addChild(base);
  addChild(knob);
  Active();
  arrow_ = engine::Sprite::create(kArrowFile);
  if (arrow_) {
    arrow_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    arrow_->setVisible(false);
    addChild(arrow_.get());
  }
  restAtCentre();
  return true;
}

void HRocker::setFollow(bool follow) {
  // An unchanged mode returns early, so a repeated call does not drop the finger being tracked.
  if (follow == follow_)
    return;
  cleanTouchs();
  // This must run while follow_ is still true, because showFloating does nothing for a fixed stick
  // and the pictures would stay hidden.
  if (!follow)
    showFloating(true);
  follow_ = follow;
  restAtCentre();
}

void HRocker::restAtCentre() {
  centre_ = follow_ ? engine::Vec2::ZERO : restCentre_;
  currentPoint_ = centre_;
  for (engine::Node* picture : {knob_.get(), base_.get()}) picture->setPosition(centre_);
  if (arrow_)
    arrow_->setPosition(centre_);
  showFloating(false);
}

void HRocker::Active() {
  if (isActive())
    return;
  listener_ = StickTouches::listen(this, this);
  schedule([this](float dt) { updatePos(dt); }, kUpdateKey);
}

void HRocker::Inactive() {
  if (!isActive())
    return;
  cleanTouchs();
  StickTouches::stopListening(listener_.get());
  // isActive reads this pointer, so clearing it is what lets a later Active register again.
  listener_ = nullptr;
  unschedule(kUpdateKey);
}

void HRocker::cleanTouchs() {
  if (touchId_ != kNoTouch)
    letGo();
}

float HRocker::getVelocity() const {
  return (currentPoint_ - centre_).length();
}

float HRocker::getDirection() const {
  return StickPull::direction(centre_, currentPoint_, kAtRest);
}

void HRocker::show() {
  fadeTo(knob_.get(), kPulledOpacity);
  fadeTo(base_.get(), kPulledOpacity);
  if (arrow_)
    arrow_->setVisible(true);
}

void HRocker::hide() {
  fadeTo(knob_.get(), kRestOpacity);
  fadeTo(base_.get(), kRestOpacity);
  if (arrow_)
    arrow_->setVisible(false);
}

void HRocker::fadeTo(engine::Node* node, std::uint8_t opacity) {
  // A short tap starts the second fade before the first has ended; stopping the old one keeps two
  // actions from setting the same opacity.
  node->stopActionByTag(kFadeActionTag);
  engine::FadeTo* fade = engine::FadeTo::create(kFadeSeconds, opacity);
  fade->setTag(kFadeActionTag);
  node->runAction(fade);
}

void HRocker::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touchId_ != kNoTouch)
    return;
  for (engine::Touch* touch : touches) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!kTouchArea.containsPoint(point))
      continue;
    touchId_ = touch->getID();
    show();
    // The centre moves before the pull is measured, so a floating stick starts with a pull of zero
    // under the finger.
    if (follow_)
      comeTo(point);
    pullTo(point);
    return;
  }
}

void HRocker::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (engine::Touch* touch = trackedTouch(touches))
    pullTo(convertToNodeSpace(touch->getLocation()));
}

void HRocker::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (trackedTouch(touches))
    letGo();
}

void HRocker::letGo() {
  touchId_ = kNoTouch;
  currentPoint_ = centre_;
  hide();
  showFloating(false);
}

void HRocker::comeTo(const engine::Vec2& point) {
  centre_ = point;
  for (engine::Node* picture : {knob_.get(), base_.get()}) picture->setPosition(point);
  if (arrow_)
    arrow_->setPosition(point);
  showFloating(true);
}

void HRocker::showFloating(bool shown) {
  if (!follow_)
    return;
  knob_->setVisible(shown);
  base_->setVisible(shown);
}

engine::Touch* HRocker::trackedTouch(const std::vector<engine::Touch*>& touches) const {
  return StickTouches::find(touches, touchId_);
}

void HRocker::pullTo(const engine::Vec2& point) {
  // The point is stored before the arrow turns, because getDirection reads it. The sign flips
  // since node rotation is clockwise: a pull straight up is 90 and turns the arrow by -90.
  currentPoint_ = StickPull::clampedPull(centre_, point, radius_);
  if (arrow_)
    arrow_->setRotation(-getDirection());
}

void HRocker::updatePos(float /*dt*/) {
  const engine::Vec2 knob = knob_->getPosition();
  // With the knob at 0 and the pull at 80 the frames give 40, 60, 70. The step ignores the elapsed
  // time, so the knob settles faster at a higher frame rate.
  knob_->setPosition(knob + (currentPoint_ - knob) * kKnobFollowShare);
}
