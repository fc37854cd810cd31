// The player's character skins: the skin worn (save key "usingUserSkinId"; a save where it is 0
// or missing wears skin 1110 and stores it) with its maxima and buffs for the battle, the level and
// quality changes of a skin, prices and the checks behind the skin badges, and the trait texts of
// the skin screen.
//
// A skin id is also its goods id; its family is id / 10 and its last digit the quality step
// (0 to 4). A skin's level runs from 0 to 5. The traits of a family are the "ObjCharacterInfo"
// rows whose "showId" is the family's first id (id / 10 x 10); a trait applies to the skins
// whose id is at least its "objId", with the value int(baseValue + growValue x level).
//
// The worn skin's maxima and buffs change only through `useSkin`, which level and quality
// changes of the worn skin call again. Values that grow with the level are computed in 64 bits
// and clamped to the int range.
//
// Singleton made and initialised (wearing the saved skin) on first use, never released. GL
// thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BuffHelper;
class UserSkin;
class UserSkinGunInfo;
class UserSkinImageInfo;
class UserSkinInfo;

class UserSkinService : public engine::Ref {
 public:
  static constexpr int kDefaultSkinId = 1110;
  static constexpr int kMaxLevel = 5;
  static constexpr int kMaxQualityStep = 4;
  // The buffs a skin's traits give to its armour and its grenade damage, in per cent.
  static constexpr int kArmorBuff = 5;
  static constexpr int kGrenadeBuff = 4;

  [[nodiscard]] static UserSkinService* getInstance();

  // The worn skin's buffs.
  [[nodiscard]] BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  void setBuffHelper(BuffHelper* buffHelper);
  int getMaxArmor() const { return maxArmor_; }
  void setMaxArmor(int value) { maxArmor_ = value; }
  int getMaxHp() const { return maxHp_; }
  void setMaxHp(int value) { maxHp_ = value; }
  int getMaxGrenadeDamage() const { return maxGrenadeDamage_; }
  void setMaxGrenadeDamage(int value) { maxGrenadeDamage_ = value; }
  // Whether the skin screen's buy badge may show; true at start.
  [[nodiscard]] bool getIsBuySkinTipsShow() const { return buySkinTipsShow_; }
  void setIsBuySkinTipsShow(bool show) { buySkinTipsShow_ = show; }

  int getUsingSkinId() const { return usingSkinId_; }
  int getUsingSkinLevel() const { return usingSkinLevel_; }

  // Wears the skin: saves "usingUserSkinId" at once, takes the level of the skin's row, posts
  // "skin_update" with the previous id and then with the new one, renews the buffs from the
  // family's traits and sets the maxima (armour raised by buff 5 in per cent).
  void useSkin(int skinId);

  // Raises the skin's level by one, or to 5 with `toMax`, saved at once (the worn skin is worn
  // again). False, changing nothing, when the level is already above 4 or the row is not saved.
  [[nodiscard]] bool upLevel(UserSkin* skin, bool toMax);
  // Moves the skin to its next quality ("upQualityId") at level 0, saved at once (worn again
  // when it was worn). False, changing nothing, when there is no next quality (id below 1) or
  // the row is not saved.
  [[nodiscard]] bool upQuality(UserSkin* skin);

  // Every "UserSkin" row, in table order.
  ModelArray getAllSkin();
  // The skin's configuration row (a record with id -1 when missing; null on a read error).
  [[nodiscard]] UserSkinInfo* getSkinInfo(int skinId);
  // The "UserSkin" row of the skin (cached; a record with id -1 when missing).
  [[nodiscard]] UserSkin* getUserSkinState(const int& skinId);
  [[nodiscard]] UserSkinInfo* getUsingSkinInfo();
  // The art of the skin: the row whose id is the skin's "userSkinImageId".
  [[nodiscard]] UserSkinImageInfo* getSkinImageInfo(int skinId);
  [[nodiscard]] UserSkinImageInfo* getUsingSkinImageInfo();
  // The first look of the gun with that skin art; null when there is none.
  [[nodiscard]] UserSkinGunInfo* getSkinGunInfo(int gunId, int skinImageId);
  // The gun's look with the art of the worn skin.
  [[nodiscard]] UserSkinGunInfo* getUsingGunInfo(int gunId);

  // The skin's values at a level: hp + level x hpGrowth; armour (armor, armorGrowth) and
  // grenade damage (grenadeDamage, grenadeDamageGrowth) raised by the worn skin's buff 5 and
  // buff 4 in per cent.
  int getSkinHp(int level, int skinId);
  int getArmor(int skinId, int level);
  int getGrenadeDamage(int skinId, int level);

  // The gold price of the skin's next level: with level L, quality Q, base price P and the
  // configuration integer m = "SkinPriceModulus<L + 1>", 100 x int((m x L x (Q / 10 + 1) + P) /
  // 100), in single precision.
  int getUserSkinStar(int skinId);

  // The checks take a skin row, or null to ask whether any skin passes. None shows a message.
  // A locked skin whose diamond price the player can pay.
  [[nodiscard]] bool isCanBuySkin(const UserSkin* skin);
  // An owned skin below level 5 whose next level the player can pay in gold.
  [[nodiscard]] bool isCanUpgradeSkin(const UserSkin* skin);
  // An owned skin at level 5 that has a next quality (step 3 or less, "upQualityId" at least
  // 1), when the player holds its souls and can pay its diamond price.
  [[nodiscard]] bool isCanStrengthenSkin(const UserSkin* skin);
  // Every skin owned, at level 5 or above and at quality step 4.
  [[nodiscard]] bool isAllSkinLevelUpOver();
  // Whether a skin other than the first row is owned.
  [[nodiscard]] bool isOwnSomeSkin();

  // Badge flags by family (id / 10), one per "UserSkin" row, all set at start; a family
  // without a flag is never shown.
  void setShowTipsExceptBuy(int family, bool show);
  [[nodiscard]] bool isShowTipsExceptBuy(const UserSkin* skin) const;
  // Some skin has its flag set and can be levelled up or moved to its next quality.
  [[nodiscard]] bool isShowSkinTipsExceptBuy();

  // The shown traits of the skin's family, in table order, as localised texts. The n-th trait
  // takes its value at level 5 below the skin's quality step, at `level` at the step and at 0
  // above it; a trait whose buff id is 0 has no value and shows its text as it is.
  std::vector<std::string> getSkinCharacter(int skinId, int level);
  std::vector<std::string> getSkinCharacterAll(const UserSkin* skin);

  // A skin attribute by name. No attribute is named, so every name reads 0.
  int getValue(const std::string& name) const;

 private:
  UserSkinService();
  void init();
  // Takes the skin's level, buffs and maxima and tells the observers; the save is not written.
  void wear(int skinId);

  static int qualityStep(int skinId) { return skinId % 10; }
  static int family(int skinId) { return skinId / 10; }
  // The traits of the skin's family in table order.
  static ModelArray familyTraits(int skinId);
  // Whether the check passes for the skin, or for some row when `skin` is null.
  [[nodiscard]] bool anySkin(const UserSkin* skin, bool (UserSkinService::*check)(const UserSkin&));
  [[nodiscard]] bool canBuy(const UserSkin& skin);
  [[nodiscard]] bool canUpgrade(const UserSkin& skin);
  [[nodiscard]] bool canStrengthen(const UserSkin& skin);
  // Saves the row; on a refused write the row takes back its id and level (logged).
  [[nodiscard]] bool saveOrRestore(UserSkin* skin, int oldSkinId, int oldLevel);
  void applyTraits(int skinId, int level);
  int raisedByBuff(long long value, int buffId) const;

  engine::RefPtr<BuffHelper> buffHelper_;
  int maxArmor_ = 0;
  int maxHp_ = 0;
  int maxGrenadeDamage_ = 0;
  bool buySkinTipsShow_ = true;
  int usingSkinId_ = kDefaultSkinId;
  int usingSkinLevel_ = 0;
  std::map<int, bool> tipsByFamily_;
};
