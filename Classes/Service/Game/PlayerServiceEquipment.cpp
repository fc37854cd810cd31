// The player service's equipment slots, the one-touch equipping, the power and the weapon
// lookups behind the purchase buttons.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/RankDao.h"
#include "Dao/VipDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/DataBase/Finders/RankFinder.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

constexpr int kKnifeType = 3;
// Weapon ids above this one are reserved to the VIP level given by their last three digits.
constexpr int kLastOpenWeaponId = 1000;
constexpr int kVipWeaponStep = 1000;
constexpr size_t kMessageBuffer = 256;

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

std::string slotKey(int slot) {
  if (slot == PlayerService::kWingmanSlot)
    return "Equipment_Wingman_ID";
  if (slot == PlayerService::kSkinSlot)
    return "usingUserSkinId";
  return "weaponIdKey" + std::to_string(slot + 1);
}

struct Pick {
  int id;
  int dps;
};

// The two strongest guns in the order met: a later gun displaces one only with a strictly
// greater damage per second, so equal guns keep the earlier one in front.
struct GunPicks {
  std::optional<Pick> best;
  std::optional<Pick> second;

  void consider(const Pick& gun) {
    if (!best || gun.dps > best->dps) {
      second = best;
      best = gun;
    } else if (!second || gun.dps > second->dps) {
      second = gun;
    }
  }
};

// The owned gun and knife candidates of the weapon rows, in row order.
void pickWeapons(GunPicks& guns, std::optional<Pick>& knife) {
  for (ModelBase* model : WeaponsDao::getInstance()->findAllWeapon()) {
    auto* row = static_cast<PlayerWeapons*>(model);
    if (row->getStatus() == 0)
      continue;
    const int dps = row->getWeaponsDps();
    if (dps == 0)
      continue;
    if (row->getWType() == kKnifeType) {
      if (!knife || dps > knife->dps)
        knife = Pick{row->getWeaponInfo()->getId(), dps};
    } else {
      guns.consider(Pick{row->getGunInfo()->getId(), dps});
    }
  }
}

// The owned wingman of the highest quality step, the higher level between equal steps, the
// first met between equal ones; null when none is owned.
[[nodiscard]] Wingman* pickWingman() {
  Wingman* kept = nullptr;
  auto grade = [](const Wingman* wingman) { return wingman->getWingmanInfo()->getId() % 10; };
  for (ModelBase* model : WingmanDao::getInstance()->findAll()) {
    auto* wingman = static_cast<Wingman*>(model);
    if (!kept || grade(wingman) > grade(kept) ||
        (grade(wingman) == grade(kept) && wingman->getLevel() > kept->getLevel())) {
      kept = wingman;
    }
  }
  return kept;
}

}  // namespace

int PlayerService::getEquipmentWeaponId(int slot) {
  return dictionary()->findIntValue(slotKey(slot));
}

void PlayerService::setEquipmentWeaponId(int slot, int id) {
  if (slot == kWingmanSlot) {
    setEquipmentWingmanid(id);
    return;
  }
  if (!dictionary()->setValue(id, slotKey(slot), true))
    LOG_ERROR("equipment slot %d: weapon %d is not saved", slot, id);
}

int PlayerService::getEquipmentWingmanId() {
  return getEquipmentWeaponId(kWingmanSlot);
}

void PlayerService::setEquipmentWingmanid(int id) {
  const int previous = getEquipmentWingmanId();
  if (!dictionary()->setValue(id, slotKey(kWingmanSlot), true))
    LOG_ERROR("the equipped wingman %d is not saved", id);
  IdNotification::post("wingman_update", previous);
  IdNotification::post("wingman_update", id);
}

bool PlayerService::isExistEquipmentWeapon(int slot, int id) {
  if (slot != -1)
    return getEquipmentWeaponId(slot) == id;
  for (int weaponSlot = kKnifeSlot; weaponSlot <= kSecondGunSlot; ++weaponSlot) {
    if (getEquipmentWeaponId(weaponSlot) == id)
      return true;
  }
  return false;
}

int PlayerService::getEquipmentWeaponNum() {
  return (getEquipmentWeaponId(kFirstGunSlot) != 0 ? 1 : 0) +
         (getEquipmentWeaponId(kSecondGunSlot) != 0 ? 1 : 0);
}

int PlayerService::getCurrnetWeapon() {
  return dictionary()->findIntValue("currentweaponkey");
}

void PlayerService::setCurrnetWeapon(int id) {
  // A key that is not written is logged by storeNow; the save keeps the weapon it held.
  static_cast<void>(storeNow("currentweaponkey", id));
}

void PlayerService::checkCurrnetWeapon() {
  const int current = getCurrnetWeapon();
  const int first = getEquipmentWeaponId(kFirstGunSlot);
  const int second = getEquipmentWeaponId(kSecondGunSlot);
  if (current != 0 && (current == first || current == second))
    return;
  if (first != 0)
    setCurrnetWeapon(first);
  else if (second != 0)
    setCurrnetWeapon(second);
}

void PlayerService::autoEquipAll() {
  GunPicks guns;
  std::optional<Pick> knife;
  pickWeapons(guns, knife);
  if (knife)
    setEquipmentWeaponId(kKnifeSlot, knife->id);
  if (guns.best)
    setEquipmentWeaponId(kFirstGunSlot, guns.best->id);
  if (guns.second)
    setEquipmentWeaponId(kSecondGunSlot, guns.second->id);
  if (Wingman* wingman = pickWingman())
    setEquipmentWingmanid(wingman->getWingmanInfo()->getId());
}

int PlayerService::getEquipmentslot() {
  return dictionary()->findIntValue("equipmentslot");
}

void PlayerService::setEquipmentslot() {
  // A count that is not written is logged by storeNow; the save keeps the count it held.
  static_cast<void>(
      storeNow("equipmentslot", std::min(getEquipmentslot() + 1, kMaxEquipmentSlots)));
}

int PlayerService::weaponDps(int weaponId) {
  if (weaponId == 0)
    return 0;
  PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  return weapon ? weapon->getWeaponsDps() : 0;
}

int PlayerService::getMaxDps() {
  int best = 0;
  for (int slot = kKnifeSlot; slot <= kSecondGunSlot; ++slot)
    best = std::max(best, weaponDps(getEquipmentWeaponId(slot)));
  return best;
}

int PlayerService::getPower(bool save) {
  const long long hpTerm =
      engine::clampToInt(static_cast<double>(UserSkinService::getInstance()->getMaxHp()) * 1.5);
  int power = 0;
  for (int slot = kKnifeSlot; slot <= kSecondGunSlot; ++slot) {
    // In 64 bits: a product past the 32-bit range must not wrap into a negative root, and a
    // power past it is held at the largest int.
    const long long product = weaponDps(getEquipmentWeaponId(slot)) * hpTerm;
    if (product <= 0)
      continue;
    power = std::max(power, engine::clampToInt(std::sqrt(static_cast<double>(product)) * 5.0));
  }
  if (save)
    saveScore(power);
  return power;
}

void PlayerService::saveScore(int power) {
  Rank* mine = RankFinder::byId(RankDao::kPlayerRowId, Cache::kSkip).record();
  if (!mine || mine->getScore() >= power)
    return;
  mine->setScore(power);
  if (!DataBaseService::getInstance()->saveOrUpdate(mine, true, true))
    LOG_ERROR("the leaderboard score %d is not saved", power);
}

int PlayerService::getWeaponsHurt(int weaponId) {
  if (PlayerWeapons* row = PlayerWeaponsFinder::byId(weaponId).record())
    return engine::clampToInt(static_cast<double>(row->getWeaponsHurt(true, 0, 0)));
  // A gun the save has no row of hurts with its configured power; none when that cannot be
  // read either.
  const GunInfo* gun = GunInfoFinder::byId(weaponId).recordOrBlank();
  return gun ? gun->getPower() : 0;
}

bool PlayerService::isBuyWeaponAction(int weaponId) {
  if (weaponId <= kLastOpenWeaponId)
    return true;
  const int level = weaponId % kVipWeaponStep;
  if (VipDao::getInstance()->findMyVipLevel() >= level)
    return true;
  MessagePresenter::show(ConfigFormat::format(dictionary()->findInfoStringValue("VIPEXCLUSIVE2"),
                                              kMessageBuffer, level));
  return false;
}

float PlayerService::getWingmanUpdateCoefficient(int wingmanId) {
  const int step = WingmanDao::findLevelWingman(wingmanId);
  return static_cast<float>(
      dictionary()->findInfoIntValue("wingmanPriceModulus" + std::to_string(step)) / 100.0);
}
