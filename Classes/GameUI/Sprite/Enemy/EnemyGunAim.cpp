// The gun of a competition opponent: its aim, turned a little each step towards the player's
// character when the character is within reach, in front of the muzzle and not behind a shape,
// kept away from straight up and down; and its shots, whose recoil kicks the aim.
#include <cmath>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/GameService.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The aim turns at most this many degrees a frame.
constexpr float kTurnPerFrame = 2.0f;
// The character's box is aimed at shrunk to this share, raised by a share of its height.
constexpr float kAimBoxShare = 0.7f;
constexpr int kRaisedLessGunType = 3;
constexpr float kLessRaise = 1.0f / 6.0f;
constexpr float kRaise = 1.0f / 4.0f;
constexpr float kFarthestAim = 1800.0f;
constexpr float kBeyondReach = 400.0f;
constexpr float kRecoilShare = 100.0f;

[[nodiscard]] float wrapped(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Angles too close to straight up or down to aim at.
[[nodiscard]] bool tooSteep(float degrees) {
  return (degrees > 60.0f && degrees < 90.0f) || (degrees > 90.0f && degrees < 120.0f) ||
         (degrees > 240.0f && degrees < 270.0f) || (degrees > 270.0f && degrees < 300.0f);
}

// Moves the angle out of the steep bands on the side the gun faces.
[[nodiscard]] float awayFromSteep(float degrees, bool facingLeft) {
  if (degrees > 240.0f && degrees < 270.0f && facingLeft)
    return 240.0f;
  if (degrees > 270.0f && degrees < 300.0f && !facingLeft)
    return 300.0f;
  if (degrees > 60.0f && degrees < 90.0f && !facingLeft)
    return 60.0f;
  if (degrees > 90.0f && degrees < 120.0f && facingLeft)
    return 120.0f;
  return degrees;
}

// The point of the character's box the gun aims at: the middle of the box shrunk to
// kAimBoxShare, raised by a share of the shrunk height.
[[nodiscard]] engine::Vec2 aimPoint(const engine::Rect& box, int gunType) {
  const float height = box.size.height * kAimBoxShare;
  const float raise = height * (gunType == kRaisedLessGunType ? kLessRaise : kRaise);
  return engine::Vec2(box.getMidX(), box.getMidY() + raise);
}

// Turns `from` towards `to` by at most `step` degrees the shorter way round.
[[nodiscard]] float turnedTowards(float from, float to, float step) {
  float difference = wrapped(to - from);
  if (difference > 180.0f)
    difference -= 360.0f;
  if (std::abs(difference) <= step)
    return to;
  return wrapped(from + (difference > 0.0f ? step : -step));
}

}  // namespace

void Enemy::aimGun(float dt) {
  BaseGunSprite* gun = getGun();
  const GunInfo* info = gun ? gun->getGunInfo() : nullptr;
  if (!info)
    return;
  const bool facingLeft = getScaleX() < 0.0f;
  if (lastAimFacing_ != getScaleX()) {
    aimAngle_ = wrapped(180.0f - aimAngle_);
    lastAimFacing_ = getScaleX();
  }
  float target = facingLeft ? 180.0f : 0.0f;
  if (const UserRole* player = UserRole::inBattle()) {
    const engine::Vec2 point = aimPoint(player->getBoundingBox(), info->getType());
    const engine::Vec2 muzzle = gun->getAttPoint(aimAngle_);
    const engine::Vec2 line = point - muzzle;
    const float distance = line.length();
    const bool inFront = facingLeft ? line.x < 0.0f : line.x > 0.0f;
    if (distance < kFarthestAim && distance < static_cast<float>(info->getRange()) + kBeyondReach &&
        inFront && !GameService::getInstance()->collisionRectAndSegment(muzzle, point)) {
      const float degrees = wrapped(std::atan2(line.y, line.x) * 180.0f / static_cast<float>(M_PI));
      if (degrees != 0.0f && !tooSteep(degrees))
        target = degrees;
    }
  }
  const float step = kTurnPerFrame * dt / kFrameSeconds;
  aimAngle_ = wrapped(turnedTowards(aimAngle_, target, step) + recoilOffset_ / kRecoilShare);
  recoilOffset_ = 0.0f;
  aimAngle_ = awayFromSteep(aimAngle_, facingLeft);
  setArmRotation(facingLeft ? 180.0f - aimAngle_ : aimAngle_);
  setAttDirection(360.0f - aimAngle_);
  gun->moveSpark(aimAngle_);
}

bool Enemy::canGunAttack() const {
  return getGun() && aimAngle_ != 0.0f && aimAngle_ != 180.0f && animationPriority_ == 0;
}

void Enemy::gunAttack() {
  BaseGunSprite* gun = getGun();
  if (!canGunAttack() || !gun->canAttack())
    return;
  gun->attack(getAttDirection());
  const float recoil =
      gun->getGunInfo() ? static_cast<float>(gun->getGunInfo()->getRecoil()) : 0.0f;
  recoilOffset_ += getScaleX() > 0.0f ? -recoil : recoil;
  gun->moveSpark(getAttDirection());
}
