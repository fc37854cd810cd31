// The network time: the server's minutes become the game time and date, a reply that is no
// time is refused, and the endless mode's weekly update check over a walk of days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/RecordingPresenters.h"
#include "support/RecordingTransport.h"

namespace {

// Looks the message up by key, so the comparisons do not depend on the language in use.
std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The clock is fixed, messages go to a recorder and commands go to a recording transport, so the
// time logic runs without a server and with a known "today".
class UiServiceNetTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GameClock::setFixedFromText("2026-01-09 12:00:00")); }
  // The clock is global, so it must go back to system time or later tests in the process would see
  // 2026.
  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  // Builds a reply as the server would send it, in minutes since 1970. A date in 2026 is about
  // 29.5 million minutes, which fits the int.
  static engine::RefPtr<IntBaseNet> minutes(int64_t value) {
    auto reply = engine::makeRef<IntBaseNet>();
    reply->setValue(static_cast<int>(value));
    return reply;
  }

  UiService* ui = UiService::getInstance();
  testing_support::RecordingPresenters presented;
  testing_support::RecordingTransport transport;
};

TEST_F(UiServiceNetTimeTest, TheServersMinutesBecomeTheGameTime) {
  const int64_t now = GameClock::currentSeconds();
  ui->getTimeNetSuccess(minutes(now / 60).get());
  // Despite its name, getNetMillis holds seconds. Dividing and multiplying by 60 drops the odd
  // seconds, which a reply in whole minutes cannot carry.
  EXPECT_EQ(ui->getNetMillis(), now / 60 * 60);
  EXPECT_EQ(ui->getYear(), 2026);
  EXPECT_EQ(ui->getMonth(), 1);
  EXPECT_EQ(ui->getDay(), 9);
  EXPECT_TRUE(presented.messages().empty());
}

TEST_F(UiServiceNetTimeTest, AServerDateThatIsNotTodayIsShown) {
  // 2 x 86400 seconds back from 9 January is 7 January. The service takes over that date and also
  // shows the message.
  const int64_t twoDaysAgo = GameClock::currentSeconds() - 2 * 86400;
  ui->getTimeNetSuccess(minutes(twoDaysAgo / 60).get());
  EXPECT_EQ(ui->getDay(), 7);
  EXPECT_EQ(presented.lastMessage(), text("NET_TIME_ERROR"));
}

TEST_F(UiServiceNetTimeTest, AReplyThatIsNoTimeShowsTheNetworkError) {
  for (const int value : {0, -5}) {
    SCOPED_TRACE(value);
    // Clears the earlier message so that each value must produce its own.
    presented.clear();
    ui->getTimeNetSuccess(minutes(value).get());
    EXPECT_EQ(presented.lastMessage(), text("NETERROR"));
    // A refused reply leaves the time at 0, the value for "not known".
    EXPECT_EQ(ui->getNetMillis(), 0);
  }
  ui->getTimeNetSuccess(nullptr);
  EXPECT_EQ(presented.lastMessage(), text("NETERROR"));
}

// Follows one request from the command sent, through the reply, to the caller's callback, then
// shows that a second request sends nothing.
TEST_F(UiServiceNetTimeTest, TheTimeIsAskedForUntilItIsKnownAndItsReplyReachesTheCaller) {
  int answered = 0;
  ui->getNetTime([&answered](ModelBase*) { ++answered; }, nullptr, true);
  EXPECT_EQ(transport.sent(), (std::vector<std::string>{"timeAction.action"}));

  const int64_t now = GameClock::currentSeconds();
  CommandService* service = CommandService::getInstance();
  // Queues the reply as JSON text, as if it had come from the network. The three closing braces
  // end the data, the message and the whole object.
  service->addexecuteCommand(R"({"responseMsg":{"command":"timeAction","data":{"value":)" +
                             std::to_string(now / 60) + "}}}");
  service->executeCommand(0);
  // The callback runs once, and the service has stored the time as well, so the caller need not do
  // it.
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(ui->getNetMillis(), now / 60 * 60);

  // Forgets the first command so that an empty list proves the second call sent none.
  transport.clear();
  ui->getNetTime(nullptr, nullptr, true);
  EXPECT_TRUE(transport.sent().empty()) << "the time is known and the date is today";
}

// An update is due when a Friday since the stored date has not been updated yet, or when seven
// days have passed. From 10 to 16 January is six days and the 16th is already updated, so nothing
// is due; on the 17th the seventh day makes it due.
TEST_F(UiServiceNetTimeTest, TheEndlessUpdateIsDueAfterAFridayOfAnotherDayOrAWeek) {
  struct Case {
    const char* what;
    // The stored date the days are counted from, always in 2026 here; updatedDay is the day of the
    // month of the last update, with no month of its own.
    int storedMonth;
    int storedDay;
    int updatedDay;
    const char* today;
    bool due;
  };
  // 2026-01-02, 01-09, 01-16 and 01-30 are Fridays.
  const Case cases[] = {
      {"a Friday on another day", 1, 5, 2, "2026-01-09 12:00:00", true},
      {"the Friday already updated", 1, 9, 9, "2026-01-09 12:00:00", false},
      {"no Friday yet", 1, 5, 2, "2026-01-08 12:00:00", false},
      {"six days to the updated Friday", 1, 10, 16, "2026-01-16 12:00:00", false},
      {"seven days", 1, 10, 16, "2026-01-17 12:00:00", true},
      {"a Friday before the month's end", 1, 29, 2, "2026-02-01 12:00:00", true},
      {"across the month's end without a Friday", 1, 31, 30, "2026-02-05 12:00:00", false},
  };
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(GameClock::setFixedFromText(c.today));
    // The service must take the new date in before it is asked, since the rows change "today" on
    // the same instance.
    ui->setTimeNetSuccess();
    ASSERT_TRUE(dictionary->setValue(2026, "endLessYear", true));
    ASSERT_TRUE(dictionary->setValue(c.storedMonth, "endLessMonth", true));
    ASSERT_TRUE(dictionary->setValue(c.storedDay, "endLessDay", true));
    ASSERT_TRUE(dictionary->setValue(c.updatedDay, "endLessUpdate", true));
    EXPECT_EQ(ui->endlessIsDoUpdate(), c.due);
  }
}

}  // namespace
