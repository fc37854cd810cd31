/*
 * Derives the worn skin's buffs and maxima from configuration rows and its saved level, and
 * answers whether skins can be bought, levelled or moved up in quality. Level and quality changes
 * alter the cached row, save it and, for the worn skin, go through `useSkin` again, so that `wear`
 * recomputes everything and notifies observers. The buff helper is shared state: `wear` refills it
 * before it reads the armour buff, and the armour and grenade getters apply it to whichever skin
 * they are asked about. Badge checks combine these prices and limits with one flag for each skin
 * family.
 */
#include "Service/Game/UserSkinService.h"

#include <cstdint>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/UserSkinDao.h"
#include "Dao/WingmanTraits.h"
#include "Model/Config/BuffUpgradeInfo.h"
#include "Model/Config/ObjCharacterInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/UserSkinFinder.h"
#include "Service/DataBase/Finders/UserSkinImageInfoFinder.h"
#include "Service/DataBase/Finders/UserSkinInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

constexpr const char* kUsingSkinKey = "usingUserSkinId";
constexpr const char* kSkinUpdate = "skin_update";
constexpr size_t kTextCapacity = 256;

// The level of the skin's row in the save; 0 for a missing row.
int savedLevel(int skinId) {
  const UserSkin* row = UserSkinFinder::byUserSkinId(skinId).record();
  return row ? row->getLevel() : 0;
}

// start + level x growth, clamped to the int range.
int grown(int start, int growth, int level) {
  // Two ints multiplied in 64 bits cannot overflow, so only the final clamp limits the result.
  // Start 100 with growth 20 at level 5 gives 200.
  return engine::clampToInt(static_cast<long long>(start) +
                            static_cast<long long>(level) * static_cast<long long>(growth));
}

}  // namespace

UserSkinService* UserSkinService::getInstance() {
  static UserSkinService* instance = nullptr;
  if (!instance) {
    // Kept before it is set up: wearing the saved skin posts "skin_update", and a listener
    // that asks for the service then gets this one (asking again inside the making of a
    // function-local static would never return).
    instance = new UserSkinService();
    instance->init();
  }
  return instance;
}

// Starting at 0 instead of the header's default makes the first `wear` report 0 as the previous
// skin. Rows of one family share a flag: 1110 and 1113 both set 111.
UserSkinService::UserSkinService() : usingSkinId_(0) {
  for (ModelBase* record : UserSkinDao::getInstance()->findAllUserSkin())
    tipsByFamily_[family(static_cast<UserSkin*>(record)->getUserSkinId())] = true;
}

void UserSkinService::init() {
  // Must come before either branch below, since `wear` clears and fills this helper through
  // `applyTraits`.
  buffHelper_ = BuffHelper::create();
  const int saved = DictionaryDao::getInstance()->findIntValue(kUsingSkinKey);
  // A fresh save names no skin yet: it wears the first one the way every change of skin does,
  // so the key holds it from now on. A saved skin is worn without writing the same id again.
  if (saved == 0)
    useSkin(kDefaultSkinId);
  else
    wear(saved);
}

// The helper must not be null, because `applyTraits` and `raisedByBuff` use it directly. The
// maxima keep their values until the next `wear`, which also clears the buffs the new helper
// brought along.
void UserSkinService::setBuffHelper(BuffHelper* buffHelper) {
  buffHelper_ = buffHelper;
}

void UserSkinService::useSkin(int skinId) {
  // A refused write is only logged: the skin is still worn for this session, while the next start
  // wears whatever the key then holds.
  if (!DictionaryDao::getInstance()->setValue(skinId, kUsingSkinKey, true))
    LOG_ERROR("skin %d is worn but not saved as the worn skin", skinId);
  wear(skinId);
}

void UserSkinService::wear(int skinId) {
  const int previous = usingSkinId_;
  usingSkinId_ = skinId;
  usingSkinLevel_ = savedLevel(skinId);
  // The new skin's buffs must be in place before the armour below is computed, or it would be
  // raised by the previous skin's per cent.
  applyTraits(skinId, usingSkinLevel_);

  UserSkinInfo* info = getSkinInfo(skinId);
  if (info) {
    // Armour alone takes its buff here; the health and grenade maxima are the plain values for the
    // level.
    maxArmor_ =
        raisedByBuff(grown(info->getArmor(), info->getArmorGrowth(), usingSkinLevel_), kArmorBuff);
    maxHp_ = grown(info->getHp(), info->getHpGrowth(), usingSkinLevel_);
    maxGrenadeDamage_ =
        grown(info->getGrenadeDamage(), info->getGrenadeDamageGrowth(), usingSkinLevel_);
  } else {
    maxArmor_ = maxHp_ = maxGrenadeDamage_ = 0;
  }
  // Posted once the new values are in place, so an observer reads the skin it is told about.
  IdNotification::post(kSkinUpdate, previous);
  // When the worn skin is put on again after a level change, both posts carry the same id, so
  // observers must tolerate a repeated notice.
  IdNotification::post(kSkinUpdate, skinId);
}

void UserSkinService::applyTraits(int skinId, int level) {
  // Cleared first, so that no buff of the skin worn before remains or adds to the new ones.
  buffHelper_->deleteAllBuff();
  for (ModelBase* record : familyTraits(skinId)) {
    auto* trait = static_cast<ObjCharacterInfo*>(record);
    // Traits of higher quality steps stay off: skin 1112 takes those with an object id up to 1112
    // and skips one at 1113.
    if (trait->getObjId() > skinId)
      continue;
    const BuffUpgradeInfo& buff = *trait->getBuffUpgradeInfo();
    buffHelper_->addBuff(buff.getBuffId(), WingmanTraits::valueAt(buff, level));
  }
}

ModelArray UserSkinService::familyTraits(int skinId) {
  // Skin 1112 queries with 1110, its family's first id. The fixed order matters to
  // `getSkinCharacter`, which matches traits to quality steps by position.
  return DataBaseService::getInstance()->findByPropetries(
      ObjCharacterInfo::CLAZZ, "SELECT * FROM ObjCharacterInfo WHERE showId = ? ORDER BY id",
      {std::int64_t{family(skinId) * 10}}, true);
}

// The per cent comes from the worn skin's buffs, whatever skin the value belongs to: 200 with a
// buff of 10 becomes 220.
int UserSkinService::raisedByBuff(long long value, int buffId) const {
  const double start = static_cast<double>(value);
  return engine::clampToInt(start + start * buffHelper_->getBuffValue(buffId) / 100.0);
}

// Takes no payment; `canUpgrade` holds the price check. A null skin or one already at level 5
// returns false before anything is touched.
bool UserSkinService::upLevel(UserSkin* skin, bool toMax) {
  if (!skin || skin->getLevel() > kMaxLevel - 1)
    return false;
  const int oldLevel = skin->getLevel();
  skin->setLevel(toMax ? kMaxLevel : oldLevel + 1);
  if (!saveOrRestore(skin, skin->getUserSkinId(), oldLevel))
    return false;
  // Done only after the save, because `wear` takes the level from the skin's row and not from an
  // argument.
  if (skin->getUserSkinId() == usingSkinId_)
    useSkin(usingSkinId_);
  return true;
}

// The same row is given the next quality's id, so the skin is replaced and not added a second
// time. Neither the level nor the price is checked here; `canStrengthen` does that.
bool UserSkinService::upQuality(UserSkin* skin) {
  if (!skin)
    return false;
  const int oldId = skin->getUserSkinId();
  UserSkinInfo* info = getSkinInfo(oldId);
  if (!info || info->getUpQualityId() < 1)
    return false;
  const int oldLevel = skin->getLevel();
  skin->setUserSkinId(info->getUpQualityId());
  skin->setLevel(0);
  if (!saveOrRestore(skin, oldId, oldLevel))
    return false;
  // The row already carries its new id, while `usingSkinId_` still holds the old one, so the
  // comparison needs the id kept from before the change. `useSkin` then stores the new id under
  // the save key.
  if (oldId == usingSkinId_)
    useSkin(skin->getUserSkinId());
  return true;
}

bool UserSkinService::saveOrRestore(UserSkin* skin, int oldSkinId, int oldLevel) {
  if (UserSkinDao::getInstance()->saveUserSkin(skin))
    return true;
  // The cached row must not show a change the save does not hold.
  skin->setUserSkinId(oldSkinId);
  skin->setLevel(oldLevel);
  LOG_ERROR("skin %d keeps level %d: the change is not saved", oldSkinId, oldLevel);
  return false;
}

ModelArray UserSkinService::getAllSkin() {
  return UserSkinDao::getInstance()->findAllUserSkin();
}

UserSkinInfo* UserSkinService::getSkinInfo(int skinId) {
  return UserSkinInfoFinder::byId(skinId).recordOrBlank();
}

UserSkin* UserSkinService::getUserSkinState(const int& skinId) {
  return UserSkinDao::getInstance()->findUserSkin(skinId);
}

UserSkinInfo* UserSkinService::getUsingSkinInfo() {
  return getSkinInfo(usingSkinId_);
}

UserSkinImageInfo* UserSkinService::getSkinImageInfo(int skinId) {
  UserSkinInfo* info = getSkinInfo(skinId);
  if (!info)
    return nullptr;
  return UserSkinImageInfoFinder::byId(info->getUserSkinImageId()).recordOrBlank();
}

UserSkinImageInfo* UserSkinService::getUsingSkinImageInfo() {
  return getSkinImageInfo(usingSkinId_);
}

UserSkinGunInfo* UserSkinService::getSkinGunInfo(int gunId, int skinImageId) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      UserSkinGunInfo::CLAZZ,
      "SELECT * FROM UserSkinGunInfo WHERE gunId = ? AND skinImageId = ? LIMIT 1",
      {std::int64_t{gunId}, std::int64_t{skinImageId}}, true);
  return rows.empty() ? nullptr : static_cast<UserSkinGunInfo*>(rows.front());
}

UserSkinGunInfo* UserSkinService::getUsingGunInfo(int gunId) {
  UserSkinInfo* info = getUsingSkinInfo();
  return info ? getSkinGunInfo(gunId, info->getUserSkinImageId()) : nullptr;
}

// The level comes first here, while `getArmor` and `getGrenadeDamage` take the skin id first. Both
// are ints, so swapped arguments compile without complaint.
int UserSkinService::getSkinHp(int level, int skinId) {
  UserSkinInfo* info = getSkinInfo(skinId);
  return info ? grown(info->getHp(), info->getHpGrowth(), level) : 0;
}

int UserSkinService::getArmor(int skinId, int level) {
  UserSkinInfo* info = getSkinInfo(skinId);
  return info ? raisedByBuff(grown(info->getArmor(), info->getArmorGrowth(), level), kArmorBuff)
              : 0;
}

int UserSkinService::getGrenadeDamage(int skinId, int level) {
  UserSkinInfo* info = getSkinInfo(skinId);
  return info ? raisedByBuff(grown(info->getGrenadeDamage(), info->getGrenadeDamageGrowth(), level),
                             kGrenadeBuff)
              : 0;
}

int UserSkinService::getUserSkinStar(int skinId) {
  // The level is that of the saved row, so the price is for the player's own next step; a skin
  // without a row is priced as level 0.
  const int level = savedLevel(skinId);
  UserSkinInfo* info = getSkinInfo(skinId);
  if (!info)
    return 0;
  const int modulus = DictionaryDao::getInstance()->findInfoIntValue(
      "SkinPriceModulus" + std::to_string(static_cast<long long>(level) + 1));
  // With modulus 50, level 2, quality 5 and base price 120 this is 50 x 2 x 1.5 + 120 = 270, which
  // the next step cuts to 2 hundreds, a price of 200. At level 0 the modulus drops out and the
  // base price alone counts.
  const float steps = static_cast<float>(modulus) * static_cast<float>(level) *
                          (static_cast<float>(info->getQuality()) / 10.0f + 1.0f) +
                      static_cast<float>(info->getUpLevelPrice());
  const int hundreds = engine::clampToInt(static_cast<double>(steps / 100.0f));
  return engine::clampToInt(100LL * hundreds);
}

// The check is passed as a member pointer, so the three public questions share one rule: a given
// skin is tested alone, and null walks the rows until one passes.
bool UserSkinService::anySkin(const UserSkin* skin,
                              bool (UserSkinService::*check)(const UserSkin&)) {
  if (skin)
    return (this->*check)(*skin);
  for (ModelBase* record : getAllSkin()) {
    if ((this->*check)(*static_cast<UserSkin*>(record)))
      return true;
  }
  return false;
}

bool UserSkinService::canBuy(const UserSkin& skin) {
  if (skin.getState() != 0)
    return false;
  // `record()` is used instead of `getSkinInfo`, so a skin without a configuration row gives null
  // and cannot be bought, where a blank record would pass the null test.
  const UserSkinInfo* info = UserSkinInfoFinder::byId(skin.getUserSkinId()).record();
  // Costs are asked as negative amounts, so a price of 300 goes in as -300. Negating in 64 bits
  // keeps the lowest int from overflowing.
  return info && PlayerService::getInstance()->isMoreDiamond(
                     engine::clampToInt(-static_cast<long long>(info->getBuyPrice())), false);
}

bool UserSkinService::canUpgrade(const UserSkin& skin) {
  if (skin.getState() == 0 || skin.getLevel() >= kMaxLevel)
    return false;
  const int price = getUserSkinStar(skin.getUserSkinId());
  return PlayerService::getInstance()->isThereEnoughMoney(
      engine::clampToInt(-static_cast<long long>(price)), false);
}

bool UserSkinService::canStrengthen(const UserSkin& skin) {
  // State 0 is a skin not owned. The last digit of the id is the step, so 1113 may still move up
  // and 1114 may not.
  if (skin.getState() == 0 || skin.getLevel() != kMaxLevel ||
      qualityStep(skin.getUserSkinId()) > kMaxQualityStep - 1)
    return false;
  UserSkinInfo* info = getSkinInfo(skin.getUserSkinId());
  if (!info || info->getUpQualityId() < 1)
    return false;
  return GoodsDao::getInstance()->getPlayerPropsNumById(info->getSoulId()) >=
             info->getUpQualityNeedSoul() &&
         PlayerService::getInstance()->isMoreDiamond(
             engine::clampToInt(-static_cast<long long>(info->getUpQualityPrice())), false);
}

bool UserSkinService::isCanBuySkin(const UserSkin* skin) {
  return anySkin(skin, &UserSkinService::canBuy);
}

bool UserSkinService::isCanUpgradeSkin(const UserSkin* skin) {
  return anySkin(skin, &UserSkinService::canUpgrade);
}

bool UserSkinService::isCanStrengthenSkin(const UserSkin* skin) {
  return anySkin(skin, &UserSkinService::canStrengthen);
}

// One skin that is locked, below level 5 or short of the last step settles the answer; with no
// rows at all the result is true.
bool UserSkinService::isAllSkinLevelUpOver() {
  for (ModelBase* record : getAllSkin()) {
    auto* skin = static_cast<UserSkin*>(record);
    if (skin->getState() == 0 || skin->getLevel() < kMaxLevel ||
        qualityStep(skin->getUserSkinId()) != kMaxQualityStep)
      return false;
  }
  return true;
}

bool UserSkinService::isOwnSomeSkin() {
  return DataBaseService::getInstance()->findByAggregate(
             "SELECT count(*) FROM UserSkin WHERE id != 1 AND state > 0", false, false) > 0;
}

void UserSkinService::setShowTipsExceptBuy(int familyId, bool show) {
  // Looked up with `find`, since indexing would create a flag for a family that has no row. The
  // key is the short family number, 111 and not 1110.
  const auto found = tipsByFamily_.find(familyId);
  if (found != tipsByFamily_.end())
    found->second = show;
}

bool UserSkinService::isShowTipsExceptBuy(const UserSkin* skin) const {
  if (!skin)
    return false;
  const auto found = tipsByFamily_.find(family(skin->getUserSkinId()));
  return found != tipsByFamily_.end() && found->second;
}

bool UserSkinService::isShowSkinTipsExceptBuy() {
  for (ModelBase* record : getAllSkin()) {
    auto* skin = static_cast<UserSkin*>(record);
    // The family's flag is tested first, so a switched-off family skips the price and soul
    // lookups.
    if (isShowTipsExceptBuy(skin) && (canUpgrade(*skin) || canStrengthen(*skin)))
      return true;
  }
  return false;
}

std::vector<std::string> UserSkinService::getSkinCharacter(int skinId, int level) {
  const int step = qualityStep(skinId);
  LanguageService* language = LanguageService::getInstance();
  std::vector<std::string> lines;
  int shown = 0;
  for (ModelBase* record : familyTraits(skinId)) {
    auto* trait = static_cast<ObjCharacterInfo*>(record);
    // Hidden traits are skipped before `shown` is raised, so they do not shift the match between
    // later traits and quality steps.
    if (trait->getIsShow() == 0)
      continue;
    const BuffUpgradeInfo& buff = *trait->getBuffUpgradeInfo();
    std::string text = language->getInternationString(trait->getdescribe());
    if (buff.getBuffId() != 0) {
      // For skin 1112 at level 3 the step is 2: the first two shown traits use level 5, the third
      // uses level 3 and later ones use 0.
      const int valueLevel = shown < step ? kMaxLevel : (shown == step ? level : 0);
      text = ConfigFormat::format(text, kTextCapacity, WingmanTraits::valueAt(buff, valueLevel));
    }
    lines.push_back(text);
    // Counts traits without a value too, because they also occupy a quality step.
    ++shown;
  }
  return lines;
}

std::vector<std::string> UserSkinService::getSkinCharacterAll(const UserSkin* skin) {
  if (!skin)
    return {};
  return getSkinCharacter(skin->getUserSkinId(), skin->getLevel());
}

int UserSkinService::getValue(const std::string&) const {
  return 0;
}
