/*
 * Builds the knife for a weapon id and limits how often it may strike. Creation runs from the id
 * switch through the kind's `create` and `initKind` to the shared `init`, which makes the buff
 * table. The rate gate reads that table unchecked, so `attack` needs a knife whose `init` has run.
 */
#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/Knife/AxeKnife.h"
#include "GameUI/Sprite/Knife/DragonKnife.h"
#include "GameUI/Sprite/Knife/FireKnife.h"
#include "GameUI/Sprite/Knife/IceKnife.h"
#include "GameUI/Sprite/Knife/ShadowKnife.h"
#include "GameUI/Sprite/Knife/SoulKnife.h"
#include "GameUI/Sprite/Knife/SteelKnife.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/Finders/WeaponInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

BaseKnifeSprite* BaseKnifeSprite::createGunById(int weaponId, UserRole* holder) {
  switch (weaponId) {
    case SteelKnife::kWeaponId:
      return SteelKnife::create(holder);
    case IceKnife::kWeaponId:
      return IceKnife::create(holder);
    case FireKnife::kWeaponId:
      return FireKnife::create(holder);
    case ShadowKnife::kWeaponId:
      return ShadowKnife::create(holder);
    case SoulKnife::kWeaponId:
      return SoulKnife::create(holder);
    case DragonKnife::kWeaponId:
      return DragonKnife::create(holder);
    case AxeKnife::kWeaponId:
      return AxeKnife::create(holder);
    default:
      return nullptr;
  }
}

BaseKnifeSprite::~BaseKnifeSprite() = default;

bool BaseKnifeSprite::initKind(UserRole* holder, int imageNumber, int weaponId) {
  // The local string keeps the characters alive for the whole `init` call, which gets only a
  // pointer to them.
  const std::string frameName =
      DictionaryDao::getInstance()->findInfoPathValue("knifePlistImage", imageNumber);
  return init(frameName.c_str(), holder, weaponId);
}

bool BaseKnifeSprite::init(const char* frameName, UserRole* holder, int weaponId) {
  holder_ = holder;
  if (!initWithSpriteFrameName(frameName ? frameName : ""))
    init();  // an empty skin; the knife's rules stay whole
  buffHelper_ = BuffHelper::create();
  const Lookup<WeaponInfo> row = WeaponInfoFinder::byId(weaponId);
  if (row.failed()) {
    LOG_ERROR("the row of knife %d cannot be read", weaponId);
    return false;
  }
  // A knife without its row keeps the blank row's values.
  if (row.missing())
    LOG_WARNING("knife %d has no WeaponInfo row", weaponId);
  weaponInfo_ = row.recordOrBlank();
  return true;
}

// The two buffs are percentages that add up before dividing: 50 on the character and 50 on the
// knife give 1000 / 2.0 = 500 ms. Without a battle character or its buff table, only the knife's
// buff counts.
double BaseKnifeSprite::blowIntervalMillis() const {
  const BattleRole* role = GameService::getInstance()->getUserRole();
  const BuffHelper* roleBuffs = role ? role->getBuffHelper() : nullptr;
  const int roleBuff = roleBuffs ? roleBuffs->getBuffValue(kBlowRateBuff) : 0;
  const int knifeBuff = buffHelper_->getBuffValue(kBlowRateBuff);
  return kBlowIntervalMillis / (1.0 + roleBuff / 100.0 + knifeBuff / 100.0);
}

bool BaseKnifeSprite::attack(int /*unused*/) {
  const int64_t now = TimeUtil::currentTimeMillis();
  // A refused blow leaves the stored time alone, so asking every frame does not push the next blow
  // back.
  if (static_cast<float>(now - lastAttackTime_) < static_cast<float>(blowIntervalMillis()))
    return false;
  lastAttackTime_ = now;
  return true;
}
