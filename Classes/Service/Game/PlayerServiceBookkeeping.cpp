// The player service's daily and battle bookkeeping: the daily reset, the time of the last
// battle left, the festival and purchase flags, the advert switch, the grenade and blood-bag
// counts and the free wingman draw's badge.
#include <cstdint>
#include <ctime>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerDao.h"
#include "Model/Data/Player.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/PlayerService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFreeGoldDraws = 5;
constexpr int kExchangeKeys = 5;
constexpr int kDrawCoupons[] = {710, 720};

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

int64_t nowSeconds() {
  return TimeUtil::currentTimeMillis() / 1000;
}

[[nodiscard]] bool freeGoldDrawReady() {
  const int64_t sinceLast = nowSeconds() - dictionary()->findIntValue("freeByGoldTime");
  if (sinceLast <= dictionary()->findInfoIntValue("gold_free_cd"))
    return false;
  for (int n = 1; n <= kFreeGoldDraws; ++n) {
    if (TimeUtil::todayIsDo("isGoldOneFree_" + std::to_string(n), false))
      return true;
  }
  return false;
}

[[nodiscard]] bool holdsDrawCoupon() {
  for (int coupon : kDrawCoupons) {
    if (GoodsDao::getInstance()->getGamePlayerPropsNumById(coupon) >= 1)
      return true;
  }
  return false;
}

}  // namespace

bool PlayerService::isGetWingmanFreeEnable() {
  if (dictionary()->findIntValue("isWingmanOpen") == 0)
    return false;
  return freeGoldDrawReady() || TimeUtil::todayIsDo("Free_One_Number", false) || holdsDrawCoupon();
}

void PlayerService::savaDieTime() {
  SaveTransaction together;
  const bool written =
      dictionary()->setValue(nowSeconds(), "dieTime", true) &&
      dictionary()->setValue(dictionary()->findIntValue("reliveCount") + 1, "reliveCount", true);
  if (!written || !together.commit())
    LOG_ERROR("the time of the battle left is not saved");
}

void PlayerService::restLoginInfo() {
  const int year = dictionary()->findIntValue("lastLoginYear");
  const int month = dictionary()->findIntValue("lastLoginMonth");
  const int day = dictionary()->findIntValue("lastLoginDay");
  currentHurt_ = dictionary()->findIntValue("currentHurt");
  const std::tm today = TimeUtil::currentTime();
  if (TimeUtil::daysBetween2Date(year, month, day, today.tm_year, today.tm_mon, today.tm_mday) ==
      0) {
    return;
  }
  currentHurt_ = 0;
  SaveTransaction together;
  bool written = storeNow("currentHurt", 0) && storeNow("lastLoginYear", today.tm_year) &&
                 storeNow("lastLoginMonth", today.tm_mon) &&
                 storeNow("lastLoginDay", today.tm_mday) && storeNow("reliveCount", 0) &&
                 storeNow("dieTime", 0);
  for (int n = 1; n <= kExchangeKeys && written; ++n)
    written = storeNow("isExchange" + std::to_string(n), 0);
  // A day that could not be stored whole is rolled back and reset again at the next look.
  if (!written || !together.commit())
    LOG_ERROR("the daily reset is not saved");
}

int PlayerService::getIsReceive(int n) {
  return dictionary()->findIntValue("isReceive_NewYear" + std::to_string(n));
}

void PlayerService::setIsReceive(int n) {
  // A key that is not written is logged by storeNow; the setter has no caller to tell.
  static_cast<void>(storeNow("isReceive_NewYear" + std::to_string(n), 1));
}

bool PlayerService::getCanReceive(int n) {
  return dictionary()->findIntValue("isReceive_YuanXiao" + std::to_string(n)) == 0;
}

void PlayerService::setCanReceive(int n) {
  // A key that is not written is logged by storeNow; the setter has no caller to tell.
  static_cast<void>(storeNow("isReceive_YuanXiao" + std::to_string(n), 1));
}

int PlayerService::getIsBuy() {
  return dictionary()->findIntValue("isbuy");
}

void PlayerService::setIsBuy(int isBuy) {
  // A key that is not written is logged by storeNow; the setter has no caller to tell.
  static_cast<void>(storeNow("isbuy", isBuy));
}

int PlayerService::getBuyMedal() {
  return dictionary()->findIntValue("buyMedal");
}

void PlayerService::setBuyDeleteAdvertType() {
  // The purchase is the player's even when the flag could not be written: adverts stay off
  // for this run, and the failure is logged.
  if (!switchAdvertsOff())
    LOG_ERROR("the advert switch-off is not saved");
  buyDeleteAdvert_ = true;
}

bool PlayerService::setGrenadeNumber(int n, bool save) {
  return addPlayerCount(n, save, &Player::setGrenadeNumber, &Player::getGrenade,
                        &Player::setGrenade);
}

bool PlayerService::setBloodBagNumber(int n, bool save) {
  return addPlayerCount(n, save, &Player::setBloodBagNumber, &Player::getBloodBag,
                        &Player::setBloodBag);
}

bool PlayerService::addPlayerCount(int n, bool save, void (Player::*add)(int),
                                   int (Player::*get)() const, void (Player::*set)(int)) {
  if (!player_)
    return false;
  (player_.get()->*add)(n);
  const bool kept = (player_.get()->*get)() >= 0;
  if (!kept)
    (player_.get()->*set)(0);
  if (save && !PlayerDao::getInstance()->saveOrUpdate(player_.get()))
    LOG_ERROR("the player's counts are not saved");
  return kept;
}
