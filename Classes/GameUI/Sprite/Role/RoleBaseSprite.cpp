#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameRandom.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace {

// The start values of a character's fighting figures.
constexpr int kPlayerSide = 1;
constexpr int kStartAtt = 10;
constexpr float kStartAttRep = 1.0f;
constexpr float kStartY = 100.0f;

// Front guard: the damage left of a hit the guard faces, and of one it does not.
constexpr double kGuardFacing = 0.3;
constexpr double kGuardAside = 0.8;

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// damage + a random spread of up to a fifth of it, less a tenth: 100 lands in 91..111. The
// spread's modulus is at least 1, so a negative damage never divides by zero.
int spreadDamage(int damage) {
  const int spread = std::max(1, static_cast<int>(damage * 0.2 + 1));
  const std::int64_t spreadDamage = static_cast<std::int64_t>(damage) + GameRandom::next() % spread;
  return static_cast<int>(static_cast<float>(spreadDamage + 1) - damage * 0.1);
}

// The hit angle (degrees) comes from the left half of the circle.
[[nodiscard]] bool fromTheLeft(float angle) {
  return angle > 90.0f && angle < 270.0f;
}

}  // namespace

int RoleBaseSprite::nowIndex = 0;

void RoleBaseSprite::reflectRoleFields() {
  setProperty("hp", DataType::INT, &hp_);
  setProperty("maxHp", DataType::INT, &maxHp_);
  setProperty("jumping", DataType::BOOL, &jumping_);
  setProperty("skilling", DataType::BOOL, &skilling_);
  setProperty("gun", DataType::MODEL, &gunObject_);
}

bool RoleBaseSprite::init(const std::string& armatureName) {
  armatureName_ = armatureName;
  if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(armatureName)) {
    LOG_WARNING("character armature %s is not loaded", armatureName.c_str());
    return false;
  }
  engine::Armature* armature = engine::Armature::create(armatureName);
  const engine::Size box = armature->getBoundingBox().size;
  armature->setPosition(box.width * armature->getScaleX() / 2.0f, 0.0f);
  addChild(armature, kArmatureZOrder);
  setArmature(armature);
  setContentSize(
      engine::Size(box.width * armature->getScaleX(), box.height * armature->getScaleY()));

  state_ = 0;
  oldY_ = kStartY;
  ay_ = 0.0f;
  skilling_ = false;
  deadth_ = false;
  atting_ = false;
  bigSkillType_ = 0;
  collidingTypeX_ = TerrainContact::kFree;
  collidingTypeY_ = TerrainContact::kInAir;
  jumping_ = false;
  dropping_ = false;
  repulse_ = 0.0f;
  gravity_ = kGravity;
  shapeStack_.clear();
  deflectCallback_ = nullptr;
  setDtype(kPlayerSide);
  setAtt(kStartAtt);
  setHitRate(0);
  setDodge(0);
  setRigidity(0.0f);
  setAttRep(kStartAttRep);
  setAttDirection(0.0f);
  setX(0.0f);
  setY(kStartY);
  return true;
}

void RoleBaseSprite::attack(RoleBaseSprite* /*target*/) {}

int RoleBaseSprite::getAtt(AttackNature::WeaponType /*type*/) {
  const double raised = getAtt() * (1.0 + buffValue(kAttackBuff) / 100.0);
  // Kept inside the integer range: a huge buff saturates instead of overflowing.
  return static_cast<int>(std::clamp(raised, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

int RoleBaseSprite::buffValue(int buffId) const {
  const BuffHelper* buffs = getBuffHelper();
  return buffs ? buffs->getBuffValue(buffId) : 0;
}

void RoleBaseSprite::setGun(BaseGunSprite* gun) {
  gun_ = gun;
  gunObject_ = gun;
  const GunInfo* info = gun ? GunInfoFinder::byId(gun->getGunId()).record() : nullptr;
  secondGun_ = info && info->getOtherGunId() != 0;
}

// ---- health ----

void RoleBaseSprite::underAttack(int damage, OwnerSpriteBase* /*attacker*/,
                                 const AttackNature& /*nature*/, int /*bombBodyLevel*/,
                                 int /*flyBodyLevel*/, float angle) {
  if (damage != 0)
    damage = spreadDamage(damage);
  if (buffValue(kFrontGuardBuff) != 0) {
    const bool facesTheHit = (getScaleX() > 0) == fromTheLeft(angle);
    damage = static_cast<int>(damage * (facesTheHit ? kGuardFacing : kGuardAside));
  }
  const int cap = buffValue(kDamageCapBuff);
  if (cap > 0) {
    // Without any maximum health every positive hit is over the cap, which is then 0.
    const bool overCap =
        getMaxHp() > 0 ? static_cast<std::int64_t>(damage) * 100 / getMaxHp() > cap : damage > 0;
    if (overCap)
      damage = static_cast<int>(static_cast<float>(static_cast<std::int64_t>(getMaxHp()) * cap) /
                                100.0f);
  }
  const int raise = buffValue(kDamageRaiseBuff);
  if (raise > 0)
    damage = static_cast<int>(damage * (raise / 100.0 + 1.0));
  changeHp(-damage);
}

void RoleBaseSprite::changeHp(int change) {
  hp_ = clampToInt(std::min<std::int64_t>(static_cast<std::int64_t>(hp_) + change, maxHp_));
  if (hp_ < 1 && !deadth_)
    onDead();
}

void RoleBaseSprite::onDead() {
  if (deadth_)
    return;
  // Dead before the event goes out: a level script that hits the character again while the
  // event runs finds it dead and raises no second death.
  deadth_ = true;
  SoundService::getInstance()->playEffect(kDeathSound, false);
  TriggerService::getInstance()->dispatchEvent(GameEvent::create(GameEventTypes::kRoleDead, this));
}

void RoleBaseSprite::pause() {
  if (deadth_)
    return;
  OwnerSpriteBase::pause();
  if (engine::Armature* armature = getArmature())
    armature->pause();
}

void RoleBaseSprite::resume() {
  OwnerSpriteBase::resume();
  if (engine::Armature* armature = getArmature())
    armature->resume();
}
