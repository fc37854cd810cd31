// The battle's loading queue driven by the director's frames: one step a frame in order, the
// end of loading exactly once (from the emptied queue or from an asynchronous armature load
// reaching 1 first), steps left over still one a frame, and callbacks that outlive the queue.
#include "Service/Game/BattleLoadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kBloodOne = "armature/debris/beiji_xue_1/beiji_xue_1.ExportJson";
const char* const kBloodTwo = "armature/debris/beiji_xue_2/beiji_xue_2.ExportJson";

class BattleLoadQueueTest : public ::testing::Test {
 protected:
  BattleLoadQueueTest() : queue(std::make_unique<BattleLoadQueue>([this] { ++loadedCalls; })) {}

  // A step that writes its name into the log of the running frame.
  BattleLoadQueue::Step step(const std::string& name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(frame)); };
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      engine::Director::getInstance()->mainLoop(kFrame);
      if (queue != nullptr && queue->isLoaded() && loadedFrame == 0)
        loadedFrame = frame;
    }
  }

  int frame = 0;
  int loadedCalls = 0;
  int loadedFrame = 0;
  std::vector<std::string> events;
  std::unique_ptr<BattleLoadQueue> queue;
};

TEST_F(BattleLoadQueueTest, RunsOneStepPerFrameInOrderThenEndsOnce) {
  queue->push(step("a"));
  queue->push(step("b"));
  queue->push(step("c"));
  queue->start();
  runFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a@1"}));
  runFrames(5);
  EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_EQ(loadedFrame, 4);  // the frame that finds the queue empty
  EXPECT_FALSE(queue->isRunning());
}

TEST_F(BattleLoadQueueTest, AnEmptyQueueEndsLoadingOnItsFirstFrame) {
  queue->start();
  EXPECT_EQ(loadedCalls, 0);
  runFrames(1);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_FALSE(queue->isRunning());
  runFrames(3);
  EXPECT_EQ(loadedCalls, 1);
}

TEST_F(BattleLoadQueueTest, OnlyTheFirstReportOfAtLeastOneActs) {
  struct Case {
    std::vector<float> reports;
    int reportThatEnds;  // index into reports, or -1
  };
  const Case cases[] = {
      {{0.0f, 0.5f, 0.99f}, -1},
      {{0.5f, 1.0f, 0.5f, 100.0f}, 1},
      {{100.0f, 1.0f}, 0},
      {{0.999999f, 1.5f}, 1},
  };
  for (const Case& c : cases) {
    int calls = 0;
    BattleLoadQueue fresh([&calls] { ++calls; });
    int endedAt = -1;
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
      fresh.dataLoaded(c.reports[i]);
      if (calls == 1 && endedAt < 0)
        endedAt = static_cast<int>(i);
    }
    EXPECT_EQ(endedAt, c.reportThatEnds) << "first report " << c.reports.front();
    EXPECT_EQ(calls, c.reportThatEnds < 0 ? 0 : 1);
  }
}

TEST_F(BattleLoadQueueTest, AsyncLoadReachingOneEndsLoadingWhileStepsRunOn) {
  auto* armatures = engine::ArmatureDataManager::getInstance();
  queue->push([this, armatures] {
    armatures->addArmatureFileInfoAsync(kBloodOne, queue->progressCallback());
    armatures->addArmatureFileInfoAsync(kBloodTwo, queue->progressCallback());
    events.push_back("async@" + std::to_string(frame));
  });
  for (const char* name : {"b", "c", "d", "e"}) queue->push(step(name));
  queue->start();
  runFrames(2);
  EXPECT_EQ(loadedCalls, 0);  // the first file reports 0.5
  runFrames(1);
  EXPECT_EQ(loadedCalls, 1);  // the second reports 1
  EXPECT_EQ(loadedFrame, 3);
  EXPECT_TRUE(armatures->isFileLoaded(kBloodTwo));
  EXPECT_EQ(queue->size(), 2u);

  runFrames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"async@1", "b@2", "c@3", "d@4", "e@5"}));
  EXPECT_EQ(loadedCalls, 1);  // the emptied queue's 100 changes nothing
  EXPECT_FALSE(queue->isRunning());
}

TEST_F(BattleLoadQueueTest, ProgressAfterTheQueueIsGoneDoesNothing) {
  auto callback = queue->progressCallback();
  queue->push(step("never"));
  queue->start();
  queue.reset();
  callback(1.0f);
  runFrames(2);
  EXPECT_EQ(loadedCalls, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(BattleLoadQueueTest, TheLoadedCallbackMayDestroyTheQueue) {
  queue = std::make_unique<BattleLoadQueue>([this] {
    ++loadedCalls;
    queue.reset();
  });
  queue->push([this] { queue->dataLoaded(1.0f); });
  queue->push(step("left"));
  queue->start();
  runFrames(3);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_EQ(queue, nullptr);
  EXPECT_TRUE(events.empty());
}

}  // namespace
