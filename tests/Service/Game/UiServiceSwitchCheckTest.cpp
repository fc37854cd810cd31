// The switch check: "findSwitchs" is asked for when more than 600 seconds of the local day
// passed since the last check.
#include <gtest/gtest.h>

#include <string>

#include "Service/Game/UiService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingTransport.h"

namespace {

class UiServiceSwitchCheckTest : public ::testing::Test {
 protected:
  testing_support::RecordingTransport transport;

  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }
};

TEST_F(UiServiceSwitchCheckTest, AsksForTheSwitchesOnlyMoreThanTenMinutesAfterTheLastCheck) {
  struct Case {
    const char* time;
    bool asks;
  };
  // Seconds of the day: 600 is not above the start (0); 601 is; 1201 is 600 after it.
  const Case cases[] = {
      {"2026-12-27 00:10:00", false}, {"2026-12-27 00:10:01", true},
      {"2026-12-27 00:20:01", false}, {"2026-12-27 00:20:02", true},
      {"2026-12-28 00:05:00", false},  // a new day starts below the last check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    ASSERT_TRUE(GameClock::setFixedFromText(c.time));
    UiService::getInstance()->checkSwitch();
    ASSERT_EQ(transport.sent().size(), c.asks ? 1u : 0u);
    transport.clear();
    if (!c.asks)
      continue;
    const HttpData* request = CommandService::getInstance()->getPending("findSwitchs");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getRequestData(), nullptr);
    EXPECT_FALSE(request->getQueue());
    EXPECT_TRUE(request->getAsyn());
  }
}

}  // namespace
