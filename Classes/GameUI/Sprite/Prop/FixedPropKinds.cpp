// The thirteen prop kinds registered by class name that no drop row names, one row each, with
// what each grants, and their registration at load.
#include <algorithm>
#include <cmath>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Prop/FixedProp.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

using Target = FixedPropKind::Target;

constexpr int kBloodBags = 4;
constexpr int kGrenades = 3;
constexpr int kWingmanChips = 7;
constexpr int kTargetsTakenByTime = 10;
constexpr int kPercent = 100;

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

void ammunition(FixedProp&) {
  play("dj_pickup");
  if (UserRole* role = UserRole::inBattle())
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

void stone(FixedProp&) {
  grant(GoodsDao::kFirstStone);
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
       nullptr},
      {"BloodProp", "FKxueping_fg", 1.0f, Target::kScreenPoint, 100, 460, -1, true, "", &heal,
       nullptr},
      {"BulletProp", "FKzdsp", 1.0f, Target::kScreenPoint, 194, 140, -1, true, "", &ammunition,
       nullptr},
      {"DiamondProp", "FKzhuan_fg", 0.4f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &diamonds},
      {"GoldProp", "DJ_800010", 0.8f, Target::kScreenPoint, 936, 666, 4, true, "", &gold, nullptr},
      {"GrenadeProp", "FKshoulei_fg", 1.0f, Target::kScreenPoint, 655, 140, 3, true, "", &grenade,
       nullptr},
      {"Jinghun1Prop", "FKjinghun_1", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul},
      {"Jinghun2Prop", "FKjinghun_2", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul},
      {"Jinghun4Prop", "FKjinghun_4", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &countSoul},
      {"StrengThenProp", "FKqhs_fg", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &stone},
      {"TimeProp", "FKxuebao_fg", 1.0f, Target::kScreenPoint, 530, 445, 1, true, "", &lessTime,
       nullptr},
      {"WeaponChipProp", "", 1.0f, Target::kNone, 0, 0, -1, false, "dj_pickup", &weaponChip,
       nullptr},
      {"WingmanChipProp", "FKwingmanChip", 1.0f, Target::kPlayerTop, 0, 0, -1, false, "stone_loot",
       nullptr, &wingmanChip},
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
