/*
 * Turns clock seconds into local calendar fields and texts, does date arithmetic on plain year,
 * month and day numbers, and decides per key whether a daily action is still open. Clock readings
 * pass through localFields and then toCalendarAnswer, so callers get full years and months from 1.
 * The gate reads a mark from the save dictionary, parses it with the reader behind
 * convert_string_to_tm, compares local midnights and writes new marks in the form that reader
 * takes. The one piece of state kept here is the handed-in dictionary pointer, which outranks the
 * registered dictionary.
 */
#include "Util/TimeUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Util/GameClock.h"
#include "Util/GameDateSource.h"
#include "Util/SaveDictionary.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Numbers read from a stored mark are kept to this size so that the calendar arithmetic on
// them can never overflow.
constexpr long long kMarkFieldLimit = 100000000;

// Returns a reference to the static pointer, so setSaveDictionary can assign through the call. It
// starts as null, which means nothing has been handed in.
SaveDictionary*& handedInDictionary() {
  static SaveDictionary* current = nullptr;
  return current;
}

// The dictionary handed in, else the save's own (the registered one; null without one): the
// gate never depends on which service happened to be made first.
[[nodiscard]] SaveDictionary* saveDictionary() {
  SaveDictionary* handedIn = handedInDictionary();
  return handedIn ? handedIn : SaveDictionary::registered();
}

// The C library's fields turned into the calendar answer.
std::tm toCalendarAnswer(std::tm fields) {
  fields.tm_year += 1900;
  fields.tm_mon += 1;
  return fields;
}

std::tm localFields(int64_t seconds) {
  std::time_t instant = static_cast<std::time_t>(seconds);
  std::tm fields{};
  if (!localtime_r(&instant, &fields)) {
    LOG_WARNING("no local time for %lld seconds", static_cast<long long>(seconds));
    // The zeroed fields still go through toCalendarAnswer in currentNetTime, so a failed
    // conversion reads there as year 1900, month 1, day 0.
    return std::tm{};
  }
  return fields;
}

std::string localText(int64_t seconds, const char* format) {
  std::tm fields = localFields(seconds);
  char text[64];
  // strftime answers 0 when the text does not fit the buffer, which makes the result an empty
  // string.
  size_t length = std::strftime(text, sizeof(text), format, &fields);
  return std::string(text, length);
}

// Rounds towards minus infinity where C++ division truncates towards zero: -1 / 4 gives 0 and
// becomes -1, while -4 / 4 is exact and stays -1. The correction holds for a positive divisor
// only.
long long floorDivide(long long value, long long divisor) {
  long long quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Leap years from year 1 up to and including the year (counted backwards below 1).
long long leapYearsThrough(long long year) {
  return floorDivide(year, 4) - floorDivide(year, 100) + floorDivide(year, 400);
}

// Reads up to six numbers of a "y/m/d h:m:s" mark as sscanf would (blanks before a number are
// skipped); answers how many were read.
int readMarkFields(const std::string& text, int fields[6]) {
  // One separator per number, by index: none before the year, a slash before month and day, a
  // blank before the hour, a colon before minute and second.
  static const char kSeparators[] = "\0// ::";
  const char* cursor = text.c_str();
  int count = 0;
  for (; count < 6; ++count) {
    char separator = kSeparators[count];
    // A blank is not checked or stepped over here because strtoll skips white space itself. The
    // cursor moves only when a slash or colon is expected.
    if (separator != '\0' && separator != ' ' && *cursor++ != separator)
      break;
    char* end = nullptr;
    long long value = std::strtoll(cursor, &end, 10);
    if (end == cursor)
      break;
    // strtoll saturates at the 64-bit limits, so clamping before the cast keeps the value within
    // int and leaves room for the later subtraction of 1900.
    fields[count] = static_cast<int>(std::clamp(value, -kMarkFieldLimit, kMarkFieldLimit));
    cursor = end;
  }
  return count;
}

std::tm markFields(const int fields[6]) {
  std::tm mark{};
  mark.tm_year = fields[0] - 1900;
  mark.tm_mon = fields[1] - 1;
  mark.tm_mday = fields[2];
  mark.tm_hour = fields[3];
  mark.tm_min = fields[4];
  mark.tm_sec = fields[5];
  // A negative value makes mktime work out whether daylight saving time applies; 0 would claim
  // standard time and could shift summer marks by an hour.
  mark.tm_isdst = -1;
  return mark;
}

// Local midnight of the date in whole minutes since the epoch; false when it has none.
[[nodiscard]] bool localMidnightMinutes(int year, int month, int day, long long& minutes) {
  const int fields[6] = {year, month, day, 0, 0, 0};
  std::tm midnight = markFields(fields);
  std::time_t seconds = std::mktime(&midnight);
  if (seconds == static_cast<std::time_t>(-1))
    return false;
  // Flooring keeps dates before 1970 in order: -90 seconds becomes minute -2, not -1.
  minutes = floorDivide(static_cast<long long>(seconds), 60);
  return true;
}

std::string markText(int year, int month, int day) {
  std::tm now = TimeUtil::currentTime();
  return engine::formatText("%d/%d/%d %d:%d:%d", year, month, day, now.tm_hour, now.tm_min,
                            now.tm_sec);
}

// Whether the mark names a day before the game date; an unreadable mark counts as before.
[[nodiscard]] bool markIsOfEarlierDay(const std::string& key, const std::string& mark, int year,
                                      int month, int day) {
  int fields[6] = {0, 0, 0, 0, 0, 0};
  long long markMidnight = 0;
  long long todayMidnight = 0;
  // Year, month and day are enough; a missing time of day reads as 0. A mark such as "2024/3"
  // yields two numbers and counts as unreadable.
  if (readMarkFields(mark, fields) < 3) {
    LOG_WARNING("unreadable day mark \"%s\" under \"%s\" taken as an earlier day", mark.c_str(),
                key.c_str());
    return true;
  }
  std::tm marked = TimeUtil::convert_string_to_tm(mark);
  // The same day is settled on the fields alone, before any midnight is needed, so it works even
  // for a date mktime cannot convert.
  if (marked.tm_year == year && marked.tm_mon == month && marked.tm_mday == day)
    return false;
  if (!localMidnightMinutes(marked.tm_year, marked.tm_mon, marked.tm_mday, markMidnight) ||
      !localMidnightMinutes(year, month, day, todayMidnight)) {
    LOG_WARNING("day mark \"%s\" under \"%s\" has no local date; taken as an earlier day",
                mark.c_str(), key.c_str());
    return true;
  }
  return todayMidnight > markMidnight;
}

}  // namespace

int64_t TimeUtil::currentTimeMillis() {
  return GameClock::currentMillis();
}

std::tm TimeUtil::currentTime() {
  return currentNetTime(GameClock::currentSeconds());
}

DateString TimeUtil::currentDate() {
  std::tm now = currentTime();
  return DateString(now.tm_year, now.tm_mon, now.tm_mday);
}

DateString TimeUtil::gameDate() {
  GameDateSource* source = GameDateSource::registered();
  // Year 0 and month 0 are what todayIsDo recognises as an unknown date.
  return source ? source->gameDate() : DateString(0, 0, 0);
}

std::tm TimeUtil::currentNetTime(int64_t seconds) {
  return toCalendarAnswer(localFields(seconds));
}

DateString TimeUtil::computeAgoDate(int days) {
  // The cast comes before the product, because 30000 days are already 2,592,000,000 seconds, more
  // than a 32-bit int holds. A negative count gives a later date.
  std::tm then =
      currentNetTime(GameClock::currentSeconds() - static_cast<int64_t>(days) * kSecondsPerDay);
  return DateString(then.tm_year, then.tm_mon, then.tm_mday);
}

int TimeUtil::getSecTime(const std::string&) {
  std::tm now = currentTime();
  // At 23:59:50 this is 86400 - 82800 - 3540 - 50 = 10; at midnight itself it is 86400, not 0.
  return static_cast<int>(kSecondsPerDay) - now.tm_hour * 3600 - now.tm_min * 60 - now.tm_sec;
}

int TimeUtil::timeMonthMaxDay() {
  std::tm now = currentTime();
  return daysInMonth(now.tm_year, now.tm_mon);
}

bool TimeUtil::isLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TimeUtil::daysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

int TimeUtil::dayInYear(int year, int month, int day) {
  long long total = day;
  // Adds the full months before this one: 1 March 2024 is 1 + 31 + 29 = 61. The cap of 13 ends the
  // loop after December however large the month is.
  for (int before = 1; before < std::min(month, 13); ++before) total += daysInMonth(year, before);
  return static_cast<int>(std::min(total, static_cast<long long>(INT_MAX)));
}

int TimeUtil::daysBetween2Date(int year1, int month1, int day1, int year2, int month2, int day2) {
  bool firstIsEarlier = year1 != year2
                            ? year1 < year2
                            : dayInYear(year1, month1, day1) <= dayInYear(year2, month2, day2);
  int earlyYear = firstIsEarlier ? year1 : year2;
  int lateYear = firstIsEarlier ? year2 : year1;
  long long earlyDay =
      firstIsEarlier ? dayInYear(year1, month1, day1) : dayInYear(year2, month2, day2);
  long long lateDay =
      firstIsEarlier ? dayInYear(year2, month2, day2) : dayInYear(year1, month1, day1);
  if (earlyYear == lateYear)
    return static_cast<int>(std::llabs(lateDay - earlyDay));
  // Across years the sum is the rest of the early year, the full years between and the day number
  // in the late year. From 2019/12/31 to 2021/1/1 that is 0 + 365 + 1 leap day + 1 = 367.
  long long restOfEarlyYear = (isLeap(earlyYear) ? 366 : 365) - earlyDay;
  long long fullYears = static_cast<long long>(lateYear) - earlyYear - 1;
  // Counts leap years strictly between the two; the outer years' own leap days are already in
  // restOfEarlyYear and lateDay. Neighbouring years give 0.
  long long leapDays = leapYearsThrough(lateYear - 1LL) - leapYearsThrough(earlyYear);
  long long days = restOfEarlyYear + fullYears * 365 + leapDays + lateDay;
  return static_cast<int>(std::clamp(days, 0LL, static_cast<long long>(INT_MAX)));
}

int TimeUtil::dayInWeek(int year, int month, int day) {
  long long y = year;
  long long m = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (m == 1 || m == 2) {
    m += 12;
    y -= 1;
  }
  long long century = y / 100;
  long long yearOfCentury = y % 100;
  long long w =
      day + yearOfCentury + yearOfCentury / 4 + century / 4 + 26 * (m + 1) / 10 - 2 * century - 1;
  // The sum can be negative and its remainder too: 1 March 2000 gives -25, remainder -4, which
  // becomes 3, Wednesday. A remainder of 0 becomes 7, Sunday.
  int weekday = static_cast<int>(w % 7);
  return weekday <= 0 ? weekday + 7 : weekday;
}

bool TimeUtil::stringToDate(const std::string& text, int& year, int& month, int& day) {
  year = StringUtil::readIntAt(text, 0, 4);
  month = StringUtil::readIntAt(text, 5, 2);
  day = StringUtil::readIntAt(text, 8, 2);
  // The month range is tested before daysInMonth sets the limit for the day, so 2023-02-29 fails
  // against 28. The three outputs are overwritten even when the answer is false.
  return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::tm TimeUtil::convert_string_to_tm(const std::string& text) {
  int fields[6] = {0, 0, 0, 0, 0, 0};
  readMarkFields(text, fields);
  std::tm mark = markFields(fields);
  // mktime works on a copy, so the numbers as read remain when it has no answer. When it succeeds
  // it carries overflow on: 2024/1/32 becomes 2024/2/1.
  std::tm normalised = mark;
  if (std::mktime(&normalised) == static_cast<std::time_t>(-1))
    normalised = mark;
  return toCalendarAnswer(normalised);
}

std::string TimeUtil::timeFormatToMS(int seconds) {
  return engine::formatText("%.2d:%.2d", seconds / 60, seconds % 60);
}

std::string TimeUtil::timeFormatToHMS(int seconds) {
  // Remainder and division run left to right: 3725 % 3600 is 125, and 125 / 60 gives 2 minutes.
  return engine::formatText("%.2d:%.2d:%.2d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string TimeUtil::timeFormatToHM(int seconds) {
  return engine::formatText("%.2d:%.2d", seconds / 3600, seconds % 3600 / 60);
}

std::string TimeUtil::GetTime(int seconds) {
  int minutes = seconds % 3600 / 60;
  int rest = seconds % 60;
  // The format is picked per part, so minutes and seconds below 10 get a leading zero while the
  // hours stay unpadded.
  return engine::formatText("%d", seconds / 3600) +
         engine::formatText(minutes < 10 ? ":0%d" : ":%d", minutes) +
         engine::formatText(rest < 10 ? ":0%d" : ":%d", rest);
}

std::string TimeUtil::timeFormatToYYMMDD(int64_t seconds) {
  return localText(seconds, "%Y-%m-%d %H:%M:%S");
}

std::string TimeUtil::timeFormatToYMD(int64_t seconds) {
  return localText(seconds, "%Y%m%d");
}

bool TimeUtil::todayIsDo(const std::string& key, bool store) {
  SaveDictionary* dictionary = saveDictionary();
  if (!dictionary) {
    LOG_WARNING("no save dictionary: the day gate \"%s\" stays shut", key.c_str());
    return false;
  }
  // The date is read once, so the comparison and the new mark use the same day.
  const DateString today = gameDate();
  const int year = today.getYear();
  const int month = today.getMonth();
  const int day = today.getDay();
  std::string mark = dictionary->findStringValue(key);
  // Leaves before the write below, so a mark with an unknown date is never stored.
  if (year == 0 || month == 0)
    return false;
  if (!mark.empty() && !markIsOfEarlierDay(key, mark, year, month, day))
    return false;
  // A failed write is logged but does not change the answer: the action still counts as open.
  if (store && !dictionary->setValue(markText(year, month, day), key, true)) {
    LOG_ERROR("the day mark \"%s\" was not saved", key.c_str());
  }
  return true;
}

int64_t TimeUtil::gameSeconds() {
  GameDateSource* source = GameDateSource::registered();
  return source ? source->gameSeconds() : 0;
}

void TimeUtil::setSaveDictionary(SaveDictionary* dictionary) {
  handedInDictionary() = dictionary;
}
