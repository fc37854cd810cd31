// The thirteen prop kinds registered by class name that no drop row names, one row each, with
// what each fixes when it drops and grants, and their registration at load.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/StrengthenDao.h"
#include "Dao/SwitchsDao.h"
#include "Dao/WeaponBullets.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Prop/FixedProp.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/StoneComposeInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/Finders/GoodsDropInfoFinder.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/UtilMath.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"

namespace {

using Target = FixedPropKind::Target;

constexpr int kBloodBags = 4;
constexpr int kGrenades = 3;
constexpr int kWingmanChips = 7;
constexpr int kTargetsTakenByTime = 10;
constexpr int kPercent = 100;
// Weapon ids above this are rifles ("jq_<id>"), the others pistols ("sq_<id>").
constexpr int kLastPistolId = 99;
// The stone's level roll: 1 to 4, times the stage's stone drop.
constexpr int kStoneRollFrom = 1;
constexpr int kStoneRollBelow = 5;
// The skins whose owners may find the rarer souls, and the switch that opens wingman chips.
constexpr int kSoulSkinFirst = 1120;
constexpr int kSoulSkinLast = 1129;
constexpr int kWingmanChipSwitch = 100;
// A kind the player may not have yet waits out its drop hidden, far off the stage.
constexpr float kHiddenX = -10000.0f;
// The souls and chips turn slowly.
constexpr float kSlowTurn = 0.2f;

void play(const char* sound) {
  SoundService::getInstance()->playEffect(sound, false);
}

void grant(int goodsId) {
  (void)GoodsDao::getInstance()->addGoods(goodsId, 1, false);  // a refusal is logged there
}

void bloodBag(FixedProp&) {
  play("dj_pickup");
  grant(kBloodBags);
}

void heal(FixedProp&) {
  play("zj_Health");
  if (UserRole* role = UserRole::inBattle())
    role->setHp(std::min(role->getMaxHp(), role->getHp() + role->getMaxHp() / 2));
}

// ---- at the drop ----

void playMovement(FixedProp& prop, const std::string& name) {
  if (engine::Armature* armature = prop.getArmatureDisplay())
    armature->getAnimation()->play(name);
}

void turnSlowly(FixedProp& prop) {
  if (engine::Armature* armature = prop.getArmatureDisplay()) {
    armature->getAnimation()->playWithIndex(0);
    armature->getAnimation()->setSpeedScale(kSlowTurn);
  }
}

void hideUnless(FixedProp& prop, bool allowed) {
  if (allowed)
    return;
  prop.setVisible(false);
  prop.setPosition(kHiddenX, 0.0f);
}

[[nodiscard]] bool ownsSoulSkin() {
  for (ModelBase* record : UserSkinService::getInstance()->getAllSkin()) {
    const auto* skin = static_cast<const UserSkin*>(record);
    const int id = skin->getUserSkinId();
    if (skin->getState() != 0 && id >= kSoulSkinFirst && id <= kSoulSkinLast)
      return true;
  }
  return false;
}

void weaponOfDrop(FixedProp& prop, const DropElementVO& description) {
  const int weaponId = description.goodsId;
  prop.setGrant(weaponId, 1);
  char movement[32];
  std::snprintf(movement, sizeof movement, weaponId > kLastPistolId ? "jq_%d" : "sq_%d", weaponId);
  playMovement(prop, movement);
}

void diamondTips(FixedProp& prop, const DropElementVO&) {
  prop.setGetingTips(DictionaryDao::getInstance()->findInfoStringValue("ZUANSHI"));
}

void commonSoul(FixedProp& prop, const DropElementVO&) {
  turnSlowly(prop);
}

void rareSoul(FixedProp& prop, const DropElementVO&) {
  turnSlowly(prop);
  hideUnless(prop, ownsSoulSkin());
}

// The stone: a roll of 1 to 4 times the stage's stone drop (1 when not positive) stones of the
// first level, fused upward as far as they go.
void stoneOfStage(FixedProp& prop, const DropElementVO&) {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  const int roll =
      UtilMath::getRandNumber(kStoneRollBelow, kStoneRollFrom) * (stage ? stage->getSSDrop() : 0);
  const StrengthenVo stone = StrengthenDao::getInstance()->getStrengthenVo(std::max(roll, 1), 0);
  prop.setGrant(GoodsDao::kFirstStone + stone.level, stone.count);
  if (engine::Armature* armature = prop.getArmatureDisplay())
    armature->getAnimation()->playWithIndex(stone.level);
}

void wingmanChipOfDrop(FixedProp& prop, const DropElementVO&) {
  turnSlowly(prop);
  const Lookup<GoodsDropInfo> row = GoodsDropInfoFinder::byDropName("WingmanChipProp");
  prop.setGetingTips(row.found() ? row.record()->getGetingTips() : "");
  hideUnless(prop, SwitchsDao::getInstance()->findOpenList(kWingmanChipSwitch, false));
}

// ---- on collection and arrival ----

// One clip of the gun, widened by the character's clip and reserve buffs.
int bulletsBrought(const GunInfo& gun, const UserRole* role) {
  const BuffHelper* buffs = role ? role->getBuffHelper() : nullptr;
  if (!buffs)
    return gun.getClip();
  return gun.getClip() + buffs->getBuffValue(WeaponBullets::kClipBuff) +
         buffs->getBuffValue(WeaponBullets::kReserveBuff);
}

// The bullets brought go to the weapon's save row; the gun the character holds for it gains
// them and one clip more, and its reload ends.
void ammunition(FixedProp& prop) {
  play("dj_pickup");
  UserRole* role = UserRole::inBattle();
  const int weaponId = prop.getGrantedGoodsId();
  const Lookup<GunInfo> gun = GunInfoFinder::byId(weaponId);
  if (!gun.found()) {
    LOG_WARNING("an ammunition prop of weapon %d, which has no gun row, brings nothing", weaponId);
  } else {
    const int bullets = bulletsBrought(*gun.record(), role);
    WeaponsDao::getInstance()->addBullet(weaponId, bullets);
    if (BaseGunSprite* held = role ? role->getGunbyId(weaponId) : nullptr)
      held->addBulletNum(bullets + gun.record()->getClip());
  }
  if (role)
    role->reloadEnd();
}

void diamonds(FixedProp&) {
  const int count = static_cast<int>(6.0 - std::sqrt(UtilMath::getRandNumber(25, 0)));
  if (!PlayerService::getInstance()->addDiamond(count, false))
    LOG_ERROR("a diamond prop's %d diamonds were not saved", count);
}

void gold(FixedProp&) {
  play("Coin_Pickup");
  GameService* battle = GameService::getInstance();
  const CrossInfo* stage = battle->getCrossInfo();
  const int base = static_cast<int>(31.0 - std::sqrt(UtilMath::getRandNumber(900, 0)));
  const int coefficient = stage ? stage->getGoldCoefficient() : kPercent;
  const int paid = static_cast<int>(base * static_cast<double>(coefficient) / kPercent);
  if (!PlayerService::getInstance()->addMoney(paid, false))
    LOG_ERROR("a gold prop's %d gold were not saved", paid);
  battle->setGetMoney(battle->getGetMoney() + paid);
}

void grenade(FixedProp&) {
  play("dj_pickup");
  grant(kGrenades);
}

void countSoul(FixedProp& prop) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string key = prop.getClassName();
  if (!dictionary->setValue(dictionary->findIntValue(key) + 1, key, false))
    LOG_ERROR("the count %s is not saved", key.c_str());
}

void stoneTips(FixedProp& prop) {
  const int level = prop.getGrantedGoodsId() - GoodsDao::kFirstStone;
  const StoneComposeInfo* stone = StrengthenDao::getInstance()->getStoneComposeInfo(level);
  if (stone && stone->getId() != -1)
    prop.setGetingTips(stone->getDes() + "|" + stone->getColor());
}

void stone(FixedProp& prop) {
  (void)GoodsDao::getInstance()->addGoods(prop.getGrantedGoodsId(), prop.getGrantedCount(),
                                          false);  // a refusal is logged there
}

void lessTime(FixedProp&) {
  GameService* battle = GameService::getInstance();
  battle->setTargetNowSize(battle->getTargetNowSize() - kTargetsTakenByTime);
}

void weaponChip(FixedProp& prop) {
  prop.onActionEnd();  // it has nothing to show flying: it is taken at once
}

void wingmanChip(FixedProp&) {
  grant(kWingmanChips);
}

}  // namespace

const std::vector<FixedPropKind>& fixedPropKinds() {
  static const std::vector<FixedPropKind> kinds = {
      {"BloodBagProp", "FKxuebao_fg", 1.0f, Target::kScreenPoint, 50, 192, 1, true, "", &bloodBag,
       nullptr, nullptr},
      {"BloodProp", "FKxueping_fg", 1.0f, Target::kScreenPoint, 100, 460, -1, true, "", &heal,
       nullptr, nullptr},
      {"BulletProp", "FKzdsp", 1.0f, Target::kScreenPoint, 194, 140, -1, true, "", &ammunition,
       nullptr, &weaponOfDrop},
      {"DiamondProp", "FKzhuan_fg", 0.4f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &diamonds, &diamondTips},
      {"GoldProp", "DJ_800010", 0.8f, Target::kScreenPoint, 936, 666, 4, true, "", &gold, nullptr,
       nullptr},
      {"GrenadeProp", "FKshoulei_fg", 1.0f, Target::kScreenPoint, 655, 140, 3, true, "", &grenade,
       nullptr, nullptr},
      {"Jinghun1Prop", "FKjinghun_1", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul, &commonSoul},
      {"Jinghun2Prop", "FKjinghun_2", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul, &rareSoul},
      {"Jinghun4Prop", "FKjinghun_4", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul, &rareSoul},
      {"StrengThenProp", "FKqhs_fg", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       &stoneTips, &stone, &stoneOfStage},
      {"TimeProp", "FKxuebao_fg", 1.0f, Target::kScreenPoint, 530, 445, 1, true, "", &lessTime,
       nullptr, nullptr},
      {"WeaponChipProp", "", 1.0f, Target::kNone, 0, 0, -1, false, "dj_pickup", &weaponChip,
       nullptr, nullptr},
      {"WingmanChipProp", "FKwingmanChip", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &wingmanChip, &wingmanChipOfDrop},
  };
  return kinds;
}

namespace {

// Enters every kind's name in the class registry while the library loads.
const bool kRegistered = [] {
  for (const FixedPropKind& kind : fixedPropKinds())
    ClassFactory::getInstance()->registClass(kind.name, &FixedProp::createInstance);
  return true;
}();

}  // namespace
