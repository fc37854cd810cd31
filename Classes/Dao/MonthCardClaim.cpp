/*
 * Claims one day of a month card: checks that today's claim is still open, advances the card's
 * row, saves it, and only then grants the goods. The row is edited in place, so `claim` keeps the
 * old values in a `Claimed` and applies them again when `record` fails. `claimedToday` is shared
 * by `claim` and `faceOf`, so the button and the rule decide by the same test. The end of a card
 * is remembered as a purchase count, which tells a card that ended today from one bought again the
 * same day.
 */
#include "Dao/MonthCardClaim.h"

#include <map>
#include <string>

#include "Dao/AnalyticsReporter.h"
#include "Dao/ClaimServices.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/PayInfoDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CardInfoFinder.h"
#include "Service/DataBase/Finders/MonthCardFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kExpired = 0;
constexpr int kClaimedStatus = 2;
constexpr int kDiamondSource = 2;
// The daily task types a claim of each card counts for.
constexpr int kFirstCardTask = 14;
constexpr int kSecondCardTask = 15;

// The purchase count of the pay type at the moment its card last ended.
std::string endedAtKey(int payType) {
  return "monthCardEndedAtPay_" + std::to_string(payType);
}

[[nodiscard]] bool isDated(const MonthCard& row, const DateString& date) {
  return row.getYear() == date.getYear() && row.getMonth() == date.getMonth() &&
         row.getDay() == date.getDay();
}

// Adds counts for a goods id already present, so goods credited twice appear as one entry.
void addCredited(std::map<int, int>& shown, const std::map<int, int>& credited) {
  for (const auto& [goodsId, count] : credited) shown[goodsId] += count;
}

}  // namespace

bool MonthCardClaim::claim(int payType) {
  const int rowId = rowIdOf(payType);
  if (rowId == 0) {
    LOG_WARNING("pay type %d is no month card; nothing is claimed", payType);
    return false;
  }
  CardInfo* card = CardInfoFinder::byType(payType).record();
  if (!card) {
    LOG_ERROR("the month card of pay type %d has no configuration row", payType);
    return false;
  }
  MonthCard* row = findRow(rowId);
  if (!row)
    return false;
  const DateString today = ClaimServices::takeNetTime();
  if (claimedToday(*row, today, payType)) {
    LOG_WARNING("the month card of pay type %d is claimed today already", payType);
    return false;
  }
  // A copy of the values, not a reference, because `apply` below overwrites the row.
  const Claimed before = read(*row);
  const int days = before.getNum + 1;
  // The claim being made counts as a day: with a total of 30 and 29 claims stored, days is 30 and
  // this is the last one. The row then goes to expired with count 0, yet keeps today's date, which
  // `claimedToday` needs.
  const bool lastDay = days >= card->getTotleDay();
  apply(*row, {lastDay ? kExpired : kClaimedStatus, lastDay ? 0 : days, today.getYear(),
               today.getMonth(), today.getDay()});
  // The save comes before the grant, so a claim that cannot be recorded gives no goods.
  if (!record(row, payType, lastDay)) {
    apply(*row, before);
    LOG_ERROR("the claim of the month card of pay type %d is not saved; nothing is granted",
              payType);
    return false;
  }
  grant(*card);
  // Only the two month card pay types get this far, as `rowIdOf` gives 0 for others, so the else
  // branch can only mean the second card.
  ClaimServices::countTask(
      payType == PayInfoDao::kFirstMonthCard ? kFirstCardTask : kSecondCardTask, 1);
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  return true;
}

MonthCardClaim::Face MonthCardClaim::faceOf(int payType) {
  const int rowId = rowIdOf(payType);
  const MonthCard* row = rowId == 0 ? nullptr : MonthCardFinder::byID(rowId, Cache::kSkip).record();
  // An unknown pay type, an unreadable or missing row and an expired card all show as to buy.
  if (!row || row->getStatus() == kExpired)
    return kToBuy;
  return claimedToday(*row, TimeUtil::currentDate(), payType) ? kClaimedToday : kClaimable;
}

int MonthCardClaim::rowIdOf(int payType) {
  if (payType == PayInfoDao::kFirstMonthCard)
    return 1;
  if (payType == PayInfoDao::kSecondMonthCard)
    return 2;
  return 0;
}

MonthCard* MonthCardClaim::findRow(int rowId) {
  const Lookup<MonthCard> row = MonthCardFinder::byID(rowId);
  if (row.failed()) {
    LOG_ERROR("the month card row %d cannot be read", rowId);
    return nullptr;
  }
  // A card never claimed has no row yet: the blank record takes the row's id, so that the
  // claim's write inserts it.
  if (row.missing())
    row.recordOrBlank()->setID(rowId);
  return row.recordOrBlank();
}

bool MonthCardClaim::claimedToday(const MonthCard& row, const DateString& today, int payType) {
  // A row dated on another day is open again whatever its status.
  if (!isDated(row, today))
    return false;
  // If the card ended today at purchase count 2, the stored value is 2 and 2 <= 2 keeps it
  // claimed; a further purchase makes it 3 and the claim opens.
  if (row.getStatus() == kClaimedStatus)
    return true;
  // A card that ended today: only a purchase counted since starts it again.
  return row.getStatus() == kExpired && row.getGetNum() == 0 &&
         PayInfoDao::getInstance()->getPayNum(payType) <=
             DictionaryDao::getInstance()->findIntValue(endedAtKey(payType));
}

MonthCardClaim::Claimed MonthCardClaim::read(const MonthCard& row) {
  return {row.getStatus(), row.getGetNum(), row.getYear(), row.getMonth(), row.getDay()};
}

void MonthCardClaim::apply(MonthCard& row, const Claimed& claimed) {
  row.setStatus(claimed.status);
  row.setGetNum(claimed.getNum);
  row.setYear(claimed.year);
  row.setMonth(claimed.month);
  row.setDay(claimed.day);
}

// On the last day the row and the purchase count are written in one transaction. An expired row
// saved without its count would leave `claimedToday` comparing with an outdated value.
bool MonthCardClaim::record(MonthCard* row, int payType, bool lastDay) {
  SaveTransaction transaction;
  if (!DataBaseService::getInstance()->saveOrUpdate(row, true, true))
    return false;
  if (lastDay && !DictionaryDao::getInstance()->setValue(
                     PayInfoDao::getInstance()->getPayNum(payType), endedAtKey(payType), true))
    return false;
  return transaction.commit();
}

// Runs after the row is committed. What is shown and reported comes from the credited amounts that
// `addGoods` returns, not from the card's configured ones.
void MonthCardClaim::grant(const CardInfo& card) {
  GoodsDao* goods = GoodsDao::getInstance();
  std::map<int, int> shown;
  const std::map<int, int> diamonds = goods->addGoods(GoodsDao::kDiamond, card.getDiamond(), false);
  addCredited(shown, diamonds);
  // The check guards `at`, which throws for a missing key when no diamonds were credited.
  if (diamonds.count(GoodsDao::kDiamond) != 0)
    AnalyticsReporter::diamondsGained(kDiamondSource, diamonds.at(GoodsDao::kDiamond));
  addCredited(shown, goods->addGoods(card.getItemId(), card.getItemCount(), false));
  addCredited(shown, goods->addGoods(GoodsDao::kGold, card.getMoney(), false));
  // The three grants are shown together in one call; nothing is presented when nothing was
  // credited.
  if (GoodsPresenter* presenter = GoodsPresenter::registered(); presenter && !shown.empty())
    presenter->presentGoodsList(shown);
}
