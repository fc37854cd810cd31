/*
 * Checks the clock the game reads, which follows the system or stands at a fixed time that only
 * advanceMillis or a new setting moves. The setting is static and lasts from one test to the next,
 * so the first test needs a process in which no fixed time is set. Rejected settings and refused
 * advances leave the clock as it was and write a log line.
 */
#include "Util/GameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::localSeconds;
using testing_support::LogCapture;
using testing_support::ScopedTimeZone;

TEST(GameClockTest, DefaultsToTheSystemClock) {
  using namespace std::chrono;
  int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_FALSE(GameClock::isFixed());
  // The two clocks are read one after the other, so a minute of difference is allowed.
  EXPECT_LT(std::llabs(GameClock::currentMillis() - system), 60 * 1000);
}

TEST(GameClockTest, FixedClockStandsUntilAdvanced) {
  GameClock::setFixedMillis(1514764800123);
  EXPECT_TRUE(GameClock::isFixed());
  EXPECT_EQ(GameClock::currentMillis(), 1514764800123);
  EXPECT_EQ(GameClock::currentMillis(), 1514764800123);
  EXPECT_EQ(GameClock::currentSeconds(), 1514764800);
  GameClock::advanceMillis(16);
  GameClock::advanceMillis(900);
  // 123 + 16 + 900 = 1039 ms, which carries into the next second.
  EXPECT_EQ(GameClock::currentMillis(), 1514764801039);
  EXPECT_EQ(GameClock::currentSeconds(), 1514764801);
  GameClock::useSystemClock();
  EXPECT_FALSE(GameClock::isFixed());
}

// Seconds are rounded down, not towards zero: -1 ms belongs to second -1 and -1001 ms to second
// -2, where plain integer division would give 0 and -1.
TEST(GameClockTest, SecondsRoundDownBeforeTheEpoch) {
  GameClock::setFixedMillis(-1);
  EXPECT_EQ(GameClock::currentSeconds(), -1);
  GameClock::setFixedMillis(-1000);
  EXPECT_EQ(GameClock::currentSeconds(), -1);
  GameClock::setFixedMillis(-1001);
  EXPECT_EQ(GameClock::currentSeconds(), -2);
}

TEST(GameClockTest, AdvancingTheSystemClockIsRefused) {
  GameClock::useSystemClock();
  LogCapture log;
  GameClock::advanceMillis(1000);
  EXPECT_FALSE(GameClock::isFixed());
  EXPECT_TRUE(log.contains("cannot be advanced"));
}

TEST(GameClockTest, SettingFromText) {
  // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC, so 09:00 local time
  // is midnight UTC, 1514764800. Bare digits are seconds and do not depend on the zone.
  ScopedTimeZone zone("JST-9");
  struct Case {
    const char* text;
    int64_t seconds;
  };
  const Case cases[] = {
      {"1514764800", 1514764800},
      {"0", 0},
      {"2018-01-01 09:00:00", 1514764800},
      {"2018-01-01T09:00:00", 1514764800},
      {"2018-01-01", localSeconds(2018, 1, 1)},
      {"2016-02-29 23:59:59", localSeconds(2016, 2, 29, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(GameClock::setFixedFromText(c.text)) << c.text;
    EXPECT_EQ(GameClock::currentMillis(), c.seconds * 1000) << c.text;
  }
}

TEST(GameClockTest, TextsThatAreNoMomentChangeNothing) {
  const char* cases[] = {"",
                         "abc",
                         "12x",
                         "2018-02-30",
                         "2017-02-29",
                         "2018-13-01",
                         "2018-01-01 12:60:00",
                         "2018-01-01 25:00:00",
                         "2018-01-01 12:00",
                         "2018-01-01 12:00:00 extra",
                         "2018-01-01X12:00:00",
                         "-5"};
  GameClock::setFixedMillis(42);
  for (const char* text : cases) {
    LogCapture log;
    EXPECT_FALSE(GameClock::setFixedFromText(text)) << text;
    EXPECT_TRUE(log.contains("not a clock setting")) << text;
    EXPECT_EQ(GameClock::currentMillis(), 42) << text;
  }
}

}  // namespace
