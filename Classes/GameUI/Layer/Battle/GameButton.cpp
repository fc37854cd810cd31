/*
 * Turns one tracked finger into held fire and, for a role with hand aiming, into arm direction.
 * `Active` starts the touch listening and the per-frame `updatePos`; `press` takes the finger and
 * holds the fire, moves update the pull, and `letGo` undoes the press. `touchId_` is the shared
 * state that says whether a press is on, and each path that can end one, a lifted finger,
 * `Inactive` or `onExit`, checks it before letting go. Touch handlers set `currentPoint_`, and
 * `updatePos` draws the face towards it.
 */
#include "GameUI/Layer/Battle/GameButton.h"

#include <new>

#include "GameUI/Layer/Battle/StickPull.h"
#include "GameUI/Layer/Battle/StickTouches.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace {

// The face covers this share of what is left to the pull point, every frame.
constexpr float kFaceFollowShare = 0.5f;
// Degrees on a full circle: 270 is the same direction as -90, the limit opposite to 90.
constexpr float kArmUp = 90.0f;
constexpr float kArmDown = 270.0f;
constexpr float kFullTurn = 360.0f;
const char* const kUpdateKey = "GameButton::updatePos";
const engine::Color3B kPlainTint(255, 255, 255);

}  // namespace

const engine::Size GameButton::kButtonSize(1280.0f, 720.0f);
const engine::Color3B GameButton::kHighlightTint(166, 166, 166);

GameButton* GameButton::GameButtonWithCenter(const engine::Vec2& centre, float radius,
                                             engine::Sprite* face, engine::Sprite* background,
                                             bool follow, FireSelector fire) {
  auto* button = new (std::nothrow) GameButton();
  if (button && button->initWithCenter(centre, radius, face, background, follow, fire)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

bool GameButton::initWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* face,
                                engine::Sprite* background, bool follow, FireSelector fire) {
  if (!face || !background || !fire) {
    LOG_WARNING("the fire button lacks its face, its ring or its fire operation");
    return false;
  }
  if (!engine::Layer::init())
    return false;
  setContentSize(kButtonSize);
  radius_ = radius;
  follow_ = follow;
  fire_ = fire;
  // A following button has no fixed place; its centre is set by the touch that presses it.
  centre_ = follow ? engine::Vec2::ZERO : centre;
  currentPoint_ = centre_;
  face_ = face;
  background_ = background;
  // The ring is added first so that the face, at the same order, is drawn over it.
  for (engine::Sprite* picture : {background, face}) {
    picture->setPosition(centre_);
    addChild(picture);
  }
  background->setTag(kBackgroundTag);
  showFloating(false);
  Active();
  makeClickEffects();
  return true;
}

void GameButton::makeClickEffects() {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // A missing effect costs only the effect: the button is still created, and `playClickEffect`
  // finds an empty list.
  if (!armatures->addArmatureFileInfo(kClickEffectFile) ||
      !armatures->hasArmatureData(kClickEffectName)) {
    LOG_WARNING("the fire button's click effect %s is missing; it shows none", kClickEffectFile);
    return;
  }
  for (int i = 0; i < kClickEffectCount; ++i) {
    engine::Armature* effect = engine::Armature::create(kClickEffectName);
    if (!effect)
      return;
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    effect->setPosition(centre_);
    effect->setVisible(false);
    // Visibility doubles as the busy mark. Each effect hides itself on any event other than its
    // start, which frees it for `playClickEffect`.
    effect->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* played, engine::MovementEventType type, const std::string&) {
          if (type != engine::MovementEventType::START)
            played->setVisible(false);
        });
    addChild(effect, kClickEffectZOrder);
    clickEffects_.emplace_back(effect);
  }
}

float GameButton::armAngle(float touchY, float centreY) {
  // Clamped to a quarter turn either way, then brought to a positive angle: 120 becomes 90, -30
  // becomes 330 and -120 becomes 270.
  const float angle = -(touchY - centreY) * kArmDegreesPerUnit;
  if (angle > kArmUp)
    return kArmUp;
  if (angle < -kArmUp)
    return kArmDown;
  return angle < 0.0f ? angle + kFullTurn : angle;
}

void GameButton::Active() {
  // A repeated call must not register a second listener.
  if (isActive())
    return;
  listener_ = StickTouches::listen(this, this);
  schedule([this](float dt) { updatePos(dt); }, kUpdateKey);
}

void GameButton::Inactive() {
  if (!isActive())
    return;
  // Has to happen while the press is still known: once listening stops, the lifting of the finger
  // is no longer reported, and the fire would stay held.
  if (touchId_ != kNoTouch)
    letGo();
  StickTouches::stopListening(listener_.get());
  listener_ = nullptr;
  unschedule(kUpdateKey);
}

void GameButton::onExit() {
  // Leaving the scene in mid-press would likewise leave the fire held.
  if (touchId_ != kNoTouch)
    letGo();
  engine::Layer::onExit();
}

float GameButton::getDirection() const {
  return StickPull::direction(centre_, currentPoint_, BattleJoystick::kAtRest);
}

float GameButton::getVelocity() const {
  return (currentPoint_ - centre_).length();
}

void GameButton::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  const engine::Color3B& tint = highlighted ? kHighlightTint : kPlainTint;
  face_->setColor(tint);
  background_->setColor(tint);
}

void GameButton::playClickEffect() {
  // Takes the first idle effect. When all are still playing, this press shows none, and no running
  // effect is cut short.
  for (const engine::RefPtr<engine::Armature>& effect : clickEffects_) {
    if (effect->isVisible())
      continue;
    effect->setVisible(true);
    effect->getAnimation()->playWithIndex(0);
    return;
  }
}

void GameButton::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  // One finger at a time: further touches are ignored until the tracked one has ended.
  if (touchId_ != kNoTouch)
    return;
  for (engine::Touch* touch : touches) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // Both the point and the box are in this layer's coordinates. The test uses the picture's
    // rectangle, so its corners count as well.
    if (background_->getBoundingBox().containsPoint(point)) {
      press(touch->getID(), point);
      return;
    }
  }
}

void GameButton::press(int touchId, const engine::Vec2& point) {
  touchId_ = touchId;
  centre_ = ringCentre();
  currentPoint_ = StickPull::clampedPull(centre_, point, radius_);
  // The ring and face jump to the finger, which replaces the pull computed above with one of zero
  // length.
  if (follow_) {
    centre_ = point;
    currentPoint_ = point;
    face_->setPosition(point);
    background_->setPosition(point);
    showFloating(true);
  }
  // Outside a running battle the button still answers the touch but nothing fires.
  static_cast<void>(GameService::getInstance()->holdFire(fire_));
  setHighlighted(true);
  playClickEffect();
  // Until the finger moves, aiming is automatic with the arm at 0; the first move of the tracked
  // finger switches to manual aiming.
  if (UserRole* role = handAimingRole()) {
    role->setAutoAiming(true);
    role->setTargetArmRotation(0.0f);
  }
}

void GameButton::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  engine::Touch* touch = trackedTouch(touches);
  if (!touch)
    return;
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  centre_ = ringCentre();
  currentPoint_ = StickPull::clampedPull(centre_, point, radius_);
  if (UserRole* role = handAimingRole()) {
    // Facing and arm angle use the finger's real position, not the clamped pull. A finger exactly
    // on the centre's vertical counts as left.
    role->toTurn(point.x > centre_.x ? 1 : -1);
    role->setTargetArmRotation(armAngle(point.y, centre_.y));
    role->setAutoAiming(false);
  }
}

void GameButton::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  // The end of any other finger leaves the press alone.
  if (trackedTouch(touches))
    letGo();
}

void GameButton::letGo() {
  // Clearing the id makes room for the next touch and keeps `onExit` after `Inactive` from
  // releasing the same press twice.
  touchId_ = kNoTouch;
  currentPoint_ = engine::Vec2::ZERO;
  showFloating(false);
  if (UserRole* role = handAimingRole()) {
    role->setTargetArmRotation(0.0f);
    role->setAutoAiming(true);
  }
  // Runs with or without an aiming role, since `press` holds the fire in either case.
  GameService::getInstance()->releaseFire();
  setHighlighted(false);
}

engine::Touch* GameButton::trackedTouch(const std::vector<engine::Touch*>& touches) const {
  return StickTouches::find(touches, touchId_);
}

engine::Vec2 GameButton::ringCentre() const {
  // Taken from the box's middle, so the result does not depend on the ring's anchor point.
  const engine::Rect box = background_->getBoundingBox();
  return engine::Vec2(box.getMidX(), box.getMidY());
}

void GameButton::showFloating(bool shown) {
  // A button with a fixed place keeps its pictures visible at all times.
  if (!follow_)
    return;
  face_->setVisible(shown);
  background_->setVisible(shown);
}

void GameButton::updatePos(float /*dt*/) {
  const UserRole* role = handAimingRole();
  if (!role || role->isInMeleeRange()) {
    face_->setPosition(engine::Vec2::ZERO);
    return;
  }
  const engine::Vec2 face = face_->getPosition();
  // From 0 towards a pull of 80 the face goes to 40, 60, 70 and so on, so it glides instead of
  // jumping.
  face_->setPosition(face + (currentPoint_ - face) * kFaceFollowShare);
}

UserRole* GameButton::handAimingRole() {
  auto* role = dynamic_cast<UserRole*>(GameService::getInstance()->getUserRole());
  // Null covers three cases alike: no role, a role of another type, and hand aiming switched off.
  // Callers then leave the arm untouched.
  return role && role->getHandAiming() ? role : nullptr;
}
