// The network time of `UiService`: the server's "timeAction" and the endless mode's weekly
// update check.
#include <ctime>
#include <functional>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/TimeUtil.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kFriday = 5;
// A span of seven days or more holds a Friday whatever day it starts on, so `endlessIsDoUpdate`
// needs no search beyond this number.
constexpr int kDaysBeforeDue = 6;

void showText(const char* key) {
  if (MessagePresenter* toast = MessagePresenter::registered())
    toast->presentMessage(LanguageService::getInstance()->getInternationString(key));
}

struct Day {
  int year;
  int month;
  int day;

  // Compares year first, then month, then day, so 31 January counts as before 1 February although
  // 31 is greater than 1.
  bool operator<=(const Day& other) const {
    return year != other.year     ? year < other.year
           : month != other.month ? month < other.month
                                  : day <= other.day;
  }
};

// The day after, across a month's and a year's end.
Day nextDay(Day date) {
  // The day is raised before the test: 31 January becomes 32, exceeds the month's 31 days and
  // turns into 1 February.
  if (++date.day <= TimeUtil::daysInMonth(date.year, date.month))
    return date;
  date.day = 1;
  if (++date.month <= 12)
    return date;
  date.month = 1;
  ++date.year;
  return date;
}

}  // namespace

int UiService::needShowGiftId = 0;

void UiService::getNetTime(std::function<void(ModelBase*)> success, std::function<void()> failure,
                           bool async) {
  // This return calls neither `success` nor `failure`, so a caller must not wait for a callback
  // while today's date is already held.
  if (netTime_ != 0 && isLocalDate())
    return;
  auto request = engine::makeRef<HttpData>(
      "timeAction", nullptr,
      [this, success = std::move(success)](ModelBase* reply) {
        // The date and time are stored first, so `success` can read them; it runs even when the
        // reply was rejected as no valid time.
        getTimeNetSuccess(reply);
        if (success)
          success(reply);
      },
      std::move(failure), false, async);
  CommandService::getInstance()->httpCommand(request.get());
}

void UiService::getTimeNetSuccess(ModelBase* reply) {
  const auto* minutes = dynamic_cast<IntBaseNet*>(reply);
  if (!minutes || minutes->getValue() <= 0) {
    showText("NETERROR");
    return;
  }
  // Widened before multiplying, because more than 35,791,394 minutes would overflow a 32-bit int
  // once turned into seconds.
  const int64_t seconds = static_cast<int64_t>(minutes->getValue()) * kSecondsPerMinute;
  const std::tm date = TimeUtil::currentNetTime(seconds);
  year_ = date.tm_year;
  month_ = date.tm_mon;
  day_ = date.tm_mday;
  // `isLocalDate` compares the three fields set just above, so they must be filled before it is
  // called.
  const bool local = isLocalDate();
  takeNetTime(seconds, local);
  if (!local)
    showText("NET_TIME_ERROR");
}

// Turns false once the device's day changes, which makes `getNetTime` ask the server again.
bool UiService::isLocalDate() const {
  const std::tm today = TimeUtil::currentTime();
  return year_ == today.tm_year && month_ == today.tm_mon && day_ == today.tm_mday;
}

bool UiService::endlessIsDoUpdate() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  Day day{dictionary->findIntValue("endLessYear"), dictionary->findIntValue("endLessMonth"),
          dictionary->findIntValue("endLessDay")};
  const int updatedDay = dictionary->findIntValue("endLessUpdate");
  const Day today{year_, month_, day_};
  if (!(day <= today))
    return false;
  const int passed =
      TimeUtil::daysBetween2Date(day.year, day.month, day.day, today.year, today.month, today.day);
  if (passed > kDaysBeforeDue)
    return true;
  // Both ends are included: from Wednesday the 3rd to Saturday the 6th the loop tests four days
  // and stops at Friday the 5th, unless 5 is the day already updated.
  for (int step = 0; step <= passed; ++step, day = nextDay(day)) {
    if (TimeUtil::dayInWeek(day.year, day.month, day.day) == kFriday && day.day != updatedDay)
      return true;
  }
  return false;
}
