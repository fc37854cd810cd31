// The player's character's step of the frame: healing over time, the idle variation, facing
// and walking from the joystick, the aim (UserRoleAim.cpp), the air pose, the role physics, the
// screen bounds, armour while walking and the fall out of the map; and its jumps, its landing
// with fall damage and its knock-back.
#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Effect/GreySprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BattleJoystick.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/UtilMath.h"
#include "engine/actions/Blink.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Buffs the step reads: 12 heals and 109 wounds once a second; 29 heals a tenth of its value
// and 28 a fifth of its value in per cent of the maximum health every second; 107 reverses
// the joystick; 202 mends armour while walking, in per cent of the maximum every second.
constexpr int kHealBuff = 12;
constexpr int kWoundBuff = 109;
constexpr int kRegenPointsBuff = 29;
constexpr int kRegenShareBuff = 28;
constexpr int kReversedBuff = 107;
constexpr int kWalkArmourBuff = 202;
// A character idle this long may play its idle variation, on a roll above kIdleRollAbove of
// 0..99.
constexpr float kIdleVariationSeconds = 3.0f;
constexpr int kIdleRollAbove = 50;
constexpr const char* kIdleMovementWord = "daiji";
// Faster than this (up or down) in the air, the character shows its air pose; slower than
// -kLandingDustSpeed it raises dust as it lands.
constexpr float kAirPoseSpeed = 5.0f;
// Walking in the air pushes the character this fast.
constexpr float kAirPush = 3.0f;
// The design screen's width, which the character never leaves.
constexpr float kViewWidth = 800.0f;
// The fall out of the map blinks this often in this long.
constexpr int kFallOutBlinks = 3;
constexpr float kFallOutBlinkSeconds = 1.0f;
constexpr const char* kJumpSound = "zj_jump";
// Skins of these ids flip with their own movement "xuanzhuan<hero action>" on a double jump.
constexpr int kFirstFlippingSkin = 1160;
constexpr int kLastFlippingSkin = 1169;
// Jump angles of the arm, facing right (facing left they are 180 minus these).
constexpr float kJumpAngle = 15.0f;
constexpr float kDoubleJumpAngle = 20.0f;
constexpr float kFallAngle = 5.0f;
// The dust movement of a landing.
constexpr int kLandingDust = 0;

// Seconds towards the next once-a-second heal and health points not yet healed; one
// character plays at a time, so the process keeps one of each.
float secondAccum = 0.0f;
float regenAccum = 0.0f;

[[nodiscard]] bool facesRightWay(float direction) {
  return (direction >= 0.0f && direction < 90.0f) || (direction > 270.0f && direction < 360.0f);
}

[[nodiscard]] bool facesLeftWay(float direction) {
  return direction > 90.0f && direction < 270.0f;
}

}  // namespace

void UserRole::move(float dt) {
  const float frames = dt / kFrameSeconds;
  const engine::Rect box = getBoundingBox();
  healOverTime(dt);
  runBigSkill(dt);
  varyIdle(dt);
  startQueuedStrike();
  const float direction = steeringDirection();
  if (!GameService::getInstance()->getAttButtonClicked()) {
    // The fire button let go releases a charge.
    xuliEnd();
    turnTowards(direction);
  }
  if (getCollidingTypeY() == TerrainContact::kCeiling && getAy() > 0.0f)
    setAy(-0.5f * getAy());
  setMoveSpeed(baseMoveSpeed_);
  aim(box);
  showAirPose();
  turnArm(frames);
  walk(direction);
  RoleBaseSprite::move(dt);
  keepOnScreen();
  moveSparks();
  mendArmourWhileWalking(frames);
  fallOutOfMap();
  endChargedShotPush();
  moveWingmen(dt);
}

void UserRole::healOverTime(float dt) {
  secondAccum += dt;
  if (secondAccum > 1.0f) {
    secondAccum = 0.0f;
    changeHp(buffValue(kHealBuff));
    changeHp(-buffValue(kWoundBuff));
  }
  regenAccum += buffValue(kRegenPointsBuff) / 10.0f * dt +
                buffValue(kRegenShareBuff) / 5.0f * dt * static_cast<float>(getMaxHp()) / 100.0f;
  if (regenAccum >= 1.0f) {
    changeHp(static_cast<int>(regenAccum));
    regenAccum = 0.0f;
  }
}

void UserRole::varyIdle(float dt) {
  engine::Armature* armature = getArmature();
  idleTime_ += dt;
  const bool idle = armature && armature->getAnimation()->getCurrentMovementID().find(
                                    kIdleMovementWord) != std::string::npos;
  if (!idle || getXuliing()) {
    idleTime_ = 0.0f;
    return;
  }
  if (idleTime_ <= kIdleVariationSeconds)
    return;
  idleTime_ = 0.0f;
  if (UtilMath::getRandNumber(100, 0) > kIdleRollAbove)
    playMainByIndex(kIdleVariationMovement);
}

float UserRole::steeringDirection() const {
  const GameService* battle = GameService::getInstance();
  float direction = getScaleX() < 0.0f ? 180.0f : 0.0f;
  if (!battle->getPause())
    direction = battle->getDirection();
  if (buffValue(kReversedBuff) != 0 && direction != BattleJoystick::kAtRest)
    direction += direction < 180.0f ? 180.0f : -180.0f;
  return direction;
}

void UserRole::turnTowards(float direction) {
  if (getAtting() || getSkilling())
    return;
  const bool right = facesRightWay(direction);
  if (!right && !facesLeftWay(direction))
    return;
  if ((getScaleX() > 0.0f) == right)
    return;
  setScaleX(right ? 1.0f : -1.0f);
  armAngle_ = wrapDegrees(180.0f - armAngle_);
  if (isInAir())
    jumpAngle_ = wrapDegrees(180.0f - jumpAngle_);
}

bool UserRole::isInAir() const {
  return getCollidingTypeY() != TerrainContact::kStanding || getJumping();
}

void UserRole::showAirPose() {
  if (!isInAir() || std::fabs(getAy()) <= kAirPoseSpeed || getAtting())
    return;
  if (jumpCount_ == 1)
    playMainByIndex(kJumpMovement);
  else if (getAy() < 0.0f)
    playMainByIndex(kFallMovement);
  if (fallStartY_ == 0.0f)
    fallStartY_ = getY();
}

void UserRole::walk(float direction) {
  const bool inAir = isInAir();
  if (getSkilling()) {
    RoleBaseSprite::setState(kStanding);
    if (!inAir)
      return;
  }
  const bool right = facesRightWay(direction);
  const bool left = facesLeftWay(direction);
  if (right || left) {
    setState(right ? kWalkingRight : kWalkingLeft);
    setAtting(false);
    if (inAir) {
      setRepulse(right ? kAirPush : -kAirPush);
      return;
    }
    const bool backwards =
        GameService::getInstance()->getAttButtonClicked() && (getScaleX() > 0.0f) != right;
    if (backwards) {
      playMainByIndex(kBackwardsMovement);
      setMoveSpeed(kBackwardsSpeed);
    } else {
      playMainByIndex(kRunMovement);
    }
    return;
  }
  if (direction == BattleJoystick::kAtRest && !getAtting() && !inAir && !getSkilling()) {
    setState(kStanding);
    playMainByIndex(kIdleMovement);
  }
}

void UserRole::keepOnScreen() {
  const GameService* battle = GameService::getInstance();
  const float scale = battle->getMapScale();
  const float mapX = battle->getNowMapX();
  const float width = getContentSize().width;
  float x = std::max(getX(), -mapX / scale);
  // A map width of 0 is one the battle screen has not told yet: no right end to keep to.
  if (battle->getMapWidth() > 0.0f)
    x = std::min(x, battle->getMapWidth() - width);
  if (mapX + (x + width) * scale >= kViewWidth)
    x = (kViewWidth - mapX) / scale - width;
  setX(x);
  setPosition(getX(), getY());
}

void UserRole::mendArmourWhileWalking(float frames) {
  const int buff = buffValue(kWalkArmourBuff);
  if (getState() == kStanding || buff == 0)
    return;
  const int maxArmor = UserSkinService::getInstance()->getMaxArmor();
  armourGain_ += buff * static_cast<float>(maxArmor) / 100.0f * frames / 60.0f;
  const int whole = static_cast<int>(armourGain_);
  armourGain_ -= static_cast<float>(whole);
  setArmor(std::min(maxArmor, getArmor() + whole));
  GameService::getInstance()->updateHp(getHp(), true);
}

void UserRole::fallOutOfMap() {
  // A character the fall killed stays below the map: it is not hurt or blinked again.
  if (getY() >= kFallOutY || getDeadth())
    return;
  // The protection window of a hit just taken does not hold the fall off.
  AttackNature fall;
  fall.setIsProtectable(false);
  underAttack(static_cast<int>(static_cast<float>(getMaxHp()) * kFallOutShare), nullptr, fall, 0, 0,
              0.0f);
  if (engine::Armature* armature = getArmature())
    armature->runAction(engine::Blink::create(kFallOutBlinkSeconds, kFallOutBlinks));
  if (getHp() > 0)
    relive();
}

engine::Vec2 UserRole::revivalPoint() {
  const GameService* battle = GameService::getInstance();
  const CollisionShape* shape = getNowOnShape(true);
  if (!shape)
    shape = nearestShape();
  if (!shape) {
    LOG_WARNING("the character fell out of a section without shapes; it comes back at the start");
    return battle->getLevelMap().startPoint;
  }
  const engine::Rect top = shape->getBoundingBox();
  const float width = getContentSize().width;
  const float left = top.getMinX();
  const float right = top.getMaxX() - width;
  const float x = std::fabs(getX() - left) <= std::fabs(getX() - right) ? left : right;
  return engine::Vec2(x, top.getMaxY() + 1.0f);
}

const CollisionShape* UserRole::nearestShape() const {
  const Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!terrain)
    return nullptr;
  const CollisionShape* nearest = nullptr;
  float best = 0.0f;
  for (const engine::RefPtr<CollisionShape>& shape : terrain->getShapes()) {
    const engine::Rect box = shape->getBoundingBox();
    const float dx = std::max({box.getMinX() - getX(), 0.0f, getX() - box.getMaxX()});
    if (!nearest || dx < best) {
      nearest = shape.get();
      best = dx;
    }
  }
  return nearest;
}

// ---- jumps, landing and knock-back ----

void UserRole::jump() {
  if (getSkilling() || getDeadth() || getXuliing())
    return;
  const bool right = getScaleX() > 0.0f;
  if (jumpCount_ == 0) {
    SoundService::getInstance()->playEffect(kJumpSound, false);
    RoleBaseSprite::jump();
    jumpAngle_ = right ? kJumpAngle : 180.0f - kJumpAngle;
    jumpCount_ = 1;
    return;
  }
  if (jumpCount_ != 1 || !isInAir())
    return;
  SoundService::getInstance()->playEffect(kJumpSound, false);
  setAy(kJumpSpeed);
  jumpCount_ = 2;
  jumpAngle_ = right ? kDoubleJumpAngle : 180.0f - kDoubleJumpAngle;
  playDoubleJumpFlip();
}

void UserRole::playDoubleJumpFlip() {
  const int skinId = UserSkinService::getInstance()->getUsingSkinId();
  engine::Armature* armature = getArmature();
  if (armature && skinId >= kFirstFlippingSkin && skinId <= kLastFlippingSkin) {
    armature->getAnimation()->play(engine::formatText("xuanzhuan%d", heroAction()));
    return;
  }
  playMainByIndex(kFlipMovement);
}

void UserRole::setCollidingTypeY(int type) {
  const bool right = getScaleX() > 0.0f;
  if (type == TerrainContact::kStanding && !getDropping()) {
    if (getJumping() && getAy() <= 0.0f)
      land();
    if (getAy() < 0.0f)
      setAy(0.0f);
  } else if (type == TerrainContact::kInAir && getAy() < -kAirPoseSpeed) {
    setJumping(true);
    if (jumpAngle_ == 0.0f)
      jumpAngle_ = right ? kFallAngle : 180.0f - kFallAngle;
  }
  RoleBaseSprite::setCollidingTypeY(type);
}

void UserRole::land() {
  setJumping(false);
  if (!getAtting())
    playMainByIndex(getState() == kStanding ? kIdleMovement : kRunMovement);
  setRepulse(0.0f);
  jumpAngle_ = 0.0f;
  armAngle_ = getScaleX() > 0.0f ? 0.0f : 180.0f;
  jumpCount_ = 0;
  if (getAy() < -kAirPoseSpeed)
    raiseDust();
  const float fall = fallStartY_ - getY();
  if (fall > kSafeFall)
    dropAttack(static_cast<int>((fall - kSafeFall) / kFallPerMaxHp * getMaxHp()));
  fallStartY_ = 0.0f;
}

void UserRole::raiseDust() {
  GreySprite* dust = GreySprite::create(kLandingDust, getX(), getY());
  if (dust && getScaleX() < 0.0f)
    dust->setScaleX(-1.0f);
}

bool UserRole::repulsed(float x, float /*y*/) {
  if (getRepulse() >= std::fabs(x))
    return false;
  setRepulse(x);
  return true;
}

void UserRole::setState(int state) {
  if (GameService::getInstance()->getPause())
    return;
  if (state == getState())
    return;
  RoleBaseSprite::setState(state);
}

void UserRole::standBy() {
  standingBy_ = true;
  playMainByIndex(kIdleMovement);
  // A paused battle keeps the state the setter is asked for; standing by sets it anyway.
  RoleBaseSprite::setState(kStanding);
}

bool UserRole::isAreThereEnemy(float dx, float dy) const {
  GameService* battle = GameService::getInstance();
  const engine::Vec2 centre = boxCentre(getBoundingBox());
  for (engine::Node* node : battle->getEnemys()) {
    const engine::Rect box = node->getBoundingBox();
    if (!battle->isInVisibleRange(box, true))
      continue;
    const engine::Vec2 other = boxCentre(box);
    if (std::fabs(other.x - centre.x) < dx && std::fabs(other.y - centre.y) < dy)
      return true;
  }
  return false;
}

void UserRole::takeMoveSpeed() {
  baseMoveSpeed_ = static_cast<float>((buffValue(kSpeedBuff) / 100.0 + 1.0) * kWalkingSpeed);
  setMoveSpeed(baseMoveSpeed_);
}
