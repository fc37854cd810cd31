/*
 * Checks the calendar arithmetic, the time texts and the once-a-day gate of TimeUtil, with the
 * time zone and the game clock fixed where the answer depends on them. Calendar results are
 * compared with hand-made tables, with a second day count written here and with the C library. The
 * gate tests go through a chain: the clock is set, UiService takes it as the network time, and
 * todayIsDo compares that game date with the mark in the save dictionary. The order matters, since
 * moving the clock alone does not move the game date. Clock, services and registered presenters
 * outlive a single test, so the fixtures set them up anew or put them back.
 */
#include "Util/TimeUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AppDelegate.h"
#include "Dao/DictionaryDao.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameDateSource.h"
#include "Util/SaveDictionary.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::localSeconds;
using testing_support::LogCapture;
using testing_support::ScopedTimeZone;

struct Date {
  int year;
  int month;
  int day;
};

// Days since 1970-01-01 by the civil-from-days inverse, independent of the code under test.
long long daysFromCivil(Date date) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // is the last day of its year.
  long long y = date.year - (date.month <= 2 ? 1 : 0);
  // C++ division rounds towards zero, so negative years are shifted by 399 to round down: the year
  // -1 gives era -1, not 0.
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yearOfEra = y - era * 400;
  // March is month 0 here. Five months from March on have 153 days, and the division spreads them:
  // 1 April gives (153 + 2) / 5 = 31.
  long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. That date has year 1969, era
  // 4, year of era 369 and day of year 306, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

TEST(TimeUtilCalendarTest, LeapYears) {
  const std::map<int, bool> cases = {{1900, false}, {2000, true},  {2016, true},
                                     {2017, false}, {2100, false}, {2400, true}};
  for (const auto& [year, leap] : cases) EXPECT_EQ(TimeUtil::isLeap(year), leap) << year;
}

TEST(TimeUtilCalendarTest, DayInYearCountsMonthLengths) {
  struct Case {
    Date date;
    int expected;
  };
  // Counting starts at 1, and the leap day shifts what follows it: 1 March is 31 + 29 + 1 = 61 in
  // 2016 but 60 in 2017.
  const Case cases[] = {
      {{2017, 1, 1}, 1},  {{2016, 12, 31}, 366}, {{2017, 12, 31}, 365}, {{2016, 3, 1}, 61},
      {{2017, 3, 1}, 60}, {{2016, 2, 29}, 60},   {{2018, 5, 1}, 121},   {{2000, 12, 31}, 366},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::dayInYear(c.date.year, c.date.month, c.date.day), c.expected)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(TimeUtilCalendarTest, DaysBetweenTwoDatesInEitherOrder) {
  struct Case {
    Date first;
    Date second;
    int expected;
  };
  // From 2015-03-01 to 2017-03-01 there are 366 + 365 = 731 days, as the first of the two years
  // takes in 29 February 2016. From 2000 to 2100 there are 36500 days and 25 leap days.
  const Case cases[] = {
      {{2016, 12, 31}, {2017, 1, 1}, 1},     {{2016, 2, 28}, {2016, 3, 1}, 2},
      {{2017, 2, 28}, {2017, 3, 1}, 1},      {{2018, 6, 15}, {2018, 6, 15}, 0},
      {{2015, 3, 1}, {2017, 3, 1}, 731},     {{2000, 1, 1}, {2100, 1, 1}, 36525},
      {{1999, 12, 31}, {2000, 12, 31}, 366}, {{2017, 1, 31}, {2017, 12, 1}, 304},
  };
  for (const Case& c : cases) {
    const Date& a = c.first;
    const Date& b = c.second;
    EXPECT_EQ(TimeUtil::daysBetween2Date(a.year, a.month, a.day, b.year, b.month, b.day),
              c.expected);
    EXPECT_EQ(TimeUtil::daysBetween2Date(b.year, b.month, b.day, a.year, a.month, a.day),
              c.expected);
  }
}

TEST(TimeUtilCalendarTest, DaysBetweenAgreesWithAnIndependentCountAcrossYears) {
  const Date dates[] = {{1899, 3, 1},   {1900, 2, 28}, {1999, 12, 31}, {2000, 2, 29},
                        {2004, 1, 1},   {2016, 7, 4},  {2017, 12, 31}, {2018, 1, 1},
                        {2099, 11, 30}, {2400, 2, 29}};
  for (const Date& a : dates) {
    // The inner loop runs over the whole list again, so each pair is taken in both orders and each
    // date is also compared with itself.
    for (const Date& b : dates) {
      long long expected = std::llabs(daysFromCivil(a) - daysFromCivil(b));
      EXPECT_EQ(TimeUtil::daysBetween2Date(a.year, a.month, a.day, b.year, b.month, b.day),
                expected)
          << a.year << "-" << a.month << "-" << a.day << " to " << b.year << "-" << b.month << "-"
          << b.day;
    }
  }
}

TEST(TimeUtilCalendarTest, DayInWeekRunsMondayToSunday) {
  // 1 January 2018 was a Monday, so in that week the day of the month is the number of the
  // weekday.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(TimeUtil::dayInWeek(2018, 1, day), day);
  struct Case {
    Date date;
    int expected;
  };
  const Case cases[] = {{{2017, 12, 31}, 7}, {{2000, 2, 29}, 2}, {{2000, 3, 1}, 3},
                        {{1900, 1, 1}, 1},   {{2016, 2, 29}, 1}, {{2019, 1, 1}, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::dayInWeek(c.date.year, c.date.month, c.date.day), c.expected)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(TimeUtilCalendarTest, DayInWeekAgreesWithTheCLibraryOverManyDays) {
  // This zone has no summer time, so adding 86400 seconds from noon moves on exactly one calendar
  // day.
  ScopedTimeZone zone("UTC0");
  const int64_t start = localSeconds(1999, 12, 1, 12);
  for (int offset = 0; offset < 900; ++offset) {
    std::tm date = TimeUtil::currentNetTime(start + offset * 86400LL);
    // The C library counts Sunday as 0, dayInWeek as 7.
    int expected = date.tm_wday == 0 ? 7 : date.tm_wday;
    ASSERT_EQ(TimeUtil::dayInWeek(date.tm_year, date.tm_mon, date.tm_mday), expected)
        << date.tm_year << "-" << date.tm_mon << "-" << date.tm_mday;
  }
}

TEST(TimeUtilCalendarTest, StringToDateAcceptsOnlyRealDates) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Besides the shape of the text, the day is checked against the month and the leap year: 29
  // February passes in 2000 and 2016 but not in 1900 or 2017.
  const Case cases[] = {
      {"2018-01-31", true},  {"2000-02-29", true},  {"2016-02-29", true},  {"2017-02-29", false},
      {"1900-02-29", false}, {"2018-13-01", false}, {"2018-00-10", false}, {"2018-01-00", false},
      {"2018-04-31", false}, {"2018-1", false},     {"", false},           {"abcd-ef-gh", false},
  };
  for (const Case& c : cases) {
    int year = -1, month = -1, day = -1;
    EXPECT_EQ(TimeUtil::stringToDate(c.text, year, month, day), c.valid) << c.text;
  }
  int year = 0, month = 0, day = 0;
  ASSERT_TRUE(TimeUtil::stringToDate("2018-07-09", year, month, day));
  EXPECT_EQ(year, 2018);
  EXPECT_EQ(month, 7);
  EXPECT_EQ(day, 9);
}

TEST(TimeUtilCalendarTest, MarkTextIsReadAndNormalisedAsLocalTime) {
  ScopedTimeZone zone("UTC0");
  struct Case {
    const char* text;
    Date date;
    int hour;
    int minute;
  };
  // Fields out of range carry over, unlike in stringToDate: 30 February 2018 is two days past the
  // 28th, so 2 March, and hour 24 is midnight of the next day. A missing time reads as midnight.
  const Case cases[] = {
      {"2018/1/31 23:59:59", {2018, 1, 31}, 23, 59},
      {"2018/2/30 0:0:0", {2018, 3, 2}, 0, 0},
      {"2017/12/31 24:0:0", {2018, 1, 1}, 0, 0},
      {"2016/2/29 7:5:3", {2016, 2, 29}, 7, 5},
      {"2018/3/4", {2018, 3, 4}, 0, 0},
  };
  for (const Case& c : cases) {
    std::tm fields = TimeUtil::convert_string_to_tm(c.text);
    // The fields hold the full year and a month from 1 to 12, not the years since 1900 and months
    // from 0 of a usual tm.
    EXPECT_EQ(fields.tm_year, c.date.year) << c.text;
    EXPECT_EQ(fields.tm_mon, c.date.month) << c.text;
    EXPECT_EQ(fields.tm_mday, c.date.day) << c.text;
    EXPECT_EQ(fields.tm_hour, c.hour) << c.text;
    EXPECT_EQ(fields.tm_min, c.minute) << c.text;
  }
}

TEST(TimeUtilFormatTest, DurationTexts) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The form without hours lets the minutes grow
  // to 62, and GetTime writes the hour without a leading zero.
  EXPECT_EQ(TimeUtil::timeFormatToMS(3725), "62:05");
  EXPECT_EQ(TimeUtil::timeFormatToMS(0), "00:00");
  EXPECT_EQ(TimeUtil::timeFormatToHMS(3725), "01:02:05");
  EXPECT_EQ(TimeUtil::timeFormatToHMS(86399), "23:59:59");
  EXPECT_EQ(TimeUtil::timeFormatToHM(3725), "01:02");
  EXPECT_EQ(TimeUtil::GetTime(3725), "1:02:05");
  EXPECT_EQ(TimeUtil::GetTime(36609), "10:10:09");
  EXPECT_EQ(TimeUtil::GetTime(59), "0:00:59");
}

TEST(TimeUtilFormatTest, InstantTextsUseTheLocalTimeZone) {
  struct Case {
    const char* zone;
    const char* full;
    const char* date;
  };
  // The sign in these zone names is reversed: JST-9 is nine hours ahead of UTC. EST5 is five
  // behind, so second 0 still falls on the last day of 1969 there.
  const Case cases[] = {
      {"UTC0", "1970-01-01 00:00:00", "19700101"},
      {"JST-9", "1970-01-01 09:00:00", "19700101"},
      {"EST5", "1969-12-31 19:00:00", "19691231"},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(TimeUtil::timeFormatToYYMMDD(0), c.full) << c.zone;
    EXPECT_EQ(TimeUtil::timeFormatToYMD(0), c.date) << c.zone;
  }
}

class TimeUtilClockTest : public ::testing::Test {
 protected:
  void setLocalNow(int year, int month, int day, int hour, int minute, int second) {
    // The extra 250 ms show that currentTimeMillis keeps the fraction while the calendar fields
    // drop it.
    GameClock::setFixedMillis(localSeconds(year, month, day, hour, minute, second) * 1000 + 250);
  }

  ScopedTimeZone zone_{"JST-9"};
};

TEST_F(TimeUtilClockTest, ReadingsComeFromTheGameClock) {
  setLocalNow(2018, 1, 31, 23, 59, 30);
  EXPECT_EQ(TimeUtil::currentTimeMillis(), localSeconds(2018, 1, 31, 23, 59, 30) * 1000 + 250);
  std::tm now = TimeUtil::currentTime();
  EXPECT_EQ(now.tm_year, 2018);
  EXPECT_EQ(now.tm_mon, 1);
  EXPECT_EQ(now.tm_mday, 31);
  EXPECT_EQ(now.tm_hour, 23);
  EXPECT_EQ(now.tm_wday, 3);
  EXPECT_EQ(TimeUtil::currentDate().getText(), "20180131");
  EXPECT_EQ(TimeUtil::getSecTime("unused"), 30);
}

TEST_F(TimeUtilClockTest, AgoDatesCrossMonthAndYearEnds) {
  setLocalNow(2018, 1, 31, 0, 0, 5);
  // 31 days back from 31 January is 31 December of the year before, and a negative count goes
  // forward.
  const std::map<int, std::string> cases = {
      {0, "20180131"}, {1, "20180130"}, {31, "20171231"}, {365, "20170131"}, {-1, "20180201"}};
  for (const auto& [days, text] : cases) {
    EXPECT_EQ(TimeUtil::computeAgoDate(days).getText(), text) << days;
  }
}

TEST_F(TimeUtilClockTest, MonthLengthOfTheCurrentMonth) {
  struct Case {
    Date date;
    int days;
  };
  const Case cases[] = {{{2016, 2, 10}, 29},  {{2017, 2, 28}, 28}, {{2018, 4, 30}, 30},
                        {{2018, 12, 31}, 31}, {{2000, 2, 1}, 29},  {{2100, 2, 1}, 28}};
  for (const Case& c : cases) {
    setLocalNow(c.date.year, c.date.month, c.date.day, 12, 0, 0);
    EXPECT_EQ(TimeUtil::timeMonthMaxDay(), c.days) << c.date.year << "-" << c.date.month;
  }
}

TEST_F(TimeUtilClockTest, NetTimeIsTheLocalCalendarOfTheInstant) {
  std::tm date = TimeUtil::currentNetTime(1514764800);  // 2018-01-01 00:00 UTC
  EXPECT_EQ(date.tm_year, 2018);
  EXPECT_EQ(date.tm_mon, 1);
  EXPECT_EQ(date.tm_mday, 1);
  EXPECT_EQ(date.tm_hour, 9);
}

// The save dictionary as a map, counting writes.
class MapDictionary : public SaveDictionary {
 public:
  // A key that was never written gives an empty string, which the gate takes as no mark.
  std::string findStringValue(const std::string& key) override { return values[key]; }
  bool setValue(const std::string& value, const std::string& key, bool now) override {
    values[key] = value;
    ++writes;
    lastWriteWasNow = now;
    return true;
  }

  std::map<std::string, std::string> values;
  int writes = 0;
  bool lastWriteWasNow = false;
};

class TodayIsDoTest : public ::testing::Test {
 protected:
  void SetUp() override { TimeUtil::setSaveDictionary(&dictionary_); }
  // The dictionary is a member of the test and dies with it, so TimeUtil must let go of the
  // pointer first.
  void TearDown() override { TimeUtil::setSaveDictionary(nullptr); }

  // Sets the clock to the local moment and takes it as the network time, as the lobby does.
  // Takes the network time; the gates that taking it runs (the activity resets) are not
  // counted among the test's writes.
  void takeNetTime(int year, int month, int day, int hour, int minute, int second) {
    // The clock has to be set first, because setTimeNetSuccess takes the game date from it.
    GameClock::setFixedMillis(localSeconds(year, month, day, hour, minute, second) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
    dictionary_.writes = 0;
  }

  // Five hours behind UTC, the evening of the 31st is already 1 February in UTC, so a gate that
  // counted UTC days would fail the midnight test.
  ScopedTimeZone zone_{"EST5"};
  MapDictionary dictionary_;
};

TEST_F(TodayIsDoTest, UnknownGameDateAnswersFalseAndWritesNothing) {
  // takeNetTime is not called here, so the game date is unknown. Even the mark of an earlier day,
  // set below, then leaves the gate shut.
  EXPECT_FALSE(TimeUtil::todayIsDo("free_draw", true));
  dictionary_.values["sign_in"] = "2018/1/1 10:0:0";
  EXPECT_FALSE(TimeUtil::todayIsDo("sign_in", true));
  EXPECT_EQ(dictionary_.writes, 0);
}

TEST_F(TodayIsDoTest, FirstUseAnswersTrueAndStoresOnlyWhenAsked) {
  takeNetTime(2018, 1, 31, 9, 5, 7);
  // Asking with false leaves no mark, so the next call still finds the gate open. That call stores
  // the mark, and the third finds it and answers false without another write.
  EXPECT_TRUE(TimeUtil::todayIsDo("free_draw", false));
  EXPECT_EQ(dictionary_.writes, 0);
  EXPECT_TRUE(TimeUtil::todayIsDo("free_draw", true));
  EXPECT_EQ(dictionary_.values["free_draw"], "2018/1/31 9:5:7");
  EXPECT_TRUE(dictionary_.lastWriteWasNow);
  EXPECT_FALSE(TimeUtil::todayIsDo("free_draw", true));
  EXPECT_EQ(dictionary_.writes, 1);
}

TEST_F(TodayIsDoTest, OpensAgainOnlyOnceTheGameDateMovesPastMidnight) {
  takeNetTime(2018, 1, 31, 23, 59, 30);
  ASSERT_TRUE(TimeUtil::todayIsDo("free_draw", true));

  GameClock::advanceMillis(60 * 1000);  // 00:00:30 on the device, game date still the 31st
  EXPECT_FALSE(TimeUtil::todayIsDo("free_draw", true));

  // Taking the network time again moves the game date to 1 February, and this opens the gate, not
  // the passing of midnight on the clock.
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_TRUE(TimeUtil::todayIsDo("free_draw", true));
  EXPECT_EQ(dictionary_.values["free_draw"], "2018/2/1 0:0:30");
  EXPECT_FALSE(TimeUtil::todayIsDo("free_draw", true));
}

TEST_F(TodayIsDoTest, MarksOfEarlierDaysOpenTheGateAndLaterOnesKeepItShut) {
  takeNetTime(2018, 1, 1, 8, 0, 0);
  struct Case {
    const char* mark;
    bool open;
  };
  // Just the dates are compared. At 8:00 on 1 January a mark of 23:59:59 on the same day keeps the
  // gate shut, and one from a second before midnight opens it.
  const Case cases[] = {
      {"2017/12/31 23:59:59", true}, {"2016/2/29 0:0:0", true}, {"2018/1/1 0:0:0", false},
      {"2018/1/1 23:59:59", false},  {"2018/1/2 0:0:0", false}, {"2019/1/1 0:0:0", false},
      {"2017/12/32 1:0:0", false},  // normalises to 1 January
  };
  for (const Case& c : cases) {
    dictionary_.values["gate"] = c.mark;
    EXPECT_EQ(TimeUtil::todayIsDo("gate", false), c.open) << c.mark;
    // Asking with false must leave the mark as it was, even where the gate is open.
    EXPECT_EQ(dictionary_.values["gate"], c.mark);
  }
}

TEST_F(TodayIsDoTest, UnreadableMarkCountsAsAnEarlierDay) {
  takeNetTime(2018, 3, 4, 12, 0, 0);
  dictionary_.values["gate"] = "not a date";
  LogCapture log;
  // The broken mark is replaced by a good one, so it opens the gate once and not on each call.
  EXPECT_TRUE(TimeUtil::todayIsDo("gate", true));
  EXPECT_TRUE(log.contains("unreadable day mark"));
  EXPECT_EQ(dictionary_.values["gate"], "2018/3/4 12:0:0");
}

// Nothing has touched the save dictionary before the gate in this process: the gate still
// keeps its mark in the save.
TEST(TodayIsDoWithoutAHandedInDictionaryTest, KeepsItsMarkInTheSaveDictionary) {
  ScopedTimeZone zone("UTC0");
  GameClock::setFixedMillis(localSeconds(2018, 1, 1, 6, 30, 0) * 1000);
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_TRUE(TimeUtil::todayIsDo("gate", true));
  EXPECT_FALSE(TimeUtil::todayIsDo("gate", true));
  // Reading through DictionaryDao, not TimeUtil, shows that the mark reached the save itself.
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue("gate"), "2018/1/1 6:30:0");
}

// A program that registered no seams (AppDelegate::registerLayerSeams) has no game date and no
// save dictionary: the date reads as unknown and the gate stays shut, writing nothing.
class TodayIsDoWithoutTheSeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(localSeconds(2018, 1, 1, 6, 30, 0) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }
  // The tests take a presenter away for the whole process, so it is registered again for those
  // that follow.
  void TearDown() override { AppDelegate::registerLayerSeams(); }

  ScopedTimeZone zone_{"UTC0"};
};

TEST_F(TodayIsDoWithoutTheSeamsTest, WithoutAGameDateSourceTheDateIsUnknown) {
  // The network time was taken in SetUp, so the date is unknown purely because nothing hands it to
  // TimeUtil.
  GameDateSource::registerPresenter(nullptr);
  EXPECT_EQ(TimeUtil::gameDate().getYear(), 0);
  EXPECT_EQ(TimeUtil::gameSeconds(), 0);
  EXPECT_FALSE(TimeUtil::todayIsDo("gate", true));
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue("gate"), "");
}

TEST_F(TodayIsDoWithoutTheSeamsTest, WithoutASaveDictionaryTheGateStaysShut) {
  // The game date stays known here, so the gate gets as far as asking for the dictionary and logs
  // that there is none.
  SaveDictionary::registerPresenter(nullptr);
  LogCapture log;
  EXPECT_FALSE(TimeUtil::todayIsDo("gate", true));
  EXPECT_TRUE(log.contains("no save dictionary"));
  // hasKey tells a missing entry from one holding an empty text, which findStringValue might not.
  EXPECT_FALSE(DictionaryDao::getInstance()->hasKey("gate"));
}

}  // namespace
