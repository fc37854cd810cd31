/*
 * Reads and changes the player's weapon rows and answers the questions of the weapon screens. The
 * tests load rows here and leave the decision to WeaponRules, the display order to WeaponOrder and
 * the weekday knives to WeaponTryout. Changes set the row in memory first and then write it; a
 * grant goes on to slots, notifications and achievements only after its write succeeded. The
 * red-dot flags live in a map in memory, filled once when the instance is made.
 */
#include "Dao/WeaponsDao.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Dao/BattleWeapons.h"
#include "Dao/DictionaryDao.h"
#include "Dao/NewWeaponsHold.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerEquipment.h"
#include "Dao/SwitchsDao.h"
#include "Dao/WeaponBullets.h"
#include "Dao/WeaponOrder.h"
#include "Dao/WeaponRules.h"
#include "Dao/WeaponTerms.h"
#include "Dao/WeaponTryout.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/GunSkillInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/DataBase/Finders/GunSkillInfoFinder.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/DataBase/Finders/WeaponInfoFinder.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"

namespace {

// adoptConfiguration tells guns from knives by the id alone: below 200 is looked up as a gun, 200
// and above as a knife.
constexpr int kFirstKnifeId = 200;
constexpr int kStartingPistol = 10;
constexpr int kKnifeAchievement = 6;
constexpr int kGunAchievement = 7;
constexpr int kTryoutSwitch = 3006;
// An amount to add, not a target: addBulletNumber cuts the result at the gun's cap.
constexpr int kRefill = 999;

using Kind = WeaponRules::Kind;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// Binds each value as a 64-bit integer parameter, so callers keep the SQL text constant and pass
// the values in the order of its question marks.
ModelArray rowsOf(const char* sql, std::initializer_list<int> values) {
  std::vector<SqlValue> bound;
  for (int value : values) bound.emplace_back(std::int64_t{value});
  return database()->findByPropetries(PlayerWeapons::CLAZZ, sql, bound, false);
}

[[nodiscard]] bool isGunRow(const PlayerWeapons& row) {
  return WeaponRules::isOfKind(row, Kind::kGun);
}

}  // namespace

WeaponsDao* WeaponsDao::getInstance() {
  static WeaponsDao* instance = new WeaponsDao();
  return instance;
}

// Gives each configured weapon a flag that starts true. Guns and knives share one map, which needs
// their ids to be distinct.
WeaponsDao::WeaponsDao() {
  for (ModelBase* gun : findAllGunConfig())
    showTips_[gun->getPropertyValue<IntEnc>(GunInfo::kId)] = true;
  for (ModelBase* knife : findAllKnifeConfig())
    showTips_[knife->getPropertyValue<IntEnc>(WeaponInfo::kId)] = true;
}

// Lookups ----------------------------------------------------------------------------------

PlayerWeapons* WeaponsDao::findPlayerWeaponsById(int id) {
  const Lookup<PlayerWeapons> row = PlayerWeaponsFinder::byId(id);
  // A failed read is only logged and the caller still gets the lookup's answer. Code that must
  // tell a missing row from a stored one asks the finder and tests record() for null, as addBullet
  // does.
  if (row.failed())
    LOG_WARNING("the weapon row %d cannot be read", id);
  return row.recordOrBlank();
}

PlayerWeapons* WeaponsDao::findSaveGunInfoByType(int gunInfoId) {
  const ModelArray rows = rowsOf("SELECT * FROM PlayerWeapons WHERE gunInfo_id = ?", {gunInfoId});
  return rows.empty() ? nullptr : static_cast<PlayerWeapons*>(rows.at(0));
}

ModelArray WeaponsDao::findPlayerWeaponsByType(int wType) {
  return rowsOf("SELECT * FROM PlayerWeapons WHERE wType = ?", {wType});
}

ModelArray WeaponsDao::findAllWeapon() {
  return rowsOf("SELECT * FROM PlayerWeapons", {});
}

int WeaponsDao::userHaveGunNum() {
  // Counts status 1 only, so it is narrower than WeaponRules::isOwned, which also accepts locked
  // and try-out rows.
  return database()->findByAggregate(
      "SELECT count(*) FROM PlayerWeapons WHERE (wType = 1 OR wType = 2) AND status = 1", {}, false,
      false);
}

GunInfo* WeaponsDao::findGunInfoById(int id) {
  return GunInfoFinder::byId(id).recordOrBlank();
}

ModelArray WeaponsDao::findGunInfoByType(int type) {
  return database()->findByPropetries(GunInfo::CLAZZ, "SELECT * FROM GunInfo WHERE type = ?",
                                      {std::int64_t{type}}, true);
}

ModelArray WeaponsDao::findGunInfoByType() {
  return database()->findByPropetries(GunInfo::CLAZZ, "SELECT * FROM GunInfo ORDER BY mark ASC",
                                      true);
}

ModelArray WeaponsDao::findAllGunConfig() {
  return database()->findAll(GunInfo::CLAZZ);
}

ModelArray WeaponsDao::findAllKnifeConfig() {
  return database()->findAll(WeaponInfo::CLAZZ);
}

// The index is the zero-based place in the list sorted by mark, so it shifts when guns are added
// to the configuration. An unknown id gives -1.
int WeaponsDao::getWeaponIndex(int id) {
  const ModelArray guns = findGunInfoByType();
  for (std::ptrdiff_t i = 0; i < guns.size(); ++i) {
    if (guns.at(i)->getPropertyValue<IntEnc>(GunInfo::kId) == id)
      return static_cast<int>(i);
  }
  return -1;
}

int WeaponsDao::getGunId(int id) {
  // Turns the -1 of an unknown id into 0, which a caller cannot tell from the first gun.
  return std::max(0, getWeaponIndex(id));
}

int WeaponsDao::getWeaponsOrder(int type, int id) {
  // The rank is the count of ids up to this one, so it starts at 1. With knives 201, 205 and 210,
  // id 205 gives 2; an id below them all gives 0. Guns are ranked within their own type.
  if (type == kKnifeType) {
    return static_cast<int>(database()
                                ->findByPropetries(WeaponInfo::CLAZZ,
                                                   "SELECT * FROM WeaponInfo WHERE id <= ? "
                                                   "ORDER BY id",
                                                   {std::int64_t{id}}, true)
                                .size());
  }
  return static_cast<int>(
      database()
          ->findByPropetries(GunInfo::CLAZZ,
                             "SELECT * FROM GunInfo WHERE type = ? AND id <= ? ORDER BY id",
                             {std::int64_t{type}, std::int64_t{id}}, true)
          .size());
}

ModelArray WeaponsDao::getWeaponOwnSkillById(int gunId) {
  // Skills at position -1 are left out, and the rest come in the order of their positions.
  return database()->findByPropetries(
      GunHaveSkillInfo::CLAZZ,
      "SELECT * FROM GunHaveSkillInfo WHERE gunId = ? AND position != -1 ORDER BY position ASC",
      {std::int64_t{gunId}}, true);
}

GunSkillInfo* WeaponsDao::getWeaponSkillById(int id) {
  return GunSkillInfoFinder::byId(id).recordOrBlank();
}

int WeaponsDao::getLevel(int id) {
  PlayerWeapons* row = findPlayerWeaponsById(id);
  return row ? static_cast<int>(row->getLevel()) : 0;
}

int WeaponsDao::getStrengLevel(int id) {
  PlayerWeapons* row = findPlayerWeaponsById(id);
  return row ? static_cast<int>(row->getSSLevel()) : 0;
}

ModelArray WeaponsDao::findAllPlayerGun(bool sorted) {
  const ModelArray rows = rowsOf("SELECT * FROM PlayerWeapons WHERE wType = 1 OR wType = 2", {});
  // The furthest chapter is looked up only for a sorted list; tests that just need the rows pass
  // false and skip that work.
  return sorted ? WeaponOrder::sorted(rows, false, PlayCrossDao::getInstance()->findMaxBcrossID())
                : rows;
}

ModelArray WeaponsDao::findAllPlayerKnife(bool sorted) {
  const ModelArray rows = rowsOf("SELECT * FROM PlayerWeapons WHERE wType = ?", {kKnifeType});
  return sorted ? WeaponOrder::sorted(rows, true, PlayCrossDao::getInstance()->findMaxBcrossID())
                : rows;
}

// Tests ------------------------------------------------------------------------------------

bool WeaponsDao::anyPasses(const ModelArray& rows, bool (WeaponsDao::*test)(PlayerWeapons*)) {
  // Stops at the first row that passes, so an empty list gives false.
  for (ModelBase* row : rows) {
    if ((this->*test)(static_cast<PlayerWeapons*>(row)))
      return true;
  }
  return false;
}

bool WeaponsDao::isGunCanBuy(PlayerWeapons* row) {
  // A null row asks the question of all guns: anyPasses calls this same method again with each
  // row, which then takes the first branch. The seven tests below work the same way with their own
  // rule and list.
  return row ? WeaponRules::canBuy(*row, Kind::kGun)
             : anyPasses(findAllPlayerGun(false), &WeaponsDao::isGunCanBuy);
}

bool WeaponsDao::isKnifeCanBuy(PlayerWeapons* row) {
  return row ? WeaponRules::canBuy(*row, Kind::kKnife)
             : anyPasses(findAllPlayerKnife(false), &WeaponsDao::isKnifeCanBuy);
}

bool WeaponsDao::isGunCanExchange(PlayerWeapons* row) {
  return row ? WeaponRules::canExchange(*row, Kind::kGun)
             : anyPasses(findAllPlayerGun(false), &WeaponsDao::isGunCanExchange);
}

bool WeaponsDao::isKnifeCanExchange(PlayerWeapons* row) {
  return row ? WeaponRules::canExchange(*row, Kind::kKnife)
             : anyPasses(findAllPlayerKnife(false), &WeaponsDao::isKnifeCanExchange);
}

bool WeaponsDao::isGunCanLevelUp(PlayerWeapons* row) {
  return row ? WeaponRules::canLevelUp(*row, Kind::kGun)
             : anyPasses(findAllPlayerGun(false), &WeaponsDao::isGunCanLevelUp);
}

bool WeaponsDao::isKnifeCanLevelUp(PlayerWeapons* row) {
  return row ? WeaponRules::canLevelUp(*row, Kind::kKnife)
             : anyPasses(findAllPlayerKnife(false), &WeaponsDao::isKnifeCanLevelUp);
}

bool WeaponsDao::isGunCanStrengthen(PlayerWeapons* row) {
  return row ? WeaponRules::canStrengthen(*row, Kind::kGun)
             : anyPasses(findAllPlayerGun(false), &WeaponsDao::isGunCanStrengthen);
}

bool WeaponsDao::isKnifeCanStrengthen(PlayerWeapons* row) {
  return row ? WeaponRules::canStrengthen(*row, Kind::kKnife)
             : anyPasses(findAllPlayerKnife(false), &WeaponsDao::isKnifeCanStrengthen);
}

bool WeaponsDao::isAllWeaponLevelUpOver() {
  // Counted in SQL: the rows' configuration records are not needed for the answer. A column
  // left empty reads as 0, as the row's getters read it.
  return database()->findByAggregate(
             "SELECT count(*) FROM PlayerWeapons WHERE wType IN (1, 2, ?) AND "
             "(IFNULL(status, 0) = 0 OR IFNULL(level, 0) != ?)",
             {std::int64_t{kKnifeType}, std::int64_t{kMaxLevel}}, false, false) == 0;
}

// Red dots ---------------------------------------------------------------------------------

void WeaponsDao::setShowTipsExceptBuy(int weaponId, bool flag) {
  // An id outside the configuration is ignored and not added. The flag is not saved, so a new
  // start shows the dots again.
  auto found = showTips_.find(weaponId);
  if (found != showTips_.end())
    found->second = flag;
}

bool WeaponsDao::isShowTipsExceptBuy(PlayerWeapons* row) {
  if (!row)
    return false;
  // The map is keyed by configuration ids, so the id is taken from the row's configuration record
  // and not from the row itself.
  const int configId =
      row->getWType() == kKnifeType ? row->getWeaponInfo()->getId() : row->getGunInfo()->getId();
  const auto found = showTips_.find(configId);
  return found != showTips_.end() && found->second;
}

bool WeaponsDao::showsTipsExceptBuy(const ModelArray& rows, bool knife) {
  const Kind kind = knife ? Kind::kKnife : Kind::kGun;
  for (ModelBase* record : rows) {
    auto* row = static_cast<PlayerWeapons*>(record);
    // Weapons not owned, or whose dot was switched off, are dropped before the costlier checks of
    // goods and currencies.
    if (!WeaponRules::isOwned(*row) || !isShowTipsExceptBuy(row))
      continue;
    // One weapon that can be improved is enough to light the dot for the whole list.
    if (WeaponRules::canLevelUp(*row, kind) || WeaponRules::canStrengthen(*row, kind))
      return true;
  }
  return false;
}

bool WeaponsDao::isShowGunTipsExceptBuy() {
  return showsTipsExceptBuy(findAllPlayerGun(false), false);
}

bool WeaponsDao::isShowKnifeTipsExceptBuy() {
  return showsTipsExceptBuy(findAllPlayerKnife(false), true);
}

// Changes ----------------------------------------------------------------------------------

bool WeaponsDao::adoptConfiguration(PlayerWeapons* row, int weaponId) {
  // The configuration is looked up before anything is written to the row, so an unknown weapon id
  // leaves the row as it was.
  if (weaponId >= kFirstKnifeId) {
    WeaponInfo* knife = WeaponInfoFinder::byId(weaponId).record();
    if (!knife)
      return false;
    // The values are copied into the row's own record, so the row does not point at the one the
    // finder returned.
    row->getWeaponInfo()->copyWiteOther(knife);
    row->setWType(knife->getType());
  } else {
    GunInfo* gun = GunInfoFinder::byId(weaponId).record();
    if (!gun)
      return false;
    row->getGunInfo()->copyWiteOther(gun);
    row->setWType(gun->getType());
  }
  // Set last, because an id other than -1 tells addWeapon that the row already has its
  // configuration.
  row->setId(weaponId);
  return true;
}

// Grants a weapon: fills a new row, marks it owned at the given level, saves it, then equips or
// announces it. False means it was not granted, and then nothing is equipped, posted or checked
// for achievements.
bool WeaponsDao::addWeapon(PlayerWeapons* row, int weaponId, int level, bool equip) {
  if (!row)
    return false;
  // The id -1 marks a row that has no weapon yet. Any other row skips the copying and keeps its
  // own id, even if weaponId differs.
  if (row->getId() == -1 && !adoptConfiguration(row, weaponId)) {
    LOG_WARNING("weapon %d has no configuration: not granted", weaponId);
    return false;
  }
  // Kept so that a failed write can be undone in memory.
  const int levelBefore = row->getLevel();
  const int statusBefore = row->getStatus();
  row->setLevel(level);
  row->setStatus(1);
  if (!saveOrUpdate(row, true)) {
    // The row may be the cached one, which the screens read and the next write stores.
    row->setLevel(levelBefore);
    row->setStatus(statusBefore);
    LOG_ERROR("weapon %d is not saved: not granted", weaponId);
    return false;
  }
  // autoEquip posts the update for the new weapon itself, so posting here as well would notify the
  // screens twice.
  if (equip) {
    autoEquip(row);
  } else {
    IdNotification::post("weapon_update", weaponId);
  }
  // Reached only after the save, so a grant that failed cannot advance an achievement.
  const int achievement = row->getWType() == kKnifeType ? kKnifeAchievement : kGunAchievement;
  PlayerAchievementDao::getInstance()->checkAchievement(achievement, true);
  return true;
}

// Returns a slot, not a weapon id: the slot a new gun should take.
int WeaponsDao::findMinPowerGun() {
  PlayerEquipment& slots = PlayerEquipment::current();
  const int second = slots.getEquipmentWeaponId(PlayerEquipment::kSecondGunSlot);
  // An empty second slot is filled before any gun is replaced, whatever the first slot holds.
  if (second == 0)
    return PlayerEquipment::kSecondGunSlot;
  const int first = slots.getEquipmentWeaponId(PlayerEquipment::kFirstGunSlot);
  // An empty slot or a missing row counts as 0, so it loses to any gun with a positive value.
  auto dps = [this](int id) {
    PlayerWeapons* row = id == 0 ? nullptr : PlayerWeaponsFinder::byId(id).record();
    return row ? row->getWeaponsDps() : 0;
  };
  // The weaker gun gives way, and a tie goes to the second slot. Values of 120 and 90 choose the
  // second slot, 80 and 90 the first.
  return dps(first) < dps(second) ? PlayerEquipment::kFirstGunSlot
                                  : PlayerEquipment::kSecondGunSlot;
}

void WeaponsDao::autoEquip(PlayerWeapons* row) {
  if (!row)
    return;
  PlayerEquipment& slots = PlayerEquipment::current();
  int previous = 0;
  if (isGunRow(*row) || row->getWType() == kKnifeType) {
    // Knives have a single slot, so only guns need the comparison.
    const int slot =
        row->getWType() == kKnifeType ? PlayerEquipment::kKnifeSlot : findMinPowerGun();
    // Read before the slot is overwritten, because the displaced weapon must be announced too. It
    // stays 0 for a row that is neither gun nor knife.
    previous = slots.getEquipmentWeaponId(slot);
    slots.setEquipmentWeaponId(slot, row->getId());
  }
  // The displaced weapon is posted first, then the new one, and both after the slot has changed,
  // so listeners read the new state.
  IdNotification::post("weapon_update", previous);
  IdNotification::post("weapon_update", row->getId());
}

void WeaponsDao::addLevel(int id, int n) {
  PlayerWeapons* row = findPlayerWeaponsById(id);
  // A weapon that is not owned gains no levels, since its level is set when it is granted.
  if (!row || !WeaponRules::isOwned(*row))
    return;
  // The sum is cut at kMaxLevel, so adding more levels than are left ends at the highest one.
  row->setLevel(std::min(kMaxLevel, static_cast<int>(row->getLevel()) + n));
  if (!saveOrUpdate(row, true))
    LOG_ERROR("weapon %d: level %d is not saved", id, static_cast<int>(row->getLevel()));
}

void WeaponsDao::addBullet(int id, int n) {
  // A missing row is left alone; bullets do not create one.
  PlayerWeapons* row = PlayerWeaponsFinder::byId(id).record();
  if (!row)
    return;
  WeaponBullets::addBulletNumber(*row, n);
  if (!saveOrUpdate(row, true))
    LOG_ERROR("weapon %d: its bullets are not saved", id);
}

void WeaponsDao::addBulletMax(bool /*unused*/) {
  PlayerEquipment& slots = PlayerEquipment::current();
  // Only the two gun slots are refilled; guns that are not equipped keep their bullets.
  for (int slot : {PlayerEquipment::kFirstGunSlot, PlayerEquipment::kSecondGunSlot}) {
    const int id = slots.getEquipmentWeaponId(slot);
    // Empty slots and gun 10 are passed over without a lookup.
    if (id == 0 || id == kStartingPistol)
      continue;
    PlayerWeapons* row = PlayerWeaponsFinder::byId(id).record();
    // Asks for status 1 exactly, so a locked or try-out row gets no refill.
    if (!row || !isGunRow(*row) || row->getStatus() != 1)
      continue;
    // With 50 bullets and a cap of 300, adding 999 stores 300.
    WeaponBullets::addBulletNumber(*row, kRefill);
    if (!saveOrUpdate(row, true))
      LOG_ERROR("weapon %d: the refill is not saved", id);
  }
  // Called after the stored rows are written, and also when neither slot could be refilled.
  BattleWeapons::refill();
}

bool WeaponsDao::saveOrUpdate(PlayerWeapons* row, bool now) {
  // The result is the only sign of a failed write, so callers that change a row must check it.
  return database()->saveOrUpdate(row, now, true);
}

// Grants each stored row at level 0 without touching the slots. A weapon already owned goes back
// to level 0 too.
void WeaponsDao::opeanAllWeapons() {
  for (ModelBase* row : findAllWeapon()) {
    auto* weapon = static_cast<PlayerWeapons*>(row);
    // A developer switch: each weapon is granted on its own, and one that is not is logged.
    static_cast<void>(addWeapon(weapon, weapon->getId(), 0, false));
  }
}

// Coefficients -----------------------------------------------------------------------------

float WeaponsDao::getWeaponsCoefficient(int level) {
  // A level past the last coefficient falls back to index 0 and not to the highest one.
  const int index = level > kLastCoefficientLevel ? 0 : level;
  return DictionaryDao::getInstance()->getModulus(DictionaryDao::kWeaponPower, index);
}

float WeaponsDao::getWeaponsPriceCoefficient(int level) {
  // Shares the sum that levelUpPrice adds, so a price shown through this agrees with the one
  // tested.
  return WeaponRules::priceCoefficient(level);
}

// Weekday try-out --------------------------------------------------------------------------

void WeaponsDao::serTryOnWeapon(int id, int status, int level) {
  WeaponTryout::serTryOnWeapon(id, status, level);
}

void WeaponsDao::addTryonWeapon(int id) {
  WeaponTryout::serTryOnWeapon(id, WeaponTryout::kTryoutStatus, WeaponTryout::kTryoutLevel);
}

void WeaponsDao::removeTryonWeapon(int id, int status) {
  // Always puts the level back to 0; the caller chooses the status the knife returns to.
  WeaponTryout::serTryOnWeapon(id, status, 0);
}

void WeaponsDao::checkTryoneItem() {
  WeaponTryout::checkTryoneItem();
}

void WeaponsDao::removeTryonWeaponID() {
  WeaponTryout::removeTryonWeaponID();
}

// Lists the weapons not owned that the held chapter has just opened. The hold is dropped only when
// the list is really built, so each earlier return leaves it for a later call.
ModelArray WeaponsDao::isOpenWeapon() {
  NewWeaponsHold& held = NewWeaponsHold::current();
  const int chapter = held.heldChapter();
  // Weapons open by whole chapters, so a hold on any stage but the last opens none.
  if (chapter == 0 || held.heldStage() != PlayCrossDao::kLastStage)
    return {};
  // Done before the rows are read below, so the list sees the statuses after today's try-out. With
  // the switch off, running try-outs are ended instead.
  if (SwitchsDao::getInstance()->findOpenList(kTryoutSwitch, false)) {
    checkTryoneItem();
  } else {
    removeTryonWeaponID();
  }
  PlayerCross* last =
      PlayCrossDao::getInstance()->findByB_M_S(chapter, PlayCrossDao::kLastStage, 1);
  // The chapter's last stage needs at least one star, otherwise it does not count as passed.
  if (!last || last->getStarCount() <= 0)
    return {};
  ModelArray opened;
  // Guns come before knives in the result, in the order the queries return them.
  for (const ModelArray& rows : {findAllPlayerGun(false), findAllPlayerKnife(false)}) {
    for (ModelBase* record : rows) {
      auto* row = static_cast<PlayerWeapons*>(record);
      const bool knife = row->getWType() == kKnifeType;
      // The condition must equal the chapter, so weapons of earlier chapters are not announced
      // again. A knife put on try-out above has a non-zero status and is left out.
      if (!WeaponRules::isOwned(*row) && WeaponTerms::of(*row, knife).openCondition == chapter)
        opened.pushBack(row);
    }
  }
  // Forgotten even if no weapon matched, so the same chapter is not searched again.
  held.forgetHeld();
  return opened;
}
