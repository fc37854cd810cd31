/*
 * Carries a collected prop through a slow hop and then a flight that aims at the character afresh
 * each step, and pays once on arrival. The stage number is the state the steps share: dropping
 * resets it, collection may move it past the hop, and the movement step advances it. Movement does
 * nothing until collection has marked the prop as got, so dropping must come first, then
 * collection. A display movement whose name contains "jx" is a second way out, which heals the
 * character instead of paying.
 */
#include "GameUI/Sprite/Prop/HopProp.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/UtilMath.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr int kHopRiseFrom = 20;
constexpr int kHopRiseBelow = 30;
constexpr int kLowLevels = 2;
constexpr float kFramesPerSecond = 60.0f;
constexpr float kHundredths = 100.0f;

// The stage's health coefficient in hundredths; 1 without a stage.
float healthCoefficient() {
  // A stage whose id is -1 counts as no stage. A coefficient of 150 gives 1.5.
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage || stage->getId() == -1)
    return 1.0f;
  return static_cast<float>(stage->getHpCoefficient()) / kHundredths;
}

}  // namespace

bool HopProp::initHopping() {
  level_ = 1;
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
          // Start events are dropped, so a "jx" movement acts when it completes and not when it
          // begins.
          if (type != engine::MovementEventType::START)
            animationEvent(movement);
        });
  return true;
}

void HopProp::addParticle(const std::string& file, const engine::Vec2& at, float scale) {
  particle_ = engine::ParticleSystemQuad::create(file);
  particle_->setPosition(at);
  particle_->setScale(scale);
  addChild(particle_, kParticleZOrder);
}

// Without a character the goal is the prop's own position, so the flight has no distance left and
// arrives on its first step.
engine::Vec2 HopProp::goal() const {
  engine::Vec2 centre;
  return playerCentre(centre) ? centre : engine::Vec2(getX(), getY());
}

void HopProp::resetState(const DropElementVO& description) {
  // The shared start is used instead of Prop::resetState, which reads the drop row and schedules
  // the vanishing. It clears the to-player flag, so setToPlayer(true) has to follow it.
  startFalling(description);
  const engine::Vec2 target = goal();
  setTarget(target.x, target.y);
  setToPlayer(true);
  level_ = 1;
  if (particle_) {
    particle_->setVisible(true);
    particle_->setOpacity(255);
  }
  flightStage_ = kHopStart;
}

void HopProp::geted() {
  if (isGot())
    return;
  SoundService::getInstance()->playEffect("Coin_Pickup", false);
  const engine::Rect box = getBoundingBox();
  if (std::fabs(goal().x - box.getMidX()) < kSkipHopWithin)
    flightStage_ = kFlying;
  setLocalZOrder(kCollectedZOrder);
  unscheduleAllCallbacks();
  stopAllActions();
  if (engine::Node* display = getDisplay()) {
    display->stopAllActions();
    display->setVisible(true);
    display->setOpacity(255);
  }
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->play(level_ <= kLowLevels ? "wait_2" : "wait_1");
  setGot(true);
}

void HopProp::move(float dt) {
  if (!isVisible() || !isMovable() || !isGot())
    return;
  const float frames = dt * kFramesPerSecond;
  const engine::Vec2 to = goal();
  if (flightStage_ == kHopStart) {
    setSpeed(kHopSpeed);
    // Set once, as the stage changes just below: from x 100 with the character at 400, the hop
    // aims at x 200.
    setTarget(getX() + (to.x - getX()) / 3.0f,
              getY() + static_cast<float>(UtilMath::getRandNumber(kHopRiseBelow, kHopRiseFrom)));
    setScale(getScale() * kHopGrowth);
    flightStage_ = kHopping;
  } else if (flightStage_ == kFlying) {
    setSpeed(kFlightSpeed);
    setTarget(to.x, to.y);
    // The shrink is applied once per call, not scaled by the time passed: 60 calls leave about 55
    // % of the size.
    setScale(getScale() * kFlightShrink);
    if (getSpeed() >= std::fabs(getTargetX() - getX()) &&
        getSpeed() >= std::fabs(getTargetY() - getY())) {
      flightStage_ = kArrived;
      setMovable(false);
      setX(getTargetX());
      setY(getTargetY());
      setPosition(getX(), getY());
      onActionEnd();
      // The prop is already back in the pool here, so the step below must not move it.
      return;
    }
  }
  flightStep(frames);
}

void HopProp::flightStep(float frames) {
  const float angle = std::atan2(getTargetY() - getY(), getTargetX() - getX());
  setX(getX() + std::cos(angle) * getSpeed() * frames);
  setY(getY() + std::sin(angle) * getSpeed() * frames);
  setPosition(getX(), getY());
  // The hop counts as done when both axes are within one step's speed, and the next call starts
  // the flight.
  if (flightStage_ == kHopping && getSpeed() >= std::fabs(getTargetX() - getX()) &&
      getSpeed() >= std::fabs(getTargetY() - getY()))
    flightStage_ = kFlying;
  // Turning the child against its parent's rotation keeps the effect upright.
  if (particle_)
    particle_->setRotation(-getRotation());
}

void HopProp::onActionEnd() {
  setVisible(false);
  setScale(1.0f);
  if (particle_)
    particle_->setVisible(false);
  GameService::getInstance()->getRemoveArray().pushBack(this);
  // Paid before destroy, while the prop is still outside the pool and attached to its parent.
  pay(healthCoefficient());
  destroy(0.0f);
}

void HopProp::animationEvent(const std::string& movement) {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing() || movement.find("jx") == std::string::npos)
    return;
  setMovable(false);
  flightStage_ = kHopStart;
  setVisible(false);
  if (particle_)
    particle_->setVisible(false);
  battle->getRemoveArray().pushBack(this);
  destroy(0.0f);  // back to the pool, so that the object serves a later hurt again
  // The healing stops at the maximum: 95 of 100 becomes 100, not 105.
  if (UserRole* role = UserRole::inBattle())
    role->setHp(std::min(role->getMaxHp(), role->getHp() + kJxHealing));
}
