#include "Service/Game/PlayerService.h"

#include <optional>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerDao.h"
#include "Dao/RankDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGoldGainEvent = 900001;
constexpr int kGoldLossEvent = 910001;
constexpr int kDiamondGainEvent = 900002;
constexpr int kDiamondLossEvent = 910002;
constexpr int kGoldAchievement = 14;
constexpr int kDiamondAchievement = 15;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// The analytics of a change of goods 1 or 2: a gain or a loss event with the amount changed.
void reportChange(int amount, int gainEvent, int lossEvent, const char* goodsText) {
  if (amount > 0) {
    JniService::onEventNum(gainEvent, amount, "get_goods", goodsText, "", "");
  } else if (amount < 0) {
    JniService::onEventNum(lossEvent, -amount, "get_goods", goodsText, "", "");
  }
}

void postCurrencyChanged() {
  engine::NotificationCenter::getInstance()->postNotification("update_diamond_gold");
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
}

std::string slotKey(int slot) {
  if (slot == PlayerService::kWingmanSlot)
    return "Equipment_Wingman_ID";
  if (slot == PlayerService::kSkinSlot)
    return "usingUserSkinId";
  return "weaponIdKey" + std::to_string(slot + 1);
}

}  // namespace

PlayerService* PlayerService::getInstance() {
  static PlayerService* instance = [] {
    auto* service = new PlayerService();
    service->init();
    return service;
  }();
  return instance;
}

void PlayerService::init() {
  setPlayer(PlayerDao::getInstance()->initPlayer());
  money_ = dictionary()->findIntValue("money");
  diamond_ = dictionary()->findIntValue("medal");
  buyDeleteAdvert_ = dictionary()->findIntValue("DELETE_ADVERT") == 1;
}

void PlayerService::setPlayer(Player* player) {
  player_ = player;
}

bool PlayerService::battleRunsUnpaused() {
  GameService* game = GameService::getInstance();
  return game->getGameing() && !game->getPause();
}

bool PlayerService::addMoney(const int& amount, bool now) {
  const int balance = std::max(0, money_ + amount);
  // Written at once, or with the next commit during a battle or a tutorial step. A balance the
  // file refused is not taken: nothing reports, shows or later saves gold that was not written.
  if (!dictionary()->setValue(balance, "money", now)) {
    LOG_ERROR("the gold balance %d is not saved; it stays %d", balance, money_);
    return false;
  }
  reportChange(amount, kGoldGainEvent, kGoldLossEvent, "1");
  money_ = balance;
  if (!battleRunsUnpaused()) {
    postCurrencyChanged();
    if (amount > 0)
      PlayerAchievementDao::getInstance()->checkAchievement(kGoldAchievement, true);
  }
  return true;
}

bool PlayerService::addDiamond(int amount, bool now) {
  const int balance = std::max(0, diamond_ + amount);
  if (!saveDiamonds(balance, amount, now)) {
    LOG_ERROR("the diamond balance %d is not saved; it stays %d", balance, diamond_);
    return false;
  }
  reportChange(amount, kDiamondGainEvent, kDiamondLossEvent, "2");
  diamond_ = balance;
  if (!battleRunsUnpaused()) {
    postCurrencyChanged();
    if (amount > 0)
      PlayerAchievementDao::getInstance()->checkAchievement(kDiamondAchievement, true);
  }
  return true;
}

bool PlayerService::saveDiamonds(int balance, int amount, bool now) {
  // The spend tally is written with the balance, in one transaction when written at once, so
  // the two never disagree in the file.
  std::optional<SaveTransaction> together;
  if (now)
    together.emplace();
  if (!dictionary()->setValue(balance, "medal", now))
    return false;
  if (amount < 0 && !dictionary()->setValue(dictionary()->findIntValue("cost_diamond") - amount,
                                            "cost_diamond", now)) {
    return false;
  }
  return !together || together->commit();
}

bool PlayerService::isThereEnoughMoney(int amount, bool message) {
  if (money_ >= std::abs(amount))
    return true;
  if (message)
    MessagePresenter::show(dictionary()->findInfoStringValue("NEEDMONEY"));
  return false;
}

bool PlayerService::isMoreDiamond(int amount, bool message) {
  if (amount >= 0 || diamond_ >= -amount)
    return true;
  if (message)
    MessagePresenter::show(dictionary()->findInfoStringValue("NEEDMEDAL"));
  return false;
}

bool PlayerService::isMoreStrengthenStone(int goodsId, int n) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId) >= std::abs(n);
}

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

void PlayerService::setEquipmentWingmanid(int id) {
  const int previous = getEquipmentWeaponId(kWingmanSlot);
  if (!dictionary()->setValue(id, slotKey(kWingmanSlot), true))
    LOG_ERROR("the equipped wingman %d is not saved", id);
  IdNotification::post("wingman_update", previous);
  IdNotification::post("wingman_update", id);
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
  const int hpTerm = static_cast<int>(UserSkinService::getInstance()->getMaxHp() * 1.5);
  int power = 0;
  for (int slot = kKnifeSlot; slot <= kSecondGunSlot; ++slot) {
    // In 64 bits: a product past the 32-bit range must not wrap into a negative root.
    const long long product =
        static_cast<long long>(weaponDps(getEquipmentWeaponId(slot))) * hpTerm;
    if (product <= 0)
      continue;
    const int value = static_cast<int>(std::sqrt(static_cast<double>(product)) * 5.0);
    power = std::max(power, value);
  }
  if (save)
    saveScore(power);
  return power;
}

void PlayerService::saveScore(int power) {
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  if (!mine || mine->getId() == -1 || mine->getScore() >= power)
    return;
  mine->setScore(power);
  if (!DataBaseService::getInstance()->saveOrUpdate(mine, true, true))
    LOG_ERROR("the leaderboard score %d is not saved", power);
}
