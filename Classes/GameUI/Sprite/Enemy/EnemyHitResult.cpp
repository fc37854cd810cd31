// What a hit leaves on an enemy once its damage is dealt: the props of its buff 19, the digits,
// anger, the bar, the flash, then for the killing hit the kill sign, the throw level, the burst
// of an ordinary flesh body and the life-steal and skill-point props, for any other hit its
// blood and the hit sound (300 ms apart across all enemies); the boss bar, battling, the fall
// out of the map and the throw of a dead body.
#include <algorithm>
#include <cstdint>

#include "GameUI/Sprite/Element/DebrisBurst.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyHitParties.h"
#include "GameUI/Sprite/Prop/HopProp.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Prop/SpProp.h"
#include "GameUI/Sprite/Prop/VampireProp.h"
#include "Model/Data/DropElementVO.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameClock.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"

namespace {

constexpr int kHurtPropBuff = 19;       // the enemy's: a drop table rolled every 3 % of health
constexpr int kVampireLevel2Buff = 43;  // W's
constexpr int kVampireLevel3Buff = 44;  // W's
constexpr int kSpPropBuff = 56;         // the attacker's: a kill also gives skill points
constexpr float kHurtPropShare = 0.03f;
constexpr float kMostAnger = 100.0f;
// A kill's throw level: +2 for a blow of the whole health or more, at most kMostThrow.
constexpr int kMostThrow = 5;
constexpr int kThrowPercentStep = 40;
constexpr int kMostThrowRaise = 2;
constexpr int kKillBloodPieces = 3;
constexpr int kPercentABloodPiece = 5;
constexpr float kPropAboveFeet = 5.0f;
// The hit flash of an ordinary enemy.
constexpr float kFlashSeconds = 0.2f;
const engine::Color3B kFlash(247, 15, 45);
constexpr int64_t kHitSoundGapMillis = 300;
// A dead body is thrown this hard by a knife, a grenade and anything else.
constexpr float kKnifeThrow = 12.0f;
constexpr float kGrenadeThrow = 15.0f;
constexpr float kOtherThrow = 9.0f;
constexpr float kFallenAway = -1000.0f;

[[nodiscard]] bool fromTheLeft(float angle) {
  return angle > 90.0f && angle < 270.0f;
}

// A life-steal or skill-point prop at the point, collected at once.
void yieldHopProp(const std::string& kind, const engine::Vec2& at, int level) {
  auto* prop = dynamic_cast<HopProp*>(
      DropElementSprite::getDropForPool(DropElementVO(kind, at.x, at.y, 0, 0, 0, 0, 0, 0.0f, "")));
  if (!prop)
    return;  // the pool logs a kind it cannot make
  prop->setLevel(level);
  prop->geted();
}

}  // namespace

void Enemy::showHitResult(int dealt, GoneType sign, const AttackNature& hit,
                          const EnemyHitParties& parties, int bombBodyLevel, int flyBodyLevel,
                          float angle) {
  const float maxHp = static_cast<float>(std::max(1, getMaxHp()));
  dropHurtProps(dealt);
  goneDigital(dealt, sign);
  if (dealt > 0)
    anger_ = std::min(kMostAnger, anger_ + 1.0f + dealt / (maxHp + 0.1f) * 100.0f);
  if (enemyInfo_->getisFly() == 0)
    showHpBg();
  flash();
  if (getHp() < 1)
    killingHit(dealt, hit, parties, bombBodyLevel, flyBodyLevel, angle);
  else
    bleed(dealt, hit);
  if (isBoss())
    GameService::getInstance()->setBossBloodVlaue(maxHp, static_cast<float>(getHp()),
                                                  static_cast<float>(-dealt));
  setBattling(true);
  if (getY() < kFallenAway)
    fallAway();
  if (dead_ && enemyInfo_->getRigidityRes() > 0)
    throwBody(hit.getWeaponType(), angle);
}

void Enemy::dropHurtProps(int dealt) {
  hurtPercentage_ += static_cast<float>(dealt) / static_cast<float>(std::max(1, getMaxHp()));
  const int table = buffValue(kHurtPropBuff);
  if (table == 0 || hurtPercentage_ < kHurtPropShare)
    return;
  hurtPercentage_ = 0.0f;
  (void)Prop::dropProps(table, 1, getMidX(), getY());  // how many dropped is not needed here
}

void Enemy::flash() {
  engine::Armature* main = getArmature();
  if (!main || main->getNumberOfRunningActions() != 0 || buffValue(kFrozenBuff) != 0 ||
      buffValue(kSlowedBuff) != 0 || enemyInfo_->getEnemyType() != 0)
    return;
  prepareHitFlash();
  main->runAction(hitFlash_.get());
}

void Enemy::prepareHitFlash() {
  // Made once per enemy, as it is made, so that its first hit allocates nothing; a flash still
  // running on an armature the enemy no longer shows keeps its own and this one gets a new one.
  if (hitFlash_ && !hitFlash_->getTarget())
    return;
  hitFlash_ =
      engine::Sequence::create(engine::TintTo::create(kFlashSeconds, kFlash.r, kFlash.g, kFlash.b),
                               engine::TintTo::create(kFlashSeconds, 255, 255, 255));
}

void Enemy::killingHit(int dealt, const AttackNature& hit, const EnemyHitParties& parties,
                       int bombBodyLevel, int flyBodyLevel, float angle) {
  // Dead whatever the kind's own death does (the allied character stays where it fell).
  dead_ = true;
  if (hit.getWeaponType() == AttackNature::WEAPON_KNIFE)
    goneDigital(0, GONE_EXECUTE);
  else if (hit.getWeaponType() == AttackNature::WEAPON_GUN)
    goneDigital(0, GONE_HEADSHOT);
  removeExtraArmature();
  const int wholeShares = dealt / std::max(1, getMaxHp());
  deathLevel_ = std::min(
      kMostThrow, bombBodyLevel + std::min(kMostThrowRaise, wholeShares * 100 / kThrowPercentStep));
  flyBodyLevel_ = flyBodyLevel;
  flyBodyAngle_ = angle;
  const bool ordinary = enemyInfo_->getEnemyType() == 0;
  const engine::Rect box = getBoundingBox();
  if (ordinary && enemyInfo_->getBodyType() == DebrisBurst::FLESH &&
      hit.getNatureType() != AttackNature::NATURE_FIRE && !hit.getIsAcrossCutting()) {
    showElementMove();
    showBloodCell(kKillBloodPieces,
                  engine::Vec2(box.getMinX(), box.getMidY() - DebrisBurst::kBelowMiddle));
  }
  const engine::Vec2 propPoint(box.getMidX(), getY() + kPropAboveFeet);
  if (ordinary && hit.getNatureType() == AttackNature::NATURE_LIFE_STEAL) {
    int level = 1;
    if (parties.playerGun && parties.weaponBuff(kVampireLevel3Buff) > 0)
      level = 3;
    else if (parties.playerGun && parties.weaponBuff(kVampireLevel2Buff) > 0)
      level = 2;
    yieldHopProp(VampireProp::CLAZZ, propPoint, level);
  }
  const BuffHelper* attackerBuffs = parties.byPlayer ? parties.playerBuffs : nullptr;
  if (ordinary && EnemyHitParties::buffOf(attackerBuffs, kSpPropBuff) > 0)
    yieldHopProp(SpProp::CLAZZ, propPoint, 1);
  underNature_ = AttackNature();
}

void Enemy::bleed(int dealt, const AttackNature& hit) {
  const int percent =
      static_cast<int>(std::min<int64_t>(100, int64_t{dealt} * 100 / std::max(1, getMaxHp())));
  engine::Vec2 point = hit.getHitPoint();
  if (point == engine::Vec2()) {
    const engine::Rect box = getBoundingBox();
    point = engine::Vec2(box.getMidX(), box.getMidY() - DebrisBurst::kBelowMiddle);
  }
  showBloodCell(percent / kPercentABloodPiece + 1, point);
  const int64_t now = GameClock::currentMillis();
  if (now - underAttackSoundTime <= kHitSoundGapMillis)
    return;
  underAttackSoundTime = now;
  SoundService::getInstance()->playEffect(enemyInfo_->getUnderAttackSound(), false);
}

void Enemy::fallAway() {
  dead_ = true;
  leaveShapes();
  leaveBattle();
}

void Enemy::throwBody(AttackNature::WeaponType weaponType, float angle) {
  float strength = kOtherThrow;
  if (weaponType == AttackNature::WEAPON_KNIFE)
    strength = kKnifeThrow;
  else if (weaponType == AttackNature::WEAPON_GRENADE)
    strength = kGrenadeThrow;
  // A thrown body takes the push whatever runs; whether it did changes nothing here.
  (void)RoleBaseSprite::repulsed(fromTheLeft(angle) ? -strength : strength, 0.0f);
}
