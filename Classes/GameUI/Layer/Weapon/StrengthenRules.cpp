/*
 * Works out the numbers of a strengthen attempt: vipBonus and chance give the odds, roll draws
 * against them, and refund sizes what a failure returns.
 */
#include "GameUI/Layer/Weapon/StrengthenRules.h"

#include <algorithm>

#include "Dao/VipDao.h"
#include "Util/UtilMath.h"

namespace {

constexpr int kChanceAttribute = 2;
constexpr double kPerCent = 100.0;

}  // namespace

int StrengthenRules::chance(int stepChance, int vipLevel, int vipBonus) {
  const int bonus = vipLevel > 0 ? vipBonus : 0;
  return std::clamp(stepChance + bonus, 0, kMaxChance);
}

int StrengthenRules::vipBonus() {
  VipDao* vip = VipDao::getInstance();
  return vip->findMyVipLevel() > 0 ? vip->findAttributeById(kChanceAttribute) : 0;
}

bool StrengthenRules::roll(int chance) {
  return UtilMath::getRandNumber(kMaxChance, 0) < chance;
}

int StrengthenRules::refund(int minPer, int maxPer, int number) {
  const int high = static_cast<int>(maxPer / kPerCent * number);
  // Per cents of 25 and 50 over 10 stones give 2 (cut from 2.5) and 5, so the draw below returns
  // 2, 3 or 4.
  const int low = static_cast<int>(minPer / kPerCent * number);
  // An empty or reversed range gives its low end; a draw over it is never taken.
  const int stones = high <= low ? low : UtilMath::getRandNumber(high, low);
  return std::max(stones, 0);
}
