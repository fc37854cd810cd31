// The player's character's aim in its step: the enemies it touches (which slow it down) and
// the one it aims at (automatic aiming) or the angle the aim stick asks for (manual aiming),
// then the arm turning towards that angle outside the sectors straight up and down.
//
// Angles of the arm are in degrees in [0, 360), growing clockwise on the screen (an aim point
// straight above the shoulder is 270); the attack direction, which grows counter-clockwise as
// every bullet angle does, is 360 minus the arm angle.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Util/TimeUtil.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// An enemy with this buff hurts the character it touches.
constexpr int kContactDamageBuff = 22;
// An enemy touches the character when its box, shrunk to this share about its centre, meets
// the character's.
constexpr float kContactShare = 0.7f;
// Touching an enemy divides the speed by this (not in PVP).
constexpr float kContactSlowDown = 2.0f;
// No enemy farther than this is aimed at.
constexpr float kFarthestAim = 1800.0f;
// Manual aim is held within these angles facing right: at most kManualUp up, kManualDown down.
constexpr float kManualDown = 40.0f;
constexpr float kManualUp = 320.0f;
// The arm reaches its target when nearer than this; otherwise it turns this fast a frame.
constexpr float kArmSnap = 2.0f;
constexpr float kArmTurnPerFrame = 2.0f;
// After this long without a shot the arm spins during jumps, this much a step.
constexpr long long kSpinAfterMillis = 1000;
constexpr float kJumpSpinPerStep = 0.8f;
// Enemies of this type are aimed at the centre of their box.
constexpr int kGroundEnemyType = 1;
// Guns of this hero action aim at the centre too.
constexpr int kCentreAimHeroAction = 3;

engine::Rect shrunk(const engine::Rect& box, float share) {
  const float width = box.size.width * share;
  const float height = box.size.height * share;
  return engine::Rect(box.getMidX() - width / 2, box.getMidY() - height / 2, width, height);
}

// Whether an aim angle lies in a sector where the arm cannot point (near straight up or down)
// or is exactly 0.
[[nodiscard]] bool isRefusedAim(float angle) {
  const auto inside = [angle](float low, float high) { return angle > low && angle < high; };
  return angle == 0.0f || inside(60, 90) || inside(90, 120) || inside(240, 270) || inside(270, 300);
}

}  // namespace

float UserRole::wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f)
    wrapped += 360.0f;
  return wrapped;
}

engine::Vec2 UserRole::boxCentre(const engine::Rect& box) {
  return engine::Vec2(box.getMidX(), box.getMidY());
}

void UserRole::aim(const engine::Rect& box) {
  GameService* battle = GameService::getInstance();
  const bool pvp =
      battle->getCrossInfo() && battle->getCrossInfo()->getCrossType() == CROSS_TYPE_PVP;
  const engine::Vec2 anchor = getArmAnchorPoint(true);
  float slowDown = 1.0f;
  AimChoice choice;
  const EnemyList& enemies = battle->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    BattleFighter* fighter = enemies.face<BattleFighter>(i);
    Enemy* enemy = fighter ? RoleBaseSprite::ofFighter(fighter)->asEnemy() : nullptr;
    if (!enemy || !enemy->isVisible() || enemy->getLocalZOrder() < 0)
      continue;
    const engine::Rect enemyBox = enemy->getBoundingBox();
    if (!battle->isInVisibleRange(enemyBox, !autoAiming_))
      continue;
    if (shrunk(enemyBox, kContactShare).intersectsRect(box)) {
      touchEnemy(*enemy, pvp, slowDown);
    }
    if (autoAiming_)
      considerTarget(*enemy, enemyBox, anchor, choice);
  }
  aimAngle_ = autoAiming_ ? choice.angle : manualAimAngle();
  setMoveSpeed(baseMoveSpeed_ / speedCoefficient_ / slowDown);
}

void UserRole::touchEnemy(Enemy& enemy, bool pvp, float& slowDown) {
  if (!pvp && !(onDecelerationing_ && onDecelerationing_()))
    slowDown = kContactSlowDown;
  if (!autoAiming_)
    idleTime_ = 0.0f;
  const BuffHelper* buffs = enemy.getBuffHelper();
  if (buffs && buffs->getBuffValue(kContactDamageBuff) != 0)
    underAttack(enemy.getAtt(AttackNature::WEAPON_GUN), &enemy, AttackNature(), 0, 0, 0.0f);
}

float UserRole::manualAimAngle() const {
  float asked = targetArmRotation_;
  if (asked > kManualDown && asked < 180.0f)
    asked = kManualDown;
  else if (asked > 180.0f && asked < kManualUp)
    asked = kManualUp;
  return getScaleX() > 0.0f ? asked : 180.0f - asked;
}

void UserRole::considerTarget(const Enemy& enemy, const engine::Rect& enemyBox,
                              const engine::Vec2& anchor, AimChoice& choice) const {
  const GunInfo* gun = heldGunInfo();
  if (!gun || gun->getAimNeed() == 0)
    return;
  const engine::Vec2 point = aimPoint(enemy, enemyBox, *gun);
  const float length = point.distance(anchor);
  const engine::Vec2 shift = muzzleShift();
  const bool right = getScaleX() > 0.0f;
  const bool ahead = right ? point.x - anchor.x > shift.x : anchor.x - point.x > shift.x;
  if (!(length < choice.length) || !ahead)
    return;
  if (GameService::getInstance()->collisionRectAndSegment(anchor, point))
    return;
  const float angle = aimAngleTo(point - anchor, length, shift.y, right);
  if (isRefusedAim(angle))
    return;
  choice.length = length;
  choice.angle = angle;
}

float UserRole::aimAngleTo(const engine::Vec2& offset, float length, float shiftY, bool right) {
  // The muzzle lies shiftY above the arm's line: the arm turns down by the angle that puts
  // the muzzle on the target. Beyond the shift's reach (a target nearer than the shift) the
  // sine is held at 1, so that the angle stays a number.
  const double sine = std::clamp(static_cast<double>(shiftY) / length, -1.0, 1.0);
  double shiftAngle = std::asin(sine) * 180.0 / kPi;
  if (!right)
    shiftAngle = -shiftAngle;
  const double toward = std::atan2(offset.y, offset.x) * 180.0 / kPi;
  return wrapDegrees(static_cast<float>(360.0 - (toward - shiftAngle) + 360.0));
}

engine::Vec2 UserRole::aimPoint(const Enemy& enemy, const engine::Rect& box, const GunInfo& gun) {
  const engine::Vec2 centre = boxCentre(box);
  const EnemyInfo* info = enemy.getEnemyInfo();
  if (info && info->getEnemyType() == kGroundEnemyType)
    return centre;
  if (info && info->getisFly() == 1)
    return engine::Vec2(centre.x, centre.y - box.size.height / 6);
  if (gun.getHeroAction() == kCentreAimHeroAction)
    return centre;
  return engine::Vec2(centre.x, centre.y + box.size.height / 4);
}

engine::Vec2 UserRole::muzzleShift() const {
  const BaseGunSprite* gun = getGun();
  return gun ? gun->getMuzzleShift() : engine::Vec2::ZERO;
}

void UserRole::turnArm(float frames) {
  const bool right = getScaleX() > 0.0f;
  // The recoil gathered since the last step kicks the arm: the target moves by it, and so does
  // the arm (a hundredth of a degree a unit) instead of its steady turn; it is spent here.
  float target = wrapDegrees(aimAngle_ + recoil_ / 100.0f + 360.0f);
  if (target == 0.0f && !right)
    target = 180.0f;
  const GunInfo* gun = heldGunInfo();
  if (isInAir() && gun && gun->getAimNeed() != 0 &&
      TimeUtil::currentTimeMillis() - lastShotTime_ > kSpinAfterMillis) {
    jumpAngle_ -= kJumpSpinPerStep * getScaleX();
    target = jumpAngle_;
  }
  armAngle_ = turnedToward(armAngle_, target, kArmTurnPerFrame * frames, recoil_ / 100.0f);
  recoil_ = 0.0f;
  armAngle_ = outsideRefusedSectors(armAngle_, right);
  setAttDirection(360.0f - armAngle_);
  setArmRotation(right ? armAngle_ : wrapDegrees(180.0f - armAngle_));
}

float UserRole::turnedToward(float from, float target, float step, float kick) {
  float distance = wrapDegrees(target - from);
  if (distance > 180.0f)
    distance -= 360.0f;
  if (std::fabs(distance) < kArmSnap)
    return wrapDegrees(target);
  if (kick != 0.0f)
    return wrapDegrees(from + kick);
  return wrapDegrees(from + (distance > 0.0f ? step : -step));
}

float UserRole::outsideRefusedSectors(float angle, bool right) {
  if (right) {
    if (angle > 270.0f && angle < 300.0f)
      return 300.0f;
    if (angle > 60.0f && angle < 90.0f)
      return 60.0f;
    return angle;
  }
  if (angle > 240.0f && angle < 270.0f)
    return 240.0f;
  if (angle > 90.0f && angle < 120.0f)
    return 120.0f;
  return angle;
}

const GunInfo* UserRole::heldGunInfo() const {
  const BaseGunSprite* gun = getGun();
  return gun ? gun->getGunInfo() : nullptr;
}

int UserRole::heroAction() const {
  const GunInfo* gun = heldGunInfo();
  return gun ? gun->getHeroAction() : 1;
}
