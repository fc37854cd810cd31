#include "GameUI/Layer/Battle/HRocker.h"

#include <cmath>
#include <new>

#include "engine/actions/FadeTo.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kFadeActionTag = 1;
// The knob covers this share of what is left to where it is pulled, every frame.
constexpr float kKnobFollowShare = 0.5f;
const char* const kUpdateKey = "HRocker::updatePos";

}  // namespace

const engine::Rect HRocker::kTouchArea(-200.0f, -200.0f, 600.0f, 600.0f);

HRocker* HRocker::HRockerWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* knob,
                                    engine::Sprite* base) {
  auto* rocker = new (std::nothrow) HRocker();
  if (rocker && rocker->initWithCenter(centre, radius, knob, base)) {
    rocker->autorelease();
    return rocker;
  }
  delete rocker;
  return nullptr;
}

bool HRocker::initWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* knob,
                             engine::Sprite* base) {
  if (!knob || !base) {
    LOG_WARNING("the joystick lacks its knob or its base picture");
    return false;
  }
  if (!engine::Layer::init())
    return false;
  radius_ = radius;
  centre_ = centre;
  currentPoint_ = centre;
  knob_ = knob;
  base_ = base;
  for (engine::Sprite* picture : {base, knob}) {
    picture->setPosition(centre);
    picture->setOpacity(kRestOpacity);
  }
  base->setTag(kBaseTag);
  addChild(base);
  addChild(knob);
  Active();
  arrow_ = engine::Sprite::create(kArrowFile);
  if (arrow_) {
    arrow_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    arrow_->setPosition(centre);
    arrow_->setVisible(false);
    addChild(arrow_.get());
  }
  return true;
}

void HRocker::Active() {
  engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
    onTouchesBegan(touches);
  };
  listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
    onTouchesMoved(touches);
  };
  // A touch the system cancels lets go of the knob as a lifted one does, so that the
  // character does not walk on by itself.
  const auto ended = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
    onTouchesEnded(touches);
  };
  listener->onTouchesEnded = ended;
  listener->onTouchesCancelled = ended;
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
  schedule([this](float dt) { updatePos(dt); }, kUpdateKey);
}

float HRocker::getDirection() const {
  const engine::Vec2 toCentre = (centre_ - currentPoint_).getNormalized();
  if (toCentre == engine::Vec2::ZERO)
    return kAtRest;
  const float degrees = std::atan2(-toCentre.x, toCentre.y) / kPi * 180.0f;
  const int whole = static_cast<int>(degrees);
  return static_cast<float>((whole + 270) % 360) + (degrees - static_cast<float>(whole));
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
  node->stopActionByTag(kFadeActionTag);
  engine::FadeTo* fade = engine::FadeTo::create(kFadeSeconds, opacity);
  fade->setTag(kFadeActionTag);
  node->runAction(fade);
}

void HRocker::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touchId_ != -1)
    return;
  for (engine::Touch* touch : touches) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!kTouchArea.containsPoint(point))
      continue;
    touchId_ = touch->getID();
    show();
    pullTo(point);
    return;
  }
}

void HRocker::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (engine::Touch* touch = trackedTouch(touches))
    pullTo(convertToNodeSpace(touch->getLocation()));
}

void HRocker::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (!trackedTouch(touches))
    return;
  touchId_ = -1;
  currentPoint_ = centre_;
  hide();
}

engine::Touch* HRocker::trackedTouch(const std::vector<engine::Touch*>& touches) const {
  if (touchId_ == -1)
    return nullptr;
  for (engine::Touch* touch : touches) {
    if (touch->getID() == touchId_)
      return touch;
  }
  return nullptr;
}

void HRocker::pullTo(const engine::Vec2& point) {
  const engine::Vec2 offset = point - centre_;
  currentPoint_ = offset.length() > radius_ ? centre_ + offset.getNormalized() * radius_ : point;
  if (arrow_)
    arrow_->setRotation(-getDirection());
}

void HRocker::updatePos(float /*dt*/) {
  const engine::Vec2 knob = knob_->getPosition();
  knob_->setPosition(knob + (currentPoint_ - knob) * kKnobFollowShare);
}
