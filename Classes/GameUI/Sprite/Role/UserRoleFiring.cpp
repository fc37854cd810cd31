// The fire button and the charged shot of the player's character.
//
// A shot's pose: standing still, the standing shot (a gun that needs no aim also levels the
// arm); in the air, the air shot; walking, the walk goes on. A charging gun (`maxXuliTime` above
// 0) never fires from the button itself: the button starts the charge (standing still), and
// its release fires. Each uncharged shot and each release adds the gun's recoil, against the
// way the character faces, for the arm to take up in the next step.
//
// The release pushes the character back by up to kMaxPush, in proportion to how long the charge
// was held (kMaxPush at kFullPushMillis), raises dust on the ground, and keeps the character
// busy until the push has ended.
#include <algorithm>

#include "GameUI/Sprite/Effect/GreySprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/GameService.h"
#include "Util/TimeUtil.h"

namespace {

constexpr float kFacingRight = 0.0f;
constexpr float kFacingLeft = 180.0f;
constexpr int kSingleShot = 1;
constexpr int kReleaseDust = 1;

}  // namespace

void UserRole::attack() {
  BaseGunSprite* gun = getGun();
  if (!GameService::getInstance()->getGameing() || getSkilling() || getDeadth() || xuliing_ ||
      !gun || !gun->getGunInfo())
    return;
  // The big-skill gun's skill is over with its first shot.
  if (getBigSkillType() == kTrialGunSkill)
    bigSkillEnd();
  const GunInfo& info = *gun->getGunInfo();
  const bool aims = info.getAimNeed() != 0;
  const bool facingLeft = getScaleX() < 0.0f;
  if (!aims)
    setAttDirection(facingLeft ? kFacingLeft : kFacingRight);
  if (!gun->canAttack())
    return;
  const bool charging = info.getMaxXuliTime() > 0;
  poseForShot(charging, aims);
  const float direction = getAttDirection();
  if (!charging) {
    lastShotTime_ = TimeUtil::currentTimeMillis();
    gun->attack(direction);
  }
  gun->moveSpark(direction);
  if (info.getOtherGunId() != 0 && secondGun_) {
    // The second half's bullet comes off the same clip; it fires whatever the count answers,
    // as the first half has already fired this shot.
    (void)gun->shooting(kSingleShot);
    secondGun_->attack(direction);
    secondGun_->moveSpark(direction);
  }
  if (!charging) {
    lastFireTime_ = TimeUtil::currentTimeMillis();
    gatherRecoil(info);
  }
}

void UserRole::poseForShot(bool charging, bool aims) {
  if (getState() == kStanding && !isInAir()) {
    if (!aims) {
      setAttDirection(getScaleX() < 0.0f ? kFacingLeft : kFacingRight);
      setArmRotation(0.0f);
    }
    if (charging) {
      setState(kStanding);
      xuliStart();
    } else {
      playMainByIndex(kShootingMovement);
    }
    setAtting(true);
    return;
  }
  if (isInAir()) {
    if (charging)
      xuliStart();
    else
      playMainByIndex(kFallMovement, true);
    return;
  }
  if (charging) {
    setState(kStanding);
    xuliStart();
  }
}

void UserRole::gatherRecoil(const GunInfo& gun) {
  const float recoil = static_cast<float>(gun.getRecoil());
  recoil_ += getScaleX() < 0.0f ? recoil : -recoil;
}

void UserRole::xuliStart() {
  BaseGunSprite* gun = getGun();
  if (getActionLock() || !gun)
    return;
  xuliing_ = true;
  xuliStartTime_ = TimeUtil::currentTimeMillis();
  gun->xuliStart(getAttDirection());
}

void UserRole::xuliEnd() {
  BaseGunSprite* gun = getGun();
  if (!xuliing_)
    return;
  if (getActionLock()) {
    if (gun)
      gun->xuliEnd(getAttDirection());
    xuliing_ = false;
    return;
  }
  const int64_t now = TimeUtil::currentTimeMillis();
  xuliHeldTime_ = static_cast<int>(now - xuliStartTime_);
  playMainByIndex(kShootingMovement);
  xuliing_ = false;
  if (gun)
    gun->xuliEnd(getAttDirection());
  lastFireTime_ = now;
  if (gun && gun->getGunInfo())
    gatherRecoil(*gun->getGunInfo());
  const auto push =
      static_cast<float>(std::min(xuliHeldTime_ * static_cast<double>(kMaxPush) / kFullPushMillis,
                                  static_cast<double>(kMaxPush)));
  // The push is taken only when it is stronger than the one under way; either way the release
  // has fired.
  (void)repulsed(getScaleX() < 0.0f ? push : -push, 0.0f);
  setSkilling(true);
  chargedShotLock_ = true;
  if (!isInAir())
    (void)GreySprite::create(kReleaseDust, getX(), getY());  // the dust is on the map layer
}

void UserRole::moveSparks() {
  const float direction = getAttDirection();
  for (BaseGunSprite* gun : {getGun(), secondGun_.get()}) {
    if (gun)
      gun->moveSpark(direction);
  }
}

void UserRole::endChargedShotPush() {
  if (chargedShotLock_ && getRepulse() == 0.0f && !getActionLock()) {
    setSkilling(false);
    chargedShotLock_ = false;
  }
}
