/*
 * Turns a power figure into a full set of opponent values. The power is scaled by a random
 * percentage into a strength, which selects the gun and sets its attack; the gun's lower bound
 * then limits the choice of knife. Hit points also depend on the player's current power and
 * damage. The percentage, gun and knife are drawn in that order, so moving a step changes what a
 * seeded run produces.
 */
#include "Dao/PVPOpponent.h"

#include <algorithm>
#include <cstdint>

#include "Dao/PlayerStrength.h"
#include "Dao/RandomRows.h"
#include "Model/Config/PVPGunInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Util/IntRange.h"
#include "Util/UtilMath.h"

namespace {

constexpr int kGunType = 1;
constexpr int kKnifeType = 2;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// The last row, in table order, whose range starts at or below the strength.
[[nodiscard]] PVPGunInfo* lastStartingBelow(const ModelArray& guns, int strength) {
  PVPGunInfo* found = nullptr;
  for (ModelBase* row : guns) {
    auto* gun = static_cast<PVPGunInfo*>(row);
    if (gun->getSelectMin() <= strength)
      found = gun;
  }
  return found;
}

// Takes the first and last rows as the weakest and strongest, so the table must run in ascending
// order. Strengths beyond the ends get the end rows. In a gap, say 25 between ranges 10 to 20 and
// 30 to 40, the gun of the lower range is used.
[[nodiscard]] PVPGunInfo* gunFor(int strength) {
  const ModelArray guns =
      database()->findByPropetry(PVPGunInfo::CLAZZ, PVPGunInfo::kType, kGunType);
  if (guns.empty())
    return nullptr;
  auto* first = static_cast<PVPGunInfo*>(guns.front());
  auto* last = static_cast<PVPGunInfo*>(guns.back());
  if (strength <= first->getSelectMin())
    return first;
  if (strength >= last->getSelectMax())
    return last;
  const ModelArray covering = database()->findByPropetries(
      PVPGunInfo::CLAZZ,
      "SELECT * FROM PVPGunInfo WHERE type = ? AND selectMin <= ? AND selectMax >= ? ORDER BY id",
      {std::int64_t{kGunType}, std::int64_t{strength}, std::int64_t{strength}}, false);
  if (covering.empty())
    return lastStartingBelow(guns, strength);
  return static_cast<PVPGunInfo*>(RandomRows::pickOne(covering));
}

int gunAttack(int gunId, int strength) {
  const GunInfo* gun = GunInfoFinder::byId(gunId).record();
  // A zero coefficient would be a division by zero below.
  if (!gun || gun->getZdlCoef() == 0)
    return 0;
  // Strength 1600, interval 500 and coefficient 2 give 1600 x 500 / 1000 / 2 = 400.
  return truncateToInt(static_cast<float>(strength) * static_cast<float>(gun->getAttInterval()) /
                       1000.0f / static_cast<float>(gun->getZdlCoef()));
}

int knifeFor(int gunStart) {
  const ModelArray knives = database()->findByPropetries(
      PVPGunInfo::CLAZZ, "SELECT * FROM PVPGunInfo WHERE type = ? AND selectMin <= ? ORDER BY id",
      {std::int64_t{kKnifeType}, std::int64_t{gunStart}}, false);
  auto* knife = static_cast<PVPGunInfo*>(RandomRows::pickOne(knives));
  return knife ? knife->getWeaponId() : 0;
}

int hitPoints(int power, int strength) {
  const int playerPower = PlayerStrength::power(true);
  const int playerDps = PlayerStrength::maxDps();
  if (playerPower <= 0)
    return 0;
  // The division is in whole numbers, so powers 1000 to 1004 all give 200. With strength 160,
  // player damage 50 and player power 1000 the result is 200 x 200 / 160 x 5 = 1250.
  const double base = static_cast<double>(power / 5);
  const float scale = static_cast<float>(playerDps) / static_cast<float>(playerPower) * 100.0f;
  return truncateToInt(base * base / std::max(strength, 1) * scale);
}

}  // namespace

int PVPOpponent::strengthFor(int power, int percentage) {
  // Multiplied as long long, since power times percentage can exceed an int. Power 1000 at 150
  // percent gives 1500 x 0.16 = 240.
  return truncateToInt(static_cast<double>(static_cast<long long>(power) * percentage) / 100.0 *
                       0.16);
}

PVPDataObj* PVPOpponent::forPower(int power) {
  PVPDataObj* bundle = PVPDataObj::create();
  const int strength = strengthFor(power, UtilMath::getRandNumber(180, 100));
  if (PVPGunInfo* gun = gunFor(strength)) {
    bundle->setGunId(gun->getWeaponId());
    bundle->setGunLevel(gun->getLevel());
    bundle->setGunAtt(gunAttack(gun->getWeaponId(), strength));
    bundle->setKnifeId(knifeFor(gun->getSelectMin()));
  }
  // Set outside the gun branch, so an opponent without a gun row still gets hit points and grenade
  // damage.
  bundle->setHp(hitPoints(power, strength));
  bundle->setGrenadeDamage(truncateToInt(strength * 3.0));
  return bundle;
}
