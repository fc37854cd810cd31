/*
 * Drives a scheduler by hand with chosen time steps and records which update each callback ran in.
 * Together the tests fix the order within an update: queued functions, then per-frame updates by
 * rising priority, then timers. They also fix what callbacks may change while an update runs:
 * removed work stops at once, while added work joins in a later phase or the next update. Work
 * belongs to a target address, so many targets are plain integers that serve only as an address.
 */
#include "engine/base/Scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A target that records the frames on which its callback ran and the dt it was given.
struct Recorder {
  std::vector<int> frames;
  std::vector<float> elapsed;
  int frame = 0;

  // The callback keeps a pointer to this recorder, so the recorder must not move or go away while
  // the callback can still run.
  engine::SchedulerFunc callback() {
    return [this](float dt) {
      frames.push_back(frame);
      elapsed.push_back(dt);
    };
  }
};

// The frame number goes up before the update, so the first update is frame 1. Further calls with
// the same recorder go on counting.
void runFrames(engine::Scheduler& scheduler, Recorder& recorder, int count, float dt) {
  for (int i = 0; i < count; ++i) {
    ++recorder.frame;
    scheduler.update(dt);
  }
}

struct TimerCase {
  const char* what;
  float interval;
  // Counts the calls after the first, so 2 gives three calls.
  unsigned int repeat;
  float delay;
  float dt;
  int frames;
  std::vector<int> expectedFrames;
};

TEST(SchedulerTest, IntervalRepeatAndDelayDecideTheFramesOfTheCalls) {
  // A delay takes the place of the first interval: with delay 1.0, interval 0.5 and steps of 0.25,
  // the calls fall at 1.0 and 1.5 seconds, which are frames 4 and 6. In the sixty-frame case,
  // sixty steps of 1.0f / 60 need not add up to exactly 1, and the call must still not slip to
  // frame 61.
  const std::vector<TimerCase> cases = {
      {"one-shot after a delay", 0.0f, 0, 1.0f, 0.25f, 10, {4}},
      {"one-shot without delay runs on the next update", 0.0f, 0, 0.0f, 0.25f, 5, {1}},
      {"every interval, twice more", 0.5f, 2, 0.0f, 0.25f, 12, {2, 4, 6}},
      {"delay first, then the interval", 0.5f, 1, 1.0f, 0.25f, 12, {4, 6}},
      {"interval 0 runs every update", 0.0f, 3, 0.0f, 0.1f, 6, {1, 2, 3, 4}},
      {"a long frame gives one call, not a burst", 0.25f, 2, 0.0f, 1.0f, 3, {1, 2, 3}},
      {"a second at sixty frames a second is frame sixty",
       1.0f,
       1,
       0.0f,
       1.0f / 60,
       125,
       {60, 120}},
  };
  for (const TimerCase& c : cases) {
    engine::Scheduler scheduler;
    Recorder recorder;
    scheduler.schedule(recorder.callback(), &recorder, c.interval, c.repeat, c.delay, false,
                       "timer");
    runFrames(scheduler, recorder, c.frames, c.dt);
    EXPECT_EQ(recorder.frames, c.expectedFrames) << c.what;
    // A timer that has made its last call is removed without being unscheduled.
    EXPECT_FALSE(scheduler.isScheduled("timer", &recorder)) << c.what;
  }
}

TEST(SchedulerTest, CallbackGetsTheTimeSinceItsPreviousCall) {
  engine::Scheduler scheduler;
  Recorder recorder;
  scheduler.schedule(recorder.callback(), &recorder, 0.5f, 1, 1.0f, false, "timer");
  runFrames(scheduler, recorder, 8, 0.25f);
  // The first call gets the whole delay and the second one interval, not the 0.25 of the update
  // that triggered them.
  EXPECT_EQ(recorder.elapsed, (std::vector<float>{1.0f, 0.5f}));
}

TEST(SchedulerTest, TimeScaleStretchesTimersAndUpdates) {
  engine::Scheduler scheduler;
  Recorder timer;
  Recorder perFrame;
  scheduler.setTimeScale(0.5f);
  scheduler.schedule(timer.callback(), &timer, 1.0f, engine::Scheduler::REPEAT_FOREVER, 0, false,
                     "tick");
  scheduler.scheduleUpdate(&perFrame, 0, false, perFrame.callback());
  for (int i = 1; i <= 8; ++i) {
    // Both recorders share the update, so their frame numbers are set together here instead of
    // through runFrames.
    timer.frame = perFrame.frame = i;
    scheduler.update(0.5f);
  }
  // At half speed a step of 0.5 counts as 0.25, so an interval of 1.0 is reached on each fourth
  // update.
  EXPECT_EQ(timer.frames, (std::vector<int>{4, 8}));
  ASSERT_FALSE(perFrame.elapsed.empty());
  EXPECT_FLOAT_EQ(perFrame.elapsed.front(), 0.25f);
  // A negative scale is raised to 0, so time can stop but not run backwards.
  scheduler.setTimeScale(-3.0f);
  EXPECT_EQ(scheduler.getTimeScale(), 0.0f);
}

TEST(SchedulerTest, PerFrameUpdatesRunByPriorityThenTimers) {
  engine::Scheduler scheduler;
  std::vector<std::string> order;
  int a = 0, b = 0, c = 0, d = 0, timer = 0;
  auto note = [&order](const char* name) {
    return [&order, name](float) { order.push_back(name); };
  };
  // Added first but expected last, because timers run after the per-frame updates. The two targets
  // with priority 5 run in the order they were added.
  scheduler.schedule(note("timer"), &timer, 0, false, "t");
  scheduler.scheduleUpdate(&a, 5, false, note("5"));
  scheduler.scheduleUpdate(&b, -1, false, note("-1"));
  scheduler.scheduleUpdate(&c, 5, false, note("5 later"));
  scheduler.scheduleUpdate(&d, engine::Scheduler::PRIORITY_SYSTEM, false, note("system"));
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"system", "-1", "5", "5 later", "timer"}));
}

TEST(SchedulerTest, PausedTargetKeepsItsWorkUntilResumed) {
  engine::Scheduler scheduler;
  Recorder paused;
  Recorder other;
  scheduler.schedule(paused.callback(), &paused, 0, false, "work");
  scheduler.scheduleUpdate(&paused, 0, false, paused.callback());
  scheduler.schedule(other.callback(), &other, 0, false, "work");
  scheduler.pauseTarget(&paused);
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_TRUE(paused.frames.empty());
  EXPECT_EQ(other.frames.size(), 2u);
  // A paused timer still counts as scheduled.
  EXPECT_TRUE(scheduler.isScheduled("work", &paused));
  // Work added while paused waits as well.
  scheduler.scheduleOnce(paused.callback(), &paused, 0, "later");
  scheduler.update(0.1f);
  EXPECT_TRUE(paused.frames.empty());
  scheduler.resumeTarget(&paused);
  scheduler.update(0.1f);
  // One call each from the timer, the per-frame update and the one-shot. The updates missed during
  // the pause are not made up for.
  EXPECT_EQ(paused.frames.size(), 3u);
}

TEST(SchedulerTest, UnschedulingInsideACallbackStopsTheVictimAtOnce) {
  engine::Scheduler scheduler;
  int first = 0, second = 0, self = 0;
  int secondCalls = 0, selfCalls = 0;
  // Added before its victim, so it runs first. The victim is due in the same update and must still
  // not be called.
  scheduler.schedule([&](float) { scheduler.unschedule("victim", &second); }, &first, 0, false,
                     "killer");
  scheduler.schedule([&](float) { ++secondCalls; }, &second, 0, false, "victim");
  scheduler.schedule(
      [&](float) {
        ++selfCalls;
        scheduler.unscheduleAllForTarget(&self);
      },
      &self, 0, false, "self");
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_FALSE(scheduler.isScheduled("self", &self));
}

TEST(SchedulerTest, WorkScheduledInsideACallbackStartsNextUpdate) {
  engine::Scheduler scheduler;
  int target = 0;
  std::vector<int> calls;
  int frame = 0;
  scheduler.scheduleOnce(
      [&](float) {
        calls.push_back(frame);
        // A one-shot that arms itself again under its own key.
        scheduler.scheduleOnce([&](float) { calls.push_back(frame); }, &target, 0, "once");
      },
      &target, 0, "once");
  // The callbacks capture frame by reference, so they record the number of the current update.
  for (frame = 1; frame <= 3; ++frame) scheduler.update(0.1f);
  // Even with no delay, the one-shot armed in update 1 waits for update 2. The second callback
  // arms nothing, so update 3 adds no call.
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(SchedulerTest, SchedulingAPendingKeyAgainKeepsItsRemainingDelay) {
  engine::Scheduler scheduler;
  Recorder recorder;
  scheduler.scheduleOnce(recorder.callback(), &recorder, 1.0f, "show");
  runFrames(scheduler, recorder, 2, 0.25f);
  // Half of the delay has passed. The call still comes on frame 4, where starting the delay again
  // would move it to frame 6.
  scheduler.scheduleOnce(recorder.callback(), &recorder, 1.0f, "show");
  runFrames(scheduler, recorder, 6, 0.25f);
  EXPECT_EQ(recorder.frames, (std::vector<int>{4}));
}

// Many targets, so that removals outside an update leave enough removed entries for the
// scheduler to compact its lists.
TEST(SchedulerTest, UnschedulingManyTargetsKeepsTheOrderOfTheRest) {
  engine::Scheduler scheduler;
  std::vector<int> targets(40);
  std::vector<int> updateOrder;
  std::vector<int> timerOrder;
  for (int i = 0; i < 40; ++i) {
    scheduler.scheduleUpdate(&targets[i], i % 3, false,
                             [&updateOrder, i](float) { updateOrder.push_back(i); });
    scheduler.schedule([&timerOrder, i](float) { timerOrder.push_back(i); }, &targets[i], 0, false,
                       "tick");
  }
  for (int i = 0; i < 40; ++i) {
    if (i % 4 != 0)
      scheduler.unscheduleAllForTarget(&targets[i]);
  }
  scheduler.update(0.1f);
  // The multiples of 4 remain, grouped by priority i % 3: 0, 12, 24 and 36 have 0, then 4, 16 and
  // 28 have 1, then 8, 20 and 32 have 2. Within a group they keep the order in which they were
  // added.
  EXPECT_EQ(updateOrder, (std::vector<int>{0, 12, 24, 36, 4, 16, 28, 8, 20, 32}));
  EXPECT_EQ(timerOrder, (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));
  EXPECT_FALSE(scheduler.isUpdateScheduled(&targets[1]));
  EXPECT_TRUE(scheduler.isUpdateScheduled(&targets[4]));
}

// Updates and timers scheduled from inside an update: updates wait for the next update, and so
// do timers scheduled by a timer; a timer scheduled by a per-frame update runs in the same
// update's timer phase, since the timers come after the updates.
TEST(SchedulerTest, WorkAddedDuringAnUpdateJoinsAtItsPlace) {
  engine::Scheduler scheduler;
  int host = 0, lateUpdate = 0, early = 0, fromTimer = 0, fromUpdate = 0;
  std::vector<std::string> order;
  auto note = [&order](const char* name) {
    return [&order, name](float) { order.push_back(name); };
  };
  scheduler.scheduleUpdate(&host, 0, false, [&](float) {
    order.push_back("host");
    // Makes the additions happen in the first update only; by the second, the late update is
    // already scheduled.
    if (scheduler.isUpdateScheduled(&lateUpdate))
      return;
    scheduler.scheduleUpdate(&lateUpdate, 5, false, note("late update"));
    scheduler.scheduleUpdate(&early, -5, false, note("early update"));
    scheduler.schedule(note("timer from update"), &fromUpdate, 0, false, "t");
  });
  scheduler.scheduleOnce(
      [&](float) {
        order.push_back("once");
        scheduler.schedule(note("timer from timer"), &fromTimer, 0, false, "t");
      },
      &host, 0, "once");
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"host", "once", "timer from update"}));
  order.clear();
  scheduler.update(0.1f);
  // The early update now runs ahead of the host because -5 sorts before 0. The one-shot is used
  // up, so "once" is missing.
  EXPECT_EQ(order, (std::vector<std::string>{"early update", "host", "late update",
                                             "timer from update", "timer from timer"}));
}

// A capture that counts the copies of the callback still alive.
TEST(SchedulerTest, UnschedulingOutsideAnUpdateDropsTheCallbackAtOnce) {
  engine::Scheduler scheduler;
  int target = 0;
  auto token = std::make_shared<int>(0);
  scheduler.schedule([token](float) {}, &target, 0, false, "held");
  scheduler.scheduleUpdate(&target, 0, false, [token](float) {});
  // One reference is the local token, and the other two belong to the stored callbacks.
  EXPECT_EQ(token.use_count(), 3);
  scheduler.unscheduleAllForTarget(&target);
  EXPECT_EQ(token.use_count(), 1);
}

// A per-frame update that unschedules its own target and schedules it again under another key:
// its timer is not called, the new one-shot joins the same update's timers.
TEST(SchedulerTest, ACallbackRemovingItsOwnTargetKeepsRunningSafely) {
  engine::Scheduler scheduler;
  int target = 0, other = 0;
  std::vector<std::string> order;
  auto token = std::make_shared<int>(0);
  // The token is captured by value, so its count shows whether this callback still exists after it
  // has removed itself.
  scheduler.scheduleUpdate(&target, 0, false, [&, token](float) {
    scheduler.unscheduleAllForTarget(&target);
    // Still alive here: the running callback goes only after the update.
    order.push_back("self " + std::to_string(token.use_count()));
    scheduler.scheduleOnce([&](float) { order.push_back("again"); }, &target, 0, "again");
  });
  scheduler.schedule([&](float) { order.push_back("self timer"); }, &target, 0, false, "t");
  scheduler.scheduleUpdate(&other, 0, false, [&](float) { order.push_back("other"); });
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  // The count of 2 is the local token plus the running callback. The second update adds only
  // "other", since the one-shot has run and the target's own update is gone.
  EXPECT_EQ(order, (std::vector<std::string>{"self 2", "other", "again", "other"}));
  EXPECT_EQ(token.use_count(), 1);
}

class SelectorTarget : public engine::Ref {
 public:
  void tick(float) { ++ticks; }
  int ticks = 0;
};

TEST(SchedulerTest, SelectorsAreKeyedByTargetAndMember) {
  engine::Scheduler scheduler;
  auto* target = new SelectorTarget();
  scheduler.schedule(SCHEDULE_SELECTOR(SelectorTarget::tick), target, 0, false);
  EXPECT_TRUE(scheduler.isScheduled(SCHEDULE_SELECTOR(SelectorTarget::tick), target));
  scheduler.update(0.1f);
  scheduler.unschedule(SCHEDULE_SELECTOR(SelectorTarget::tick), target);
  scheduler.update(0.1f);
  // Only the update before unschedule reached the target, so the same member and target found the
  // timer again.
  EXPECT_EQ(target->ticks, 1);
  target->release();
}

TEST(SchedulerTest, FunctionsQueuedFromAnotherThreadRunAtTheNextUpdateOnItsThread) {
  engine::Scheduler scheduler;
  std::vector<int> order;
  std::thread::id ranOn;
  std::thread poster([&] {
    for (int i = 0; i < 3; ++i) {
      scheduler.performFunctionInGLThread([&order, &ranOn, i] {
        order.push_back(i);
        ranOn = std::this_thread::get_id();
      });
    }
  });
  // Waiting for the thread makes sure that all three functions are queued before the check that
  // none has run.
  poster.join();
  EXPECT_TRUE(order.empty());
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(SchedulerTest, QueuedFunctionsRunBeforeTheFrameAndQueueingInsideWaits) {
  engine::Scheduler scheduler;
  int target = 0;
  std::vector<std::string> order;
  scheduler.scheduleUpdate(&target, 0, false, [&](float) { order.push_back("update"); });
  scheduler.performFunctionInGLThread([&] {
    order.push_back("queued");
    // Queued while the queue is being run, so it waits for the next update. Otherwise a function
    // that queues itself again could keep an update from ending.
    scheduler.performFunctionInGLThread([&] { order.push_back("queued inside"); });
  });
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"queued", "update"}));
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"queued", "update", "queued inside", "update"}));
}

TEST(SchedulerTest, ThreadsQueueWhileFramesRunWithoutLosingAFunction) {
  engine::Scheduler scheduler;
  // A plain int is enough: the posting threads only queue the increments, and the thread that
  // calls update runs them.
  int ran = 0;
  std::atomic<int> postersLeft{4};
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      for (int i = 0; i < 500; ++i) scheduler.performFunctionInGLThread([&ran] { ++ran; });
      --postersLeft;
    });
  }
  while (postersLeft > 0) scheduler.update(0.0f);
  for (std::thread& poster : posters) poster.join();
  // The last functions may have been queued after the loop's final update began, so one more
  // update is needed to reach 4 * 500 = 2000.
  scheduler.update(0.0f);
  EXPECT_EQ(ran, 2000);
}

}  // namespace
