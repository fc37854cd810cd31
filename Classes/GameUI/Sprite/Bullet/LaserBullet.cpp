/*
 * Drives a charged beam through the movements of one armature. xuliStart plays movement 0, the end
 * of the charge movement marks the beam charged, and xuliEnd picks the beam movement and fixes the
 * charge time that power reads. While the beam shows, frame events hand the bone's collider boxes
 * to cut, and the end of the beam movement parks the sprite off the map. resetState must run
 * before the first charge, since it installs the two animation callbacks these later steps hang
 * on.
 */
#include "GameUI/Sprite/Bullet/LaserBullet.h"

#include <algorithm>
#include <cmath>

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/Bullet/ArmMuzzle.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameClock.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"
#include "engine/base/Log.h"

const std::string LaserBullet::CLAZZ = "LaserBullet";

namespace {

// Degrees in one radian: dividing an angle in degrees by it gives radians, so 90 becomes about
// 1.571.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
constexpr const char* kBeamMovement = "jg";
constexpr const char* kChargeMovement = "xl";
// These three are positions in the armature's movement list, so reordering the movements in the
// armature data means changing them too.
constexpr int kHeldChargeMovement = 1;
constexpr int kFullBeamMovement = 2;
constexpr int kShortBeamMovement = 3;
// Where a spent beam waits.
constexpr float kAwayY = -1000.0f;

RoleBaseSprite* playerRole() {
  return dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
}

}  // namespace

// The registry's creator: the beam with the one reference its maker owns, or null (logged)
// when its kind cannot be set up.
void* LaserBullet::createInstance(const std::string& /*className*/) {
  auto* beam = new LaserBullet();
  if (!beam->init(kBulletId)) {
    LOG_WARNING("the laser beam (bullet %d) cannot be set up", kBulletId);
    delete beam;
    return nullptr;
  }
  // The pointer passes through Ref before it loses its type, so the receiver must cast the void
  // pointer back to Ref and to nothing else.
  return static_cast<void*>(static_cast<engine::Ref*>(beam));
}

// Runs during static initialisation and reads CLAZZ, so it has to stay below CLAZZ's definition in
// this file.
DynamicClass* LaserBullet::m_classNamedc =
    new DynamicClass(LaserBullet::CLAZZ, &LaserBullet::createInstance);

bool LaserBullet::init(int bulletId) {
  if (!BulletBaseSprite::init(bulletId))
    return false;
  setClassName(CLAZZ);
  getMain()->getAnimation()->setSpeedScale(kAnimationSpeed);
  return true;
}

void LaserBullet::resetState(BulletVO& descriptor) {
  BulletBaseSprite::resetState(descriptor);
  engine::ArmatureAnimation* animation = getMain()->getAnimation();
  // Both callbacks hold the beam as a bare pointer, so they must not fire after the beam is gone.
  animation->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type, const std::string& id) {
        animationEvent(armature, type, id);
      });
  animation->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
  chargeState_ = kIdle;
  chargeSoundId_ = 0;
  chargeStartTime_ = 0;
  chargeDuration_ = 0;
  beamHits_.clear();
}

// A result of 0 means no buff, and callers then leave speed and power as they are instead of
// multiplying by zero.
int LaserBullet::chargeBuff() const {
  RoleBaseSprite* player = playerRole();
  if (!player || getOwner() != player || !player->getGun() || !player->getGun()->getBuffHelper())
    return 0;
  return player->getGun()->getBuffHelper()->getBuffValue(kChargeBuff);
}

// A second press during a charge changes nothing, so the start time of the running charge stands
// until xuliEnd has put the state back to idle.
void LaserBullet::xuliStart() {
  if (chargeState_ != kIdle)
    return;
  chargeSoundId_ = SoundService::getInstance()->playEffect(kChargeSound, false);
  const int buff = chargeBuff();
  // A buff of 150 gives 150 x 0.2 / 100 = 0.3, a charge one and a half times as fast. The scale
  // stays on the armature until xuliEnd restores it.
  if (buff > 0)
    getMain()->getAnimation()->setSpeedScale(buff * kAnimationSpeed / 100.0f);
  // A beam hidden by the end of the last one shows again for the new charge.
  setVisible(true);
  getMain()->setVisible(true);
  getMain()->getAnimation()->playWithIndex(0);
  chargeState_ = kCharging;
  chargeStartTime_ = GameClock::currentMillis();
}

void LaserBullet::xuliEnd() {
  // Without a charge there is no beam (its charge time would count from the epoch).
  if (chargeState_ == kIdle)
    return;
  SoundService* sound = SoundService::getInstance();
  sound->stopEffect(chargeSoundId_);
  sound->playEffect(kBeamSound, false);
  getMain()->getAnimation()->setSpeedScale(kAnimationSpeed);
  // The state still tells here whether the charge movement ran to its end, so it may go back to
  // idle only after this choice.
  getMain()->getAnimation()->playWithIndex(chargeState_ == kCharging ? kShortBeamMovement
                                                                     : kFullBeamMovement);
  chargeState_ = kIdle;
  // Kept for the whole beam: each later frame event computes its power from this value, not from
  // the clock.
  chargeDuration_ = static_cast<int>(GameClock::currentMillis() - chargeStartTime_);
  // A new beam may hurt the enemies the last one already hit.
  beamHits_.clear();
}

// A charge of 1500 ms gives 0.5 x 5 + 1 = 3.5, and a buff of 120 makes that 4.2. A charge of 4500
// ms counts as 3000 and gives 6.
float LaserBullet::power() const {
  const float charged =
      static_cast<float>(std::min(chargeDuration_, kFullChargeMillis)) / kFullChargeMillis;
  float power = charged * kMostExtraPower + 1.0f;
  const int buff = chargeBuff();
  if (buff > 0)
    power *= buff / 100.0f;
  return power;
}

// Every event type but START counts as the end of a movement. Events are dropped while no battle
// runs or the beam is hidden, so a beam already put away is not handled twice.
void LaserBullet::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                 const std::string& movementId) {
  if (!GameService::getInstance()->getGameing() || !isVisible() ||
      type == engine::MovementEventType::START)
    return;
  // Matches any movement whose name contains the text, which lets one branch serve both the short
  // and the full beam.
  if (movementId.find(kBeamMovement) != std::string::npos) {
    getMain()->setVisible(false);
    getMain()->setRotation(0.0f);
    setPosition(0.0f, kAwayY);
    setVisible(false);
  } else if (movementId == kChargeMovement) {
    // From here a release picks the full beam. The state changes once the charge movement ends,
    // not when the charge time reaches its cap.
    chargeState_ = kCharged;
    getMain()->getAnimation()->playWithIndex(kHeldChargeMovement);
  }
}

// The death of the player's character hides the beam whoever its owner is. The muzzle, in
// contrast, is taken from the owner, and a hidden beam is not moved.
void LaserBullet::move(float /*dt*/) {
  const RoleBaseSprite* player = playerRole();
  if (player && player->getDeadth())
    setVisible(false);
  const auto* role = dynamic_cast<RoleBaseSprite*>(getOwner());
  if (isVisible() && role)
    arm_muzzle::place(*this, *role);
}

void LaserBullet::onFrameEvent(engine::Bone* bone, const std::string& /*event*/,
                               int /*originFrame*/, int /*currentFrame*/) {
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!isVisible() || !colliders)
    return;
  GameService::getInstance()->runShakeAction(0);
  // Computed once, so all bodies of this event strike with the same power.
  const float strength = power();
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    if (body.getCalculatedVertexList().empty())
      continue;
    engine::Rect box = body.getBoundingBox();
    box.origin.x += getX();
    // Half the height lifts the origin from the bottom left corner to the middle of the left edge,
    // the anchor that cut passes on. With the beam at y 100, a box at y 10 of height 20 ends up at
    // 120.
    box.origin.y += getY() + box.size.height / 2;
    cut(box, strength);
  }
}

// Applies one collider box to the battle's obstacles and enemies. Obstacles are not remembered, so
// two boxes of one event that both touch an obstacle hurt it twice, while an enemy is entered in
// beamHits_ and skipped from then on.
void LaserBullet::cut(const engine::Rect& box, float strength) {
  GameService* game = GameService::getInstance();
  OwnerSpriteBase* owner = getOwner();
  // The product is cut to a whole number, so an attack of 33 at power 3.5 deals 115. A beam
  // without an owner deals 0 but still reports its hits.
  const int damage =
      owner ? static_cast<int>(owner->getAtt(AttackNature::WEAPON_GUN) * strength) : 0;
  const engine::Vec2 leftMiddle(0.0f, 0.5f);
  const float r = getR();
  // By index: a hit may make the level scripts change the lists.
  const ObstacleList& obstacles = game->getObstacles();
  for (std::ptrdiff_t i = 0; i < obstacles.size(); ++i) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(obstacles.at(i));
    if (obstacle && obstacle->collisionCheck(box, r, leftMiddle))
      obstacle->underAttack(damage, owner, AttackNature(), 0, 0, 0.0f);
  }
  const EnemyList& enemies = game->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    auto* enemy = dynamic_cast<RoleBaseSprite*>(enemies.at(i));
    // An enemy out of view or outside the box is not recorded, so a later event of the same beam
    // can still hit it.
    if (!enemy || !game->isInVisibleRange(enemy->getBoundingBox(), false) ||
        std::find(beamHits_.begin(), beamHits_.end(), enemy->getIndex()) != beamHits_.end() ||
        !enemy->collisionCheck(box, r, leftMiddle))
      continue;
    enemy->underAttack(damage, owner, getAttackNature(), getBombBodyLevel(), getFlyBodyLevel(), r);
    const float push = owner ? owner->getAttRep() : 0.0f;
    // Whether the push moved the enemy changes nothing here.
    (void)enemy->repulsed(push * static_cast<float>(std::cos(r / kDegrees)), 0.0f);
    beamHits_.push_back(enemy->getIndex());
  }
}

void LaserBullet::destroy(float /*dt*/) {
  EndedBullets::getInstance().remove(this);
  setVisible(false);
  // Without the clean-up: the armature goes on playing when the gun puts it on a map again.
  removeFromParentAndCleanup(false);
}

void LaserBullet::loadTex() {
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
      DictionaryDao::getInstance()->findInfoPathValue(kArmatureKey),
      GameService::getInstance()->loadProgressCallback());
}

void LaserBullet::loadReal() {
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue(kArmatureKey);
  // A failed read is logged and nothing more, so the caller does not learn of it.
  if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file))
    LOG_WARNING("the laser beam's armature %s cannot be read", file.c_str());
}
