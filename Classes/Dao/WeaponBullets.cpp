/*
 * Adds to a gun's reserve in 64-bit arithmetic, so a large addition cannot overflow, and takes the
 * cap anew at each call because it depends on the held gun's buffs.
 */
#include "Dao/WeaponBullets.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "Dao/BattleWeapons.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"

namespace {

constexpr long long kMaxBullets = INT_MAX;

// The reserve's cap: of the configuration, or with the buffs of the gun the role holds.
long long capOf(const GunInfo& gun) {
  const long long clip = gun.getClip();
  const std::optional<int> clipBuff =
      BattleWeapons::buffOfHeldGun(gun.getId(), WeaponBullets::kClipBuff);
  if (!clipBuff)
    return clip * gun.getClipCount();
  const int reserveBuff =
      BattleWeapons::buffOfHeldGun(gun.getId(), WeaponBullets::kReserveBuff).value_or(0);
  return (clip + *clipBuff) * gun.getClipCount() + reserveBuff;
}

}  // namespace

void WeaponBullets::addBulletNumber(PlayerWeapons& row, int n) {
  const long long cap = capOf(*row.getGunInfo());
  const long long bullets = static_cast<long long>(row.getBulletNum()) + n;
  // The cap is clamped first, so a negative one gives the range 0 to 0 and not a reversed one.
  // With cap 90, 80 bullets and n = 30 store 90.
  row.setBulletNum(static_cast<int>(std::clamp(bullets, 0LL, std::clamp(cap, 0LL, kMaxBullets))));
}
