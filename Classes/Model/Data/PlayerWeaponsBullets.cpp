/*
 * Adds bullets to a weapon, holding the total between 0 and a cap that buffs adjust while the
 * user's role has that gun.
 */
#include <algorithm>
#include <climits>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"

namespace {

constexpr int kClipBuff = 37;
constexpr int kReserveBuff = 52;
constexpr long long kMaxBullets = INT_MAX;

}  // namespace

void PlayerWeapons::addBulletNumber(int n) {
  const GunInfo* gun = getGunInfo();
  long long cap = static_cast<long long>(gun->getClip()) * gun->getClipCount();
  UserRole* role = GameService::getInstance()->getUserRole();
  BaseGunSprite* held = role ? role->getGunbyId(gun->getId()) : nullptr;
  if (held) {
    const BuffHelper* buffs = held->getBuffHelper();
    // The clip buff counts once per clip, the reserve buff once in all: clip 30, 4 clips and buffs
    // 5 and 20 give 35 * 4 + 20 = 160.
    cap = (static_cast<long long>(gun->getClip()) + buffs->getBuffValue(kClipBuff)) *
              gun->getClipCount() +
          buffs->getBuffValue(kReserveBuff);
  }
  const long long bullets = static_cast<long long>(getBulletNum()) + n;
  // The cap is clamped first because std::clamp needs a low bound that is not above the high one.
  setBulletNum(static_cast<int>(std::clamp(bullets, 0LL, std::clamp(cap, 0LL, kMaxBullets))));
}
