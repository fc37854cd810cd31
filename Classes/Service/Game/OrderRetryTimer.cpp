/*
 * Keeps one repeating scheduler entry, identified by a key and the address of a file-local
 * variable; starting, stopping and the running check must all use that same pair.
 */
#include "Service/Game/OrderRetryTimer.h"

#include "Service/Game/PlayerService.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kTimerKey = "order_retry";

// The scheduler's target: the timer has no object of its own.
int timerTarget = 0;

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

void OrderRetryTimer::start() {
  if (isRunning())
    return;
  scheduler()->schedule([](float) { PlayerService::getInstance()->checkBuyOrder(); }, &timerTarget,
                        kIntervalSeconds, false, kTimerKey);
}

// May run inside the timer's own callback, when checkBuyOrder finds nothing waiting.
void OrderRetryTimer::stop() {
  scheduler()->unschedule(kTimerKey, &timerTarget);
}

bool OrderRetryTimer::isRunning() {
  return scheduler()->isScheduled(kTimerKey, &timerTarget);
}
