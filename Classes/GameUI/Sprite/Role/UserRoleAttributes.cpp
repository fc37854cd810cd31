#include <algorithm>
#include <limits>

#include "Dao/ReadyInfoDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/ReadyInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"

namespace {

// The pre-battle items that raise gun damage: 5 every gun; 10 to 12 pistols; 13 to 15 rifles.
constexpr int kAnyGunItem = 5;
constexpr int kPistolItems[] = {10, 11, 12};
constexpr int kRifleItems[] = {13, 14, 15};
constexpr int kPistol = 1;
constexpr int kRifle = 2;
// A grenade on a PVP stage hits for this many times the best damage per second.
constexpr int kPvpGrenadeFactor = 3;

// The coefficient of a pre-battle item in hundredths when the player brings it to this battle,
// else 0.
float itemBonus(int readyInfoId) {
  ReadyInfo* item = ReadyInfoDao::getInstance()->getPlayerReady(readyInfoId, true);
  return item ? static_cast<float>(item->getCoefficient()) / 100.0f : 0.0f;
}

// Cut toward zero into the int range: a huge raise saturates instead of overflowing.
int toInt(double value) {
  return static_cast<int>(std::clamp(value, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

}  // namespace

bool UserRole::onPvpStage() {
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  return cross && cross->getCrossType() == CROSS_TYPE_PVP;
}

int UserRole::pvpMaxHp(int power, int maxDps) {
  // A player without weapons has no power and no damage: each divisor counts as at least 1.
  const int p = std::max(power, 1);
  const int d = std::max(maxDps, 1);
  const double fifth = static_cast<double>(p / 5);
  const float share = static_cast<float>(d) / static_cast<float>(p) * 100.0f;
  return toInt(fifth * fifth / d * static_cast<double>(share));
}

double UserRole::gunItemsMultiplier(int gunType) const {
  float c = 1.0f + itemBonus(kAnyGunItem);
  if (gunType == kPistol) {
    for (int item : kPistolItems) c += itemBonus(item);
    c += strengthenPistol_;
  } else if (gunType == kRifle) {
    for (int item : kRifleItems) c += itemBonus(item);
    c += strengthenGun_;
  }
  return c;
}

void UserRole::resetHurt() {
  BaseGunSprite* gun = getGun();
  GunInfo* info = gun ? gun->getGunInfo() : nullptr;
  if (!info)
    return;
  const BuffHelper* gunBuffs = gun->getBuffHelper();
  setAttRep(static_cast<float>(gunBuffs->getBuffValue(kFightOffBuff) + info->getFightOff()));
  const double e = gunItemsMultiplier(info->getType()) +
                   gunBuffs->getBuffValue(kAttackBuff) / 100.0 + buffValue(kGunBuff) / 100.0;
  const float hurt =
      static_cast<float>(PlayerService::getInstance()->getWeaponsHurt(info->getId()));
  setAtt(toInt(hurt * e + UserSkinService::getInstance()->getValue("addAttack")));
  setRigidity(static_cast<float>(info->getRigidity()));
  reloadEnd();
}

int UserRole::getAtt(AttackNature::WeaponType type) {
  if (type == AttackNature::WEAPON_GRENADE) {
    if (onPvpStage())
      return kPvpGrenadeFactor * PlayerService::getInstance()->getMaxDps();
    return toInt(UserSkinService::getInstance()->getMaxGrenadeDamage() *
                 (1.0 + buffValue(kGrenadeBuff) / 100.0));
  }
  if (type == AttackNature::WEAPON_KNIFE)
    return toInt(knifeAtt_ *
                 (1.0 + buffValue(kKnifeBuff) / 100.0 + buffValue(kAttackBuff) / 100.0));
  return RoleBaseSprite::getAtt(type);
}
