// The rules over the player's weapons: the save table "PlayerWeapons" (one row per weapon of
// the game, owned or not; id = the weapon's goods id, guns below 200, knives from 200; "wType"
// 1 and 2 guns, 3 knives; "status" 0 not owned, 1 owned, 2 locked after a try-out day, 3 on
// try-out today) and the weekday try-out table "TryonWeapon".
//
// Here: the lookups and the ordered lists of the weapon screens, the tests behind their buy
// buttons and red dots (WeaponRules), granting a weapon with its automatic equipping, levels,
// bullets, the price and power coefficients and the try-out (WeaponTryout). Purchases are
// tested here and paid by the callers.
//
// Equipment slots are the player's (`PlayerEquipment`): 0 the knife, 1 and 2 the guns.
//
// State: the red-dot table (weapon configuration id -> flag, true for every gun and knife at
// creation) and the two buy-tip flags. Singleton made on first use, never released. GL thread
// only.
#pragma once

#include <unordered_map>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class GunInfo;
class GunSkillInfo;
class PlayerWeapons;

class WeaponsDao : public BaseDao {
 public:
  // Levels above this one read the coefficient of level 0.
  static constexpr int kLastCoefficientLevel = 4;
  static constexpr int kMaxLevel = 5;
  static constexpr int kKnifeType = 3;

  [[nodiscard]] static WeaponsDao* getInstance();

  // Lookups -------------------------------------------------------------------------------
  // The weapon's row, through the record cache; a record with id -1 when the weapon has no
  // row, null when the save cannot be read (logged).
  [[nodiscard]] PlayerWeapons* findPlayerWeaponsById(int id);
  // The row whose gun configuration has that id, or null.
  [[nodiscard]] PlayerWeapons* findSaveGunInfoByType(int gunInfoId);
  ModelArray findPlayerWeaponsByType(int wType);
  ModelArray findAllWeapon();
  // The number of owned guns.
  int userHaveGunNum();
  // The gun configuration (cached): a record with id -1 when missing.
  [[nodiscard]] GunInfo* findGunInfoById(int id);
  ModelArray findGunInfoByType(int type);
  // Every gun configuration by class ("mark") ascending.
  ModelArray findGunInfoByType();
  ModelArray findAllGunConfig();
  ModelArray findAllKnifeConfig();
  ModelArray findAMeleeList() { return findAllKnifeConfig(); }
  // The position of a gun configuration id in the class-ordered list: 0 (getGunId) or -1
  // (getWeaponIndex) when absent.
  int getGunId(int id);
  int getWeaponIndex(int id);
  // How many weapons of the kind (3 knives, another type that gun type) have an id up to this
  // one.
  int getWeaponsOrder(int type, int id);
  // The skills placed on a gun, by position.
  ModelArray getWeaponOwnSkillById(int gunId);
  [[nodiscard]] GunSkillInfo* getWeaponSkillById(int id);
  int getLevel(int id);
  int getStrengLevel(int id);
  // The guns (types 1 and 2) or the knives, in display order when `sorted` (WeaponOrder),
  // else as the table answers.
  ModelArray findAllPlayerGun(bool sorted);
  ModelArray findAllPlayerKnife(bool sorted);

  // Tests: a row, or null for "some weapon of the list passes" ---------------------------
  [[nodiscard]] bool isGunCanBuy(PlayerWeapons* row);
  [[nodiscard]] bool isKnifeCanBuy(PlayerWeapons* row);
  [[nodiscard]] bool isGunCanExchange(PlayerWeapons* row);
  [[nodiscard]] bool isKnifeCanExchange(PlayerWeapons* row);
  [[nodiscard]] bool isGunCanLevelUp(PlayerWeapons* row);
  [[nodiscard]] bool isKnifeCanLevelUp(PlayerWeapons* row);
  [[nodiscard]] bool isGunCanStrengthen(PlayerWeapons* row);
  [[nodiscard]] bool isKnifeCanStrengthen(PlayerWeapons* row);
  // Whether every gun and knife is owned at level 5.
  [[nodiscard]] bool isAllWeaponLevelUpOver();

  // Red dots -----------------------------------------------------------------------------
  // Changes only an id already in the table.
  void setShowTipsExceptBuy(int weaponId, bool flag);
  [[nodiscard]] bool isShowTipsExceptBuy(PlayerWeapons* row);
  // Whether some owned gun (knife) has its flag and can be levelled up or strengthened.
  [[nodiscard]] bool isShowGunTipsExceptBuy();
  [[nodiscard]] bool isShowKnifeTipsExceptBuy();
  [[nodiscard]] bool getIsBuyGunTipsShow() const { return isBuyGunTipsShow_; }
  void setIsBuyGunTipsShow(bool show) { isBuyGunTipsShow_ = show; }
  [[nodiscard]] bool getIsBuyKnifeTipsShow() const { return isBuyKnifeTipsShow_; }
  void setIsBuyKnifeTipsShow(bool show) { isBuyKnifeTipsShow_ = show; }

  // Changes ------------------------------------------------------------------------------
  // Makes the weapon owned at the level and writes the row at once; a row with id -1 is made
  // the weapon's from its configuration. With `equip` the weapon goes into its slot
  // (autoEquip), else "weapon_update" is posted. False, with nothing written, for a weapon
  // without configuration or when the write fails.
  [[nodiscard]] bool addWeapon(PlayerWeapons* row, int weaponId, int level, bool equip);
  // A gun into the weaker gun slot (findMinPowerGun), a knife into slot 0; posts
  // "weapon_update" with the slot's old id, then with the new one.
  void autoEquip(PlayerWeapons* row);
  // 2 when gun slot 2 is empty; else the slot whose gun has the lower damage per second (2 on
  // a tie).
  int findMinPowerGun();
  // Raises an owned weapon's level by n, at most to 5, written at once.
  void addLevel(int id, int n);
  // Adds n bullets to the gun's reserve (within its cap) and writes it at once.
  void addBullet(int id, int n);
  // Refills the owned guns of both gun slots (not the starting pistol 10) and, in a battle,
  // the role's guns; the free-refill flag of the battle ends (`BattleWeapons`).
  void addBulletMax(bool unused);
  [[nodiscard]] bool saveOrUpdate(PlayerWeapons* row, bool now);
  // Every weapon owned at level 0 (a developer switch).
  void opeanAllWeapons();

  // Coefficients -------------------------------------------------------------------------
  // `DictionaryDao::getModulus` of the weapon power at the level (level 0 above 4).
  float getWeaponsCoefficient(int level);
  // The level-up price addend of the level (WeaponRules::priceCoefficient).
  float getWeaponsPriceCoefficient(int level);

  // Weekday try-out (WeaponTryout) -------------------------------------------------------
  void serTryOnWeapon(int id, int status, int level);
  void addTryonWeapon(int id);
  void removeTryonWeapon(int id, int status);
  void checkTryoneItem();
  void removeTryonWeaponID();
  // When the user interface service holds chapter B and stage 5 for this check (`NewWeaponsHold`):
  // runs the try-out rules (or ends every try-out when the try-out switch 3006 is off); then, when
  // stage B-5 has been won, answers the not-owned guns and knives unlocked by chapter B (and
  // forgets the held chapter and stage). Otherwise an empty list.
  ModelArray isOpenWeapon();

 private:
  WeaponsDao();

  [[nodiscard]] bool anyPasses(const ModelArray& rows, bool (WeaponsDao::*test)(PlayerWeapons*));
  [[nodiscard]] bool showsTipsExceptBuy(const ModelArray& rows, bool knife);
  // Fills a row read as missing (id -1) from the weapon's configuration; false without one.
  [[nodiscard]] static bool adoptConfiguration(PlayerWeapons* row, int weaponId);

  std::unordered_map<int, bool> showTips_;
  bool isBuyGunTipsShow_ = true;
  bool isBuyKnifeTipsShow_ = true;
};
