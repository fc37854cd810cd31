// Clock readings, calendar arithmetic, fixed text formats of times and dates, and the
// once-a-day gate of the daily rules.
//
// Every reading of "now" comes from `GameClock`, so a fixed clock fixes them all. Local-time
// conversions use the process's time zone. The "calendar answer" of several functions is a
// std::tm of local time returned by value, with two fields adjusted for the caller: tm_year
// is the full year (1900 added) and tm_mon runs from 1 to 12 (1 added); hour, minute, second,
// day of the month and weekday are as the C library gives them. Do not hand it back to
// mktime unadjusted.
//
// The game date is the registered source's (`GameDateSource`: the user interface service's
// date of its last network time). The gate (`todayIsDo`) reads and writes its marks in the
// registered save dictionary (`SaveDictionary`: the save's, `DictionaryDao`), or in the one a
// test hands to `setSaveDictionary` (borrowed, not owned), and takes the day from the game date.
// All static; GL thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "Util/DateString.h"

class SaveDictionary;

class TimeUtil {
 public:
  // Clock.
  static int64_t currentTimeMillis();
  static std::tm currentTime();
  static DateString currentDate();
  // The game date (the date of the last network time); 0, 0, 0 until a time has been taken or
  // without a registered source.
  static DateString gameDate();
  // The calendar answer for an instant in seconds since the epoch (for example the server's).
  static std::tm currentNetTime(int64_t seconds);
  // The local date `days` × 86400 seconds before now.
  static DateString computeAgoDate(int days);
  // Seconds left until local midnight. The text is not used; callers pass it by convention.
  static int getSecTime(const std::string& unused = "");
  // The number of days of the current local month.
  static int timeMonthMaxDay();

  // Calendar arithmetic (proleptic Gregorian calendar).
  [[nodiscard]] static bool isLeap(int year);
  // 28 to 31; 0 for a month outside 1 to 12.
  static int daysInMonth(int year, int month);
  // 1 for 1 January.
  static int dayInYear(int year, int month, int day);
  // The number of days between the two dates, whichever comes first; never negative.
  static int daysBetween2Date(int year1, int month1, int day1, int year2, int month2, int day2);
  // 1 for Monday up to 7 for Sunday.
  static int dayInWeek(int year, int month, int day);
  // Reads "YYYY-MM-DD" (the year from characters 0 to 3, the month from 5 and 6, the day from
  // 8 and 9); answers whether the three make a real date with a year of 0 or more.
  [[nodiscard]] static bool stringToDate(const std::string& text, int& year, int& month, int& day);
  // Reads "year/month/day hour:minute:second" (the gate's form; missing numbers read as 0),
  // normalises it as local time and answers the calendar answer.
  static std::tm convert_string_to_tm(const std::string& text);

  // Text formats; durations are whole seconds.
  static std::string timeFormatToMS(int seconds);          // "62:05" (minutes not capped)
  static std::string timeFormatToHMS(int seconds);         // "01:02:05"
  static std::string timeFormatToHM(int seconds);          // "01:02"
  static std::string GetTime(int seconds);                 // "1:02:05"
  static std::string timeFormatToYYMMDD(int64_t seconds);  // local "2018-01-31 23:59:59"
  static std::string timeFormatToYMD(int64_t seconds);     // local "20180131"

  // The once-a-day gate: whether the daily action under the save-dictionary key is still to
  // be done on the game's current day. True when the key holds no mark yet or a mark of an
  // earlier day (an unreadable mark counts as earlier, logged). False while the game date is
  // unknown and when the mark is of today or a later day, and without a save dictionary (logged).
  // With `store` and a true answer the key is marked with today's game date and the local time
  // of day, written at once; with `store` false nothing changes, so a caller can test first and
  // mark later.
  [[nodiscard]] static bool todayIsDo(const std::string& key, bool store);
  // The game's network time in seconds since the epoch; 0 while it is unknown or without a
  // registered source.
  static int64_t gameSeconds();
  // Hands the gate another dictionary (a test's); null returns it to the registered one.
  static void setSaveDictionary(SaveDictionary* dictionary);
};
