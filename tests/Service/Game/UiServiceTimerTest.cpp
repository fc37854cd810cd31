// The service's timers on the director's scheduler: the lobby's task bubble and the retry of
// the waiting orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Service/Game/OrderRetryTimer.h"
#include "Service/Game/UiService.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

// Advances the scheduler by whole seconds.
void runSeconds(int seconds) {
  // One update for each second, so that a timer of several seconds fires at its own second and not
  // in one long step.
  for (int i = 0; i < seconds; ++i) scheduler()->update(1.0f);
}

// The second counts from the timer's start, and the notices are the total so far, not those since
// the case before.
struct TalkCase {
  int atSecond;
  bool shown;
  std::size_t notices;
};

TEST(UiServiceTimerTest, TheTaskBubbleHidesEverySixAndShowsEveryTwentySixSeconds) {
  UiService* ui = UiService::getInstance();
  EXPECT_TRUE(ui->getIsShowTaskTalk());
  economy_test::NoticeRecorder notices({"update_task_talk"});
  ui->taskTalkTimerStart();
  // Hiding falls on seconds 6, 12, 18 and 24, which makes four notices; showing on 26 is the fifth
  // and hiding on 30 the sixth.
  const TalkCase cases[] = {
      {5, true, 0}, {6, false, 1}, {24, false, 4}, {26, true, 5}, {30, false, 6}};
  int now = 0;
  for (const TalkCase& c : cases) {
    SCOPED_TRACE(c.atSecond);
    runSeconds(c.atSecond - now);
    now = c.atSecond;
    EXPECT_EQ(ui->getIsShowTaskTalk(), c.shown);
    EXPECT_EQ(notices.seen().size(), c.notices);
  }
  // The service outlives the test, so its timers are taken off the scheduler here.
  scheduler()->unscheduleAllForTarget(ui);
}

TEST(UiServiceTimerTest, TheOrderRetryIsThePlayerServicesTimer) {
  UiService* ui = UiService::getInstance();
  ui->reorderTimerStart();
  EXPECT_TRUE(OrderRetryTimer::isRunning());
  ui->reorderTimerStart();  // already running: nothing changes
  EXPECT_TRUE(OrderRetryTimer::isRunning());
  // A single stop is enough after two starts, so the starts are not counted.
  ui->reorderTimerStop();
  EXPECT_FALSE(OrderRetryTimer::isRunning());
}

}  // namespace
