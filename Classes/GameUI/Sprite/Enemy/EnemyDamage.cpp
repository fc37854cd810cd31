// One hit on an enemy, step by step: the player's elemental chances, the spread, skill points
// for the player, back attacks, vulnerability, critical and crushing hits, the gun bonus, the
// burning, freezing or slowing, the player's final factors and the base damage handling; then
// what the hit leaves (EnemyHitResult.cpp).
//
// W below is the buff table of the player's weapon of the hit: the gun in hand for a gun hit,
// the knife for a knife hit; no table otherwise. A damage below 0 counts as 0.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyHitParties.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"

namespace {

constexpr int kKnifeDamageBuff = 2;       // the player's knife damage, percent
constexpr int kCrushBuff = 7;             // crushing chance, percent
constexpr int kCritDamageBuff = 8;        // critical damage, percent
constexpr int kGunDamageBuff = 9;         // the player's gun damage, percent
constexpr int kCritChanceBuff = 10;       // critical chance, percent
constexpr int kIceChanceBuff = 13;        // percent
constexpr int kFireChanceBuff = 14;       // percent
constexpr int kLifeStealChanceBuff = 15;  // percent
constexpr int kGunBonusBuff = 38;         // W's gun damage, percent
constexpr int kFreezeBuff = 45;           // freezing instead of slowing
constexpr int kVulnerabilityBuff = 50;    // the vulnerability a gun hit leaves, percent
constexpr int kVulnerableBuff = 114;      // the enemy's vulnerability, percent
constexpr float kVulnerableSeconds = 5.0f;
// The elemental rolls draw 0..100.
constexpr int kRollEnd = 101;

// The spread: damage + (r mod (0.4 x damage + 1)) + 1, less a fifth of the damage: 100 lands
// in 81..121 and 0 in 1.
constexpr double kSpreadShare = 0.4;
constexpr double kSpreadTakeOff = 0.2;
constexpr double kBackAttack = 1.5;
constexpr double kBossCrush = 10.0;
constexpr double kOrdinaryCrush = 30.0;
// Enemies of this type are not crushed.
constexpr int kUncrushableType = 3;
// Skill points a hit by the player gives it: its damage (up to the health left) x this over
// the battle's total enemy health.
constexpr float kSkillPointsShare = 25000.0f;
constexpr float kElementSeconds = 1.0f;
constexpr float kSlowAnimationSpeed = 0.5f;
constexpr float kBurnSeconds = 3.0f;
constexpr int kLeastBurn = 5;
constexpr int kBurnShare = 20;

// A product kept inside the integer range.
[[nodiscard]] int scaled(double value) {
  return static_cast<int>(std::clamp(value, 0.0, double{std::numeric_limits<int>::max()}));
}

// The player's chances of ice, fire and life steal, each rolled 0..100 and overriding the one
// before.
void rollElements(AttackNature& hit, const EnemyHitParties& parties) {
  const struct {
    int buffId;
    AttackNature::NatureType type;
  } rolls[] = {{kIceChanceBuff, AttackNature::NATURE_ICE},
               {kFireChanceBuff, AttackNature::NATURE_FIRE},
               {kLifeStealChanceBuff, AttackNature::NATURE_LIFE_STEAL}};
  for (const auto& roll : rolls) {
    if (UtilMath::getRandNumber(kRollEnd, 0) < parties.both(roll.buffId))
      hit.setNatureType(roll.type);
  }
}

[[nodiscard]] int spread(int damage, int percent) {
  damage = std::max(0, damage);
  const auto modulus = static_cast<int64_t>(kSpreadShare * damage + 1.0);
  const int64_t widened = damage + GameRandom::next() % modulus + 1;
  const auto taken = static_cast<int64_t>(static_cast<double>(widened) - kSpreadTakeOff * damage);
  return scaled(static_cast<double>(taken) * percent / 100.0);
}

[[nodiscard]] bool fromTheLeft(float angle) {
  return angle > 90.0f && angle < 270.0f;
}

// The sum of the live enemies' health, the measure of a hit's share for skill points.
[[nodiscard]] int64_t allEnemyHp() {
  int64_t sum = 0;
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(node))
      sum += std::max(0, enemy->getHp());
  }
  return sum;
}

void giveSkillPoints(const EnemyHitParties& parties, int damage, int health) {
  if (!parties.byPlayer)
    return;
  const int64_t all = allEnemyHp();
  if (all > 0)
    parties.player->changeSp(static_cast<float>(std::min(damage, health)) * kSkillPointsShare /
                             static_cast<float>(all));
}

}  // namespace

void Enemy::underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                        int bombBodyLevel, int flyBodyLevel, float angle) {
  if (dead_)
    return;
  AttackNature hit = nature;
  const EnemyHitParties parties(attacker, hit.getWeaponType());
  rollElements(hit, parties);
  int d = spread(damage, hit.getDamagePercent());
  giveSkillPoints(parties, d, getHp());
  GoneType sign = GONE_NONE;
  if (enemyInfo_->getBanTurn() == 0 && parties.byPlayer &&
      fromTheLeft(angle) != (getScaleX() > 0.0f)) {
    d = scaled(d * kBackAttack);
    sign = GONE_HIT;
  }
  if (attacker)
    d = attackerBonuses(d, *attacker, parties, sign);
  underNature_ = hit;
  applyElement(d, parties);
  double factor = 1.0;
  if (hit.getWeaponType() == AttackNature::WEAPON_GUN)
    factor += parties.playerBuff(kGunDamageBuff) / 100.0;
  else if (hit.getWeaponType() == AttackNature::WEAPON_KNIFE)
    factor += parties.playerBuff(kKnifeDamageBuff) / 100.0;
  const int before = getHp();
  RoleBaseSprite::underAttack(scaled(factor * d), attacker, underNature_, bombBodyLevel,
                              flyBodyLevel, angle);
  showHitResult(before - getHp(), sign, hit, parties, bombBodyLevel, flyBodyLevel, angle);
}

int Enemy::attackerBonuses(int d, OwnerSpriteBase& attacker, const EnemyHitParties& parties,
                           GoneType& sign) {
  const BuffHelper* own = attacker.getBuffHelper();
  float critBonus = 0.0f;
  if (parties.playerGun) {
    critBonus = parties.weaponBuff(kCritChanceBuff) / 100.0f;
    for (const int vulnerability :
         {parties.weaponBuff(kVulnerabilityBuff), parties.playerBuff(kVulnerabilityBuff)}) {
      if (vulnerability > 0 && getBuffHelper())
        getBuffHelper()->addShortBuff(kVulnerableBuff, vulnerability, kVulnerableSeconds);
    }
  }
  const int vulnerable = buffValue(kVulnerableBuff);
  if (vulnerable > 0)
    d = scaled(d * (vulnerable / 100.0 + 1.0));
  if (UtilMath::randZeroToOne() < attacker.getCritChance() + critBonus +
                                      EnemyHitParties::buffOf(own, kCritChanceBuff) / 100.0f) {
    d = scaled(d *
               (attacker.getCritDamage() + EnemyHitParties::buffOf(own, kCritDamageBuff) / 100.0f));
    sign = GONE_CRIT;
  }
  const float crushBonus = parties.playerGun ? parties.weaponBuff(kCrushBuff) / 100.0f : 0.0f;
  if (UtilMath::randZeroToOne() < crushBonus + EnemyHitParties::buffOf(own, kCrushBuff) / 100.0f) {
    const int type = enemyInfo_->getEnemyType();
    if (type == kBossType)
      d = scaled(d * kBossCrush);
    else if (type != kUncrushableType)
      d = scaled(d * kOrdinaryCrush);
    sign = GONE_SPECIAL;
  }
  if (parties.playerGun)
    d = scaled(d + static_cast<double>(d) * parties.weaponBuff(kGunBonusBuff) / 100.0);
  return d;
}

void Enemy::applyElement(int d, const EnemyHitParties& parties) {
  switch (underNature_.getNatureType()) {
    case AttackNature::NATURE_ICE: {
      const int freeze =
          parties.playerGun ? parties.weaponBuff(kFreezeBuff) : parties.playerBuff(kFreezeBuff);
      if (freeze > 0)
        ice(kElementSeconds);
      else
        deceleration(kElementSeconds, kSlowAnimationSpeed);
      break;
    }
    case AttackNature::NATURE_FIRE:
      fire(kBurnSeconds);
      burnDamage_ = std::max(kLeastBurn, d / kBurnShare);
      break;
    default:
      break;
  }
}
