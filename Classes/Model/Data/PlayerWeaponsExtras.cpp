/*
 * Computes a weapon's damage figures from its configuration record, its levels and the current
 * WeaponFactors. getWeaponsHurt gives the attack, and getWeaponsDps builds on it with crit, attack
 * interval and a damage factor. The last two methods apply level coefficients to a number passed
 * in.
 */
#include <cmath>

#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/WeaponFactors.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

// The formulas below keep the game's own order of single-precision steps, so that every build
// shows the same numbers.

namespace {

// Weapon ids up to this one are guns, the others knives.
constexpr int kLastGunId = 199;
constexpr float kGunIncrementFactor = 10.0f;
constexpr float kKnifeIncrementFactor = 6.0f;

// A float cut toward zero into an int, held to the int range (NaN gives 0).
int cutToInt(float value) {
  return engine::clampToInt(static_cast<double>(value));
}

}  // namespace

// The result is power + increment * coefficient ^ level. A gun with SS level 0, mark 2, power 100,
// damage modulus 50, power modulus 1.1 and level 2 has an increment of 1 * 2 * 10 * (100 / 50) =
// 40, so its attack is about 100 + 40 * 1.21 = 148.4.
float PlayerWeapons::getWeaponsHurt(bool /*unusedFlag*/, int /*unusedA*/, int /*unusedB*/) const {
  WeaponFactors& factors = WeaponFactors::current();
  const float strengthening = static_cast<float>(getSSLevel() + 1);
  float power = 0.0f;
  float increment = 0.0f;
  float coefficient = 0.0f;
  if (getId() <= kLastGunId) {
    const GunInfo* gun = getGunInfo();
    const int mark = gun->getMark();
    power = static_cast<float>(gun->getPower());
    coefficient = factors.powerModulus(mark);
    const float damageModulus = factors.damageModulus(mark);
    // Must come before the division below. Guns also leave here when no factors are registered.
    if (damageModulus == 0.0f) {
      LOG_WARNING("gun %d: the damage coefficient of mark %d is 0, so its attack is 0", getId(),
                  mark);
      return 0.0f;
    }
    increment = strengthening * static_cast<float>(mark);
    increment = increment * kGunIncrementFactor;
    increment = increment * (power / damageModulus);
  } else {
    const WeaponInfo* knife = getWeaponInfo();
    const int mark = knife->getMark();
    power = static_cast<float>(knife->getPower());
    coefficient = factors.powerModulus(mark);
    increment = strengthening * static_cast<float>(mark);
    increment = increment * kKnifeIncrementFactor;
  }
  const double growth = std::pow(static_cast<double>(coefficient), getLevel());
  return engine::clampToFloat(static_cast<double>(power) + static_cast<double>(increment) * growth);
}

int PlayerWeapons::getWeaponsDps() const {
  PlayerWeapons* stored = WeaponFactors::current().storedRow(getId());
  if (!stored)
    return 0;
  // A stored row without a positive gun id answers its plain attack, with no rate applied.
  if (stored->getGunInfo()->getId() <= 0)
    return cutToInt(getWeaponsHurt());
  const GunInfo* gun = getGunInfo();
  const float interval = static_cast<float>(gun->getAttInterval());
  if (interval == 0.0f) {
    LOG_WARNING("gun %d has no attack interval, so its damage per second is 0", getId());
    return 0;
  }
  const float crit = static_cast<float>(gun->getCrit());
  const float damageFactor = static_cast<float>(gun->getZdlCoef());
  // Crit is a percentage and the interval is in milliseconds; the 0.5 makes the later cut round to
  // nearest. Attack 100, crit 20, interval 500 and factor 1 give 240.5, cut to 240.
  const float dps =
      getWeaponsHurt() * (crit / 100.0f + 1.0f) / (interval / 1000.0f) * damageFactor + 0.5f;
  return cutToInt(dps);
}

int PlayerWeapons::getWeaponsHurtLevel(int count, int value, int step) const {
  WeaponFactors& factors = WeaponFactors::current();
  for (int i = 0; i < count; ++i) {
    // The fraction is cut on every pass, so the steps cannot be summed first: value 10, step 5 and
    // two coefficients of 0.5 give 12, then 14, not 15.
    value = cutToInt(static_cast<float>(value) +
                     static_cast<float>(step) * factors.levelCoefficient(i));
  }
  return value;
}

int PlayerWeapons::getWeaponsAddHurt(int value) const {
  // Coefficients are indexed from 0, so level 1 reads index 0.
  const float coefficient = WeaponFactors::current().levelCoefficient(getLevel() - 1);
  return cutToInt(static_cast<float>(value) * coefficient);
}
