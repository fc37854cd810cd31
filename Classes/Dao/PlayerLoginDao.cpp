/*
 * Runs the monthly sign-in and its make-ups from the rows dated in the current month, which are
 * queried again at each step instead of being kept here. `Receive` checks that today is free,
 * picks the reward row after the newest sign-in, records the sign-in and then pays. `buQian`
 * passes the checks of `buQianOpen`, fixes the price, records a row, takes the price and then
 * pays, deleting the row if the price is refused. `getBuQianState` goes through the same checks
 * without recording anything. The seven-day variant in `findCurrentDay` is separate and reads the
 * dictionary keys.
 */
#include "Dao/PlayerLoginDao.h"

#include <ctime>
#include <string>

#include "Dao/AnalyticsReporter.h"
#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PriceCheck.h"
#include "Dao/VipDao.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Data/PlayerLoginRewords.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/LoginRewordsInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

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

// The fields are taken from `std::tm` unchanged, and rows and queries use the same form, so stored
// dates and today compare directly.
struct SignInDate {
  int year;
  int month;
  int day;
};

SignInDate today() {
  const std::tm now = TimeUtil::currentTime();
  return {now.tm_year, now.tm_mon, now.tm_mday};
}

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

[[nodiscard]] bool secondList() {
  return PropertiesService::getInstance()->getIntDataForKey("buy_ios_jailbreak") != 0;
}

[[nodiscard]] LoginRewordsInfo* rewardRow(int id) {
  return LoginRewordsInfoFinder::byId(id).record();
}

ModelArray monthRows(const SignInDate& date, const char* sql) {
  return database()->findByPropetries(
      PlayerLoginRewords::CLAZZ, sql,
      {static_cast<int64_t>(date.year), static_cast<int64_t>(date.month)}, false);
}

int monthCount(const SignInDate& date, const char* sql) {
  return database()->findByAggregate(
      sql, {static_cast<int64_t>(date.year), static_cast<int64_t>(date.month)}, false, false);
}

// The reward row after the newest sign-in: row 1 again once the newest has reached the length
// of the month.
int nextRewardId(const PlayerLoginRewords* newest, const SignInDate& date) {
  // The second list holds the same days 1000 higher, so its day 1 is row 1001.
  const int first = secondList() ? kSecondListOffset + 1 : 1;
  if (!newest)
    return first;
  const int paid = newest->getLoginInfoId();
  // Brings a row of the second list back to its day number for the comparison with the month: in a
  // month of 30 days, 1012 is day 12 and leads to 1013, while 1030 is day 30 and leads back to
  // 1001.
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
  const SignInDate date = today();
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
  const SignInDate date = today();
  PlayerLoginRewords* newest = newestOfMonth();
  LoginRewordsInfo* reward = rewardRow(nextRewardId(newest, date));
  if (!reward) {
    // The message is shown when the month has no sign-in yet; otherwise a missing reward row just
    // ends the call.
    if (!newest)
      MessagePresenter::show(DictionaryDao::getInstance()->findInfoStringValue("NET_TIME_ERROR"));
    return false;
  }
  const engine::RefPtr<PlayerLoginRewords> row = engine::makeRef<PlayerLoginRewords>();
  // Recording comes before paying: the saved row is what makes `canGetToday` false, so a reward
  // cannot be paid while the day still looks open.
  if (!recordSignIn(row.get(), reward->getId(), kOrdinary))
    return false;
  payReward(reward);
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

// With no sign-in this month, all days before today count as missed: on the 10th that is 9.
// Otherwise the count runs up to the newest sign-in.
int PlayerLoginDao::buQianTimes() {
  PlayerLoginRewords* newest = newestOfMonth();
  if (!newest)
    return today().day - 1;
  return missedBefore(newest);
}

// `newest` may be used only when the answer is kMadeUp, which here means that the checks passed,
// not that a make-up was made.
int PlayerLoginDao::buQianOpen(PlayerLoginRewords** newest) {
  if (canGetToday())
    return kNotSignedToday;
  *newest = newestOfMonth();
  if (!*newest)
    return kNoReward;
  return missedBefore(*newest) <= 0 ? kNothingMissed : kMadeUp;
}

int PlayerLoginDao::getBuQianState() {
  PlayerLoginRewords* newest = nullptr;
  if (const int open = buQianOpen(&newest); open != kMadeUp)
    return open;
  // Looked up first but answered last: a player who cannot pay gets kCannotPay even when the
  // reward row is missing too.
  const bool hasReward = rewardRow(newest->getLoginInfoId() + 1) != nullptr;
  if (!canPayBuQian(buQianPrice()))
    return kCannotPay;
  return hasReward ? kMadeUp : kNoReward;
}

int PlayerLoginDao::buQian() {
  PlayerLoginRewords* newest = nullptr;
  if (const int open = buQianOpen(&newest); open != kMadeUp)
    return open;
  LoginRewordsInfo* reward = rewardRow(newest->getLoginInfoId() + 1);
  // The price is fixed before the row is recorded, because recording raises `getBuQianCount`. The
  // fifth make-up costs 40; asked again after its row is written, the price would already be 50.
  const int price = buQianPrice();
  if (!canPayBuQian(price))
    return kCannotPay;
  if (!reward)
    return kNoReward;
  const engine::RefPtr<PlayerLoginRewords> row = engine::makeRef<PlayerLoginRewords>();
  if (!recordSignIn(row.get(), reward->getId(), kBuQian))
    return kNoReward;
  // Without the delete, the unpaid row would still count as a sign-in, lower the missed days and
  // move the next reward on by one.
  if (!payBuQian(price)) {
    if (!database()->deleteModel(PlayerLoginRewords::CLAZZ, row.get()))
      LOG_ERROR("the unpaid make-up sign-in %d could not be taken back", row->getId());
    return kNoReward;
  }
  payReward(reward);
  return kMadeUp;
}

int PlayerLoginDao::buQianPrice() {
  const int number = getBuQianCount();
  // Integer division makes the bands: make-ups 1 to 5 give 40, 6 to 10 give 50, and the 11th gives
  // 60.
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
  // The stored id is the last reward taken, so 3 leads to row 4 and 7 ends the series. The method
  // only reads the keys, so asking has no effect on them.
  if (last >= kSevenDays)
    return nullptr;
  const SignInDate date = today();
  if (dictionary->findIntValue("loginRewordYear") == date.year &&
      dictionary->findIntValue("loginRewordMonth") == date.month &&
      dictionary->findIntValue("loginRewordDay") == date.day) {
    return nullptr;
  }
  return rewardRow(last + 1);
}

// Newest means last inserted, not latest missed day, since a make-up row carries the date on which
// it was made.
PlayerLoginRewords* PlayerLoginDao::newestOfMonth() {
  const ModelArray rows = monthRows(
      today(),
      "SELECT * FROM PlayerLoginRewords WHERE year = ? AND month = ? ORDER BY id DESC LIMIT 1");
  return rows.empty() ? nullptr : static_cast<PlayerLoginRewords*>(rows.at(0));
}

int PlayerLoginDao::rewardCount(const LoginRewordsInfo* row) {
  const int vipFrom = row->getVipLvL();
  const int vip = VipDao::getInstance()->findMyVipLevel();
  // Both levels must be above 0: with a row level of 2 and a count of 50, VIP 3 gets 100 and VIP 1
  // gets 50.
  const bool doubled = vipFrom > 0 && vip > 0 && vipFrom <= vip;
  return doubled ? row->getCount() * 2 : row->getCount();
}

// Make-ups are dated today as well and differ only in `signType`, which `getBuQianCount` counts.
// The caller keeps the row object because `buQian` needs the same one for its delete.
bool PlayerLoginDao::recordSignIn(PlayerLoginRewords* row, int rewardId, int signType) {
  const SignInDate date = today();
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
  const SignInDate date = today();
  // The 1 added makes both ends count. With the newest sign-in on the 10th and 7 rows this month,
  // 9 + 1 - 7 leaves 3 missed days; each make-up adds a row and lowers that by one.
  const int days = TimeUtil::daysBetween2Date(date.year, date.month, 1, newest->getYear(),
                                              newest->getMonth(), newest->getDay()) +
                   1;
  return days - alreadyGetCount();
}

// `price` is in diamonds in both modes and is converted here and in `payBuQian` alike: 40 becomes
// 4000 gold. The two must agree, or the check would cover another amount than the one taken.
bool PlayerLoginDao::canPayBuQian(int price) {
  return isGoldPrice() ? PriceCheck::goldCovers(price * kGoldPerDiamond, true)
                       : PriceCheck::diamondsCover(price, true);
}

bool PlayerLoginDao::payBuQian(int price) {
  const int goodsId = isGoldPrice() ? GoodsDao::kGold : GoodsDao::kDiamond;
  const int amount = isGoldPrice() ? price * kGoldPerDiamond : price;
  // A charge is a grant of a negative amount. It counts as taken only when the result has an entry
  // for the goods.
  if (GoodsDao::getInstance()->addGoods(goodsId, -amount, false).count(goodsId) == 0)
    return false;
  // The reason code includes the price, so a make-up for 40 diamonds is reported as 750040. Gold
  // payments are not reported here.
  if (goodsId == GoodsDao::kDiamond)
    AnalyticsReporter::diamondsSpent(kBuQianCostReason + price, price);
  return true;
}

void PlayerLoginDao::payReward(const LoginRewordsInfo* row) {
  const int count = rewardCount(row);
  if (GoodsDao::getInstance()->addGoods(row->getGoodsId(), count, true).empty())
    LOG_ERROR("sign-in reward %d: goods %d x %d not credited", row->getId(), row->getGoodsId(),
              count);
  // Counted after the row was recorded, so the number includes this sign-in: the fifth of the
  // month reports 5.
  AnalyticsReporter::event(analytics_event::kSignIn[0], "sign_in_type",
                           std::to_string(alreadyGetCount()), "", "");
  if (row->getGoodsId() == GoodsDao::kDiamond)
    AnalyticsReporter::diamondsGained(kRewardDiamondSource, count);
}
