/*
 * Answers the time from one process-wide state: the system clock, or a stored moment while the
 * fixed flag is set. Text settings go through two strict parsers, and the stored moment changes
 * only once one of them has accepted the whole text.
 */
#include "Util/GameClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/base/Log.h"

namespace {

struct ClockState {
  bool fixed = false;
  int64_t fixedMillis = 0;
};

ClockState& state() {
  static ClockState current;
  return current;
}

int64_t systemMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

[[nodiscard]] bool parseEpochSeconds(const std::string& text, int64_t& millis) {
  // Fifteen digits at most keep both the conversion and the multiplication by 1000 inside 64 bits.
  if (text.empty() || text.size() > 15)
    return false;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
  }
  millis = std::stoll(text) * 1000;
  return true;
}

// "YYYY-MM-DD[ HH:MM:SS]" in local time; the date must be a real one (no 30 February) and the
// minutes and seconds in range. The hour is left to mktime, which moves a time that a daylight
// saving change skips to the next hour instead of refusing it.
[[nodiscard]] bool parseLocalDateTime(const std::string& text, int64_t& millis) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  char separator = ' ';
  // `%n` stores the characters read so far and is not counted in the result. A bare date gives 3
  // with `used` at 10; a full date and time gives 7, and the second `%n` overwrites `used` with
  // 19.
  int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%n%c%2d:%2d:%2d%n", &year, &month, &day, &used,
                         &separator, &hour, &minute, &second, &used);
  bool dateOnly = read == 3;
  bool dateAndTime = read == 7 && (separator == ' ' || separator == 'T');
  // Comparing `used` with the size refuses trailing text, such as a letter after the seconds.
  if ((!dateOnly && !dateAndTime) || static_cast<size_t>(used) != text.size())
    return false;
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  std::tm normalised = fields;
  std::time_t seconds = std::mktime(&normalised);
  // mktime rolls impossible fields over, so a changed field betrays a bad date: 30 February comes
  // back as a day in March. An hour of 24 moves the day and is refused too.
  bool unchanged = normalised.tm_year == fields.tm_year && normalised.tm_mon == fields.tm_mon &&
                   normalised.tm_mday == fields.tm_mday && normalised.tm_min == fields.tm_min &&
                   normalised.tm_sec == fields.tm_sec;
  if (!unchanged)
    return false;
  millis = static_cast<int64_t>(seconds) * 1000;
  return true;
}

}  // namespace

int64_t GameClock::currentMillis() {
  return state().fixed ? state().fixedMillis : systemMillis();
}

int64_t GameClock::currentSeconds() {
  int64_t millis = currentMillis();
  // Integer division cuts toward zero, so negative times are shifted first to round down: -1 ms
  // gives -1000 / 1000 = -1, not 0.
  return millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
}

void GameClock::setFixedMillis(int64_t millis) {
  state().fixed = true;
  state().fixedMillis = millis;
}

void GameClock::advanceMillis(int64_t millis) {
  if (!state().fixed) {
    LOG_WARNING("the system clock cannot be advanced (by %lld ms)", static_cast<long long>(millis));
    return;
  }
  state().fixedMillis += millis;
}

void GameClock::useSystemClock() {
  state().fixed = false;
}

bool GameClock::isFixed() {
  return state().fixed;
}

bool GameClock::setFixedFromText(const std::string& text) {
  int64_t millis = 0;
  // Digits alone are taken as seconds, so "20180101" is not read as a date.
  if (!parseEpochSeconds(text, millis) && !parseLocalDateTime(text, millis)) {
    LOG_WARNING("not a clock setting: \"%s\"", text.c_str());
    return false;
  }
  setFixedMillis(millis);
  return true;
}
