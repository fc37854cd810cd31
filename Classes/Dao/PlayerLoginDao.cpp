#include "Dao/PlayerLoginDao.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/VipDao.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Data/PlayerLoginRewords.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kSignInEvent = 320000;
constexpr int kBuQianCostReason = 750000;
constexpr int kRewardDiamondSource = 9;
constexpr int kSecondListOffset = 1000;
constexpr int kOrdinary = 0;
constexpr int kBuQian = 1;
constexpr int kFirstPrice = 40;
constexpr int kPriceStep = 10;
constexpr int kBuQiansPerStep = 5;
constexpr int kGoldPerDiamond = 100;
constexpr int kGoldPriceCodeType = 3;
constexpr int kSevenDays = 7;

struct GameDate {
  int year;
  int month;
  int day;
  bool known() const { return year != 0 && month != 0; }
};

GameDate today() {
  UiService* ui = UiService::getInstance();
  return {ui->getYear(), ui->getMonth(), ui->getDay()};
}

DataBaseService* database() {
  return DataBaseService::getInstance();
}

bool secondList() {
  return PropertiesService::getInstance()->getIntDataForKey("buy_ios_jailbreak") != 0;
}

LoginRewordsInfo* rewardRow(int id) {
  auto* row = static_cast<LoginRewordsInfo*>(
      database()->findUniqueByProperty(LoginRewordsInfo::CLAZZ, "id", id, nullptr, true));
  return row && row->getId() != -1 ? row : nullptr;
}

ModelArray monthRows(const GameDate& date, const char* sql) {
  return database()->findByPropetries(
      PlayerLoginRewords::CLAZZ, sql,
      {static_cast<int64_t>(date.year), static_cast<int64_t>(date.month)}, false);
}

int monthCount(const GameDate& date, const char* sql) {
  return database()->findByAggregate(
      sql, {static_cast<int64_t>(date.year), static_cast<int64_t>(date.month)}, false, false);
}

// The reward row after the newest sign-in: row 1 again once the newest has reached the length
// of the month.
int nextRewardId(const PlayerLoginRewords* newest, const GameDate& date) {
  const int first = secondList() ? kSecondListOffset + 1 : 1;
  if (!newest)
    return first;
  const int paid = newest->getLoginInfoId();
  const int dayNumber = secondList() ? paid % kSecondListOffset : paid;
  if (dayNumber >= TimeUtil::daysInMonth(date.year, date.month))
    return first;
  return paid + 1;
}

}  // namespace

PlayerLoginDao* PlayerLoginDao::getInstance() {
  static PlayerLoginDao* instance = new PlayerLoginDao();
  return instance;
}

bool PlayerLoginDao::canGetToday() {
  const GameDate date = today();
  if (!date.known())
    return false;
  return database()
      ->findByPropetries(PlayerLoginRewords::CLAZZ,
                         "SELECT * FROM PlayerLoginRewords WHERE year = ? AND month = ? AND "
                         "day = ? LIMIT 1",
                         {static_cast<int64_t>(date.year), static_cast<int64_t>(date.month),
                          static_cast<int64_t>(date.day)},
                         false)
      .empty();
}

bool PlayerLoginDao::Receive() {
  if (!canGetToday())
    return false;
  const GameDate date = today();
  PlayerLoginRewords* newest = newestOfMonth();
  LoginRewordsInfo* reward = rewardRow(nextRewardId(newest, date));
  if (!reward) {
    if (!newest)
      MessagePresenter::show(DictionaryDao::getInstance()->findInfoStringValue("NET_TIME_ERROR"));
    return false;
  }
  const engine::RefPtr<PlayerLoginRewords> row = engine::makeRef<PlayerLoginRewords>();
  if (!recordSignIn(row.get(), reward->getId(), kOrdinary))
    return false;
  const int count = rewardCount(reward);
  grantReward(reward, count);
  JniService::onEventOneByOne(kSignInEvent, "sign_in_type", std::to_string(alreadyGetCount()), "",
                              "");
  if (reward->getGoodsId() == GoodsDao::kDiamond)
    JniService::onEventDiamondByOther(kRewardDiamondSource, count);
  return true;
}

int PlayerLoginDao::alreadyGetCount() {
  return monthCount(today(),
                    "SELECT count(*) FROM PlayerLoginRewords WHERE year = ? AND month = ?");
}

int PlayerLoginDao::getBuQianCount() {
  return monthCount(today(),
                    "SELECT count(*) FROM PlayerLoginRewords WHERE year = ? AND month = ? AND "
                    "gType = 1") +
         1;
}

int PlayerLoginDao::buQianTimes() {
  PlayerLoginRewords* newest = newestOfMonth();
  if (!newest)
    return today().day > 0 ? today().day - 1 : 0;
  return missedBefore(newest);
}

int PlayerLoginDao::getBuQianState() {
  if (canGetToday() || !today().known())
    return kNotSignedToday;
  PlayerLoginRewords* newest = newestOfMonth();
  if (!newest)
    return kNoReward;
  if (missedBefore(newest) <= 0)
    return kNothingMissed;
  const bool hasReward = rewardRow(newest->getLoginInfoId() + 1) != nullptr;
  if (!canPayBuQian(buQianPrice()))
    return kCannotPay;
  return hasReward ? kMadeUp : kNoReward;
}

int PlayerLoginDao::buQian() {
  if (canGetToday() || !today().known())
    return kNotSignedToday;
  PlayerLoginRewords* newest = newestOfMonth();
  if (!newest)
    return kNoReward;
  if (missedBefore(newest) <= 0)
    return kNothingMissed;
  LoginRewordsInfo* reward = rewardRow(newest->getLoginInfoId() + 1);
  const int price = buQianPrice();
  if (!canPayBuQian(price))
    return kCannotPay;
  if (!reward)
    return kNoReward;
  const engine::RefPtr<PlayerLoginRewords> row = engine::makeRef<PlayerLoginRewords>();
  if (!recordSignIn(row.get(), reward->getId(), kBuQian))
    return kNoReward;
  if (!payBuQian(price)) {
    if (!database()->deleteModel(PlayerLoginRewords::CLAZZ, row.get()))
      LOG_ERROR("the unpaid make-up sign-in %d could not be taken back", row->getId());
    return kNoReward;
  }
  const int count = rewardCount(reward);
  grantReward(reward, count);
  JniService::onEventOneByOne(kSignInEvent, "sign_in_type", std::to_string(alreadyGetCount()), "",
                              "");
  if (reward->getGoodsId() == GoodsDao::kDiamond)
    JniService::onEventDiamondByOther(kRewardDiamondSource, count);
  return kMadeUp;
}

int PlayerLoginDao::buQianPrice() {
  const int number = getBuQianCount();
  return kFirstPrice + kPriceStep * ((number - 1) / kBuQiansPerStep);
}

bool PlayerLoginDao::isGoldPrice() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type") == kGoldPriceCodeType;
}

ModelArray PlayerLoginDao::findAll() {
  const char* sql = secondList() ? "SELECT * FROM LoginRewordsInfo WHERE id > 1000 ORDER BY id ASC"
                                 : "SELECT * FROM LoginRewordsInfo ORDER BY id ASC";
  return database()->findByPropetries(LoginRewordsInfo::CLAZZ, sql, true);
}

LoginRewordsInfo* PlayerLoginDao::findCurrentDay() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int last = dictionary->findIntValue("loginRewordId");
  if (last >= kSevenDays)
    return nullptr;
  const GameDate date = today();
  if (dictionary->findIntValue("loginRewordYear") == date.year &&
      dictionary->findIntValue("loginRewordMonth") == date.month &&
      dictionary->findIntValue("loginRewordDay") == date.day) {
    return nullptr;
  }
  return rewardRow(last + 1);
}

PlayerLoginRewords* PlayerLoginDao::newestOfMonth() {
  const ModelArray rows = monthRows(
      today(),
      "SELECT * FROM PlayerLoginRewords WHERE year = ? AND month = ? ORDER BY id DESC LIMIT 1");
  return rows.empty() ? nullptr : static_cast<PlayerLoginRewords*>(rows.at(0));
}

int PlayerLoginDao::rewardCount(const LoginRewordsInfo* row) {
  const int vipFrom = row->getVipLvL();
  const int vip = VipDao::getInstance()->findMyVipLevel();
  const bool doubled = vipFrom > 0 && vip > 0 && vipFrom <= vip;
  return doubled ? row->getCount() * 2 : row->getCount();
}

bool PlayerLoginDao::recordSignIn(PlayerLoginRewords* row, int rewardId, int signType) {
  const GameDate date = today();
  row->setId(-1);
  row->setLoginInfoId(rewardId);
  row->setYear(date.year);
  row->setMonth(date.month);
  row->setDay(date.day);
  row->setGType(signType);
  const bool saved = database()->saveByAutoIncrement(row, true);
  if (!saved)
    LOG_ERROR("the sign-in of reward %d is not saved; nothing is paid", rewardId);
  return saved;
}

int PlayerLoginDao::missedBefore(const PlayerLoginRewords* newest) {
  const GameDate date = today();
  const int days = TimeUtil::daysBetween2Date(date.year, date.month, 1, newest->getYear(),
                                              newest->getMonth(), newest->getDay()) +
                   1;
  return days - alreadyGetCount();
}

bool PlayerLoginDao::canPayBuQian(int price) {
  PlayerService* player = PlayerService::getInstance();
  return isGoldPrice() ? player->isThereEnoughMoney(-price * kGoldPerDiamond, true)
                       : player->isMoreDiamond(-price, true);
}

bool PlayerLoginDao::payBuQian(int price) {
  PlayerService* player = PlayerService::getInstance();
  if (isGoldPrice())
    return player->addMoney(-price * kGoldPerDiamond, true);
  if (!player->addDiamond(-price, true))
    return false;
  JniService::onEventDiamondByCost(kBuQianCostReason + price, price);
  return true;
}

void PlayerLoginDao::grantReward(const LoginRewordsInfo* row, int count) {
  if (GoodsDao::getInstance()->addGoods(row->getGoodsId(), count, true).empty())
    LOG_ERROR("sign-in reward %d: goods %d x %d not credited", row->getId(), row->getGoodsId(),
              count);
}
