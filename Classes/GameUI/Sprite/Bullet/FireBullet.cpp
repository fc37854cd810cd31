/*
 * Runs the flame as a timed burst held at the muzzle. startFire opens a burst by clearing the two
 * burnt lists and stamping the clock; move and update then close it once burstOver holds.
 * onCollision and checkAttOb use visibility as the sign that the flame burns, and the lists to let
 * each index count once a burst.
 */
#include "GameUI/Sprite/Bullet/FireBullet.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Bullet/ArmMuzzle.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

// Must stay above m_classNamedc: statics of one file are initialised in order, and the
// registration reads this string.
const std::string FireBullet::CLAZZ = "FireBullet";

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

bool holds(const std::vector<int>& indexes, int index) {
  return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

}  // namespace

// The registry's creator: the flame with the one reference its maker owns, or null (logged)
// when its kind cannot be set up.
void* FireBullet::createInstance(const std::string& /*className*/) {
  auto* flame = new FireBullet();
  if (!flame->init(kBulletId)) {
    LOG_WARNING("the flame (bullet %d) cannot be set up", kBulletId);
    delete flame;
    return nullptr;
  }
  // A void pointer carries no type, so it is made from the Ref base and has to be cast back to
  // that same type.
  return static_cast<void*>(static_cast<engine::Ref*>(flame));
}

DynamicClass* FireBullet::m_classNamedc =
    new DynamicClass(FireBullet::CLAZZ, &FireBullet::createInstance);

bool FireBullet::init(int bulletId) {
  if (!BulletBaseSprite::init(bulletId))
    return false;
  setClassName(CLAZZ);
  setContentSize(getMain()->getContentSize());
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  setVisible(false);
  fireDuration_ = kFireDuration;
  return true;
}

RoleBaseSprite* FireBullet::shooter() const {
  return dynamic_cast<RoleBaseSprite*>(getOwner());
}

void FireBullet::faceWithShooter() {
  const RoleBaseSprite* role = shooter();
  setR(role && role->getScaleX() < 0.0f ? 180.0f : 0.0f);
}

void FireBullet::startFire() {
  faceWithShooter();
  burntRoles_.clear();
  burntObstacles_.clear();
  // A trigger pull during a burst extends it without restarting the animation.
  if (!isVisible()) {
    getMain()->getAnimation()->playWithIndex(0);
    setVisible(true);
  }
  // Stamped before move, which would otherwise measure from the previous burst and hide the flame
  // at once.
  fireStartTime_ = GameClock::currentMillis();
  move(0.0f);
}

// Strictly greater: at 550 ms the flame still burns, at 551 it is over.
bool FireBullet::burstOver() const {
  return GameClock::currentMillis() - fireStartTime_ > fireDuration_;
}

// The gun check looks at the player's character, while facing and placement follow the flame's
// owner. Hiding comes first so that a hidden flame is not placed.
void FireBullet::move(float /*dt*/) {
  const auto* player = dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  const BaseGunSprite* gun = player ? player->getGun() : nullptr;
  if (!gun || gun->getGunId() != kFlameGunId)
    setVisible(false);
  if (burstOver())
    stopFire();
  faceWithShooter();
  const RoleBaseSprite* role = shooter();
  if (isVisible() && role)
    arm_muzzle::place(*this, *role);
}

void FireBullet::update(float /*dt*/) {
  if (burstOver()) {
    unscheduleUpdate();
    stopFire();
  }
  faceWithShooter();
}

void FireBullet::onCollision(engine::Node* target, bool /*forced*/) {
  auto* role = dynamic_cast<RoleBaseSprite*>(target);
  if (!isVisible() || getReached() || !role || holds(burntRoles_, role->getIndex()))
    return;
  OwnerSpriteBase* owner = getOwner();
  setNatureType(AttackNature::NATURE_FIRE);
  const int attack = owner ? owner->getAtt(AttackNature::WEAPON_GUN) : 0;
  role->underAttack(attack, owner, getAttackNature(), getBombBodyLevel(), getFlyBodyLevel(),
                    getR());
  const float push = owner ? owner->getAttRep() : 0.0f;
  // Whether the push moved the role changes nothing here.
  (void)role->repulsed(push * static_cast<float>(std::cos(getR() / kDegrees)), 0.0f);
  burntRoles_.push_back(role->getIndex());
}

// True means skip this obstacle. The first question about an index in a burst records it and
// answers false, so asking twice changes the answer.
bool FireBullet::checkAttOb(int obstacleIndex) const {
  if (!isVisible() || holds(burntObstacles_, obstacleIndex))
    return true;
  burntObstacles_.push_back(obstacleIndex);
  return false;
}

void FireBullet::destroy(float /*dt*/) {
  // Drops any pending wait and its reference; without one this does nothing.
  EndedBullets::getInstance().remove(this);
  setVisible(false);
  // Without the clean-up: the armature goes on playing when the gun puts it on a map again.
  removeFromParentAndCleanup(false);
}
