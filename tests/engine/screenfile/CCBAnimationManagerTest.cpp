// Timelines of a screen file: start values, the frame loop driving key frames, the end
// delegate and completion callback, chaining, callbacks in timelines, and stopping with the
// root.
#include "engine/screenfile/CCBAnimationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

using engine::CCBAnimationManager;
using engine::Node;
using engine::Vec2;

// The delegate of a screen that writes down the timelines that ended, and may start another.
class EndDelegate : public engine::CCBAnimationManagerDelegate {
 public:
  std::vector<std::string> ended;
  std::string startOnEnd;
  CCBAnimationManager* manager = nullptr;
  void completedAnimationSequenceNamed(const char* name) override {
    ended.emplace_back(name);
    if (!startOnEnd.empty()) {
      std::string next = startOnEnd;
      startOnEnd.clear();
      manager->runAnimationsForSequenceNamed(next.c_str());
    }
  }
};

// One node with an opacity track in "tlIn" (0 to 255 over 1 s), a move in "tlMove", a callback
// at 0.5 s of "tlIn", "tlIn" chained to "tlLoop", which loops on itself.
constexpr const char* kTimelines = R"({
  "root": {"kind": "Node", "children": [
    {"kind": "Node", "tag": 1, "opacity": 200, "position": [10, 10],
     "keyframes": {
       "tlIn": {"opacity": [{"time": 0, "value": 0}, {"time": 1, "value": 255}]},
       "tlMove": {"position": [{"time": 0, "value": [0, 0], "easing": "instant"},
                               {"time": 1, "value": [100, 0]}]}}}]},
  "timelines": [
    {"name": "tlIn", "length": 1, "chainedTo": "tlLoop",
     "callbacks": [{"time": 0.5, "selector": "half"}]},
    {"name": "tlMove", "length": 1},
    {"name": "tlLoop", "length": 0.5, "chainedTo": "tlLoop"}]})";

class CCBAnimationManagerTest : public engine_testing::ScreenFileFixture {
 protected:
  Node* root = nullptr;
  Node* animated = nullptr;
  CCBAnimationManager* manager = nullptr;
  EndDelegate delegate;
  std::vector<std::string> calls;

  void SetUp() override {
    ScreenFileFixture::SetUp();
    writeScreen("Timelines", kTimelines);
    root = read("Timelines");
    ASSERT_NE(root, nullptr);
    animated = root->getChildByTag(1);
    manager = reader->getAnimationManager();
    delegate.manager = manager;
    manager->setDelegate(&delegate);
    manager->setCallFunc("half", [this](Node*) { calls.push_back("half"); });
    manager->setAnimationCompletedCallback([this](const std::string& name) {
      calls.push_back("completed " + name + " at opacity " +
                      std::to_string(animated->getOpacity()));
    });
    show(root);
  }
};

TEST_F(CCBAnimationManagerTest, TimelineStartsAtItsFirstKeyFrameAndMovesWithTheFrames) {
  manager->runAnimationsForSequenceNamed("tlIn");
  EXPECT_EQ(animated->getOpacity(), 0);
  EXPECT_EQ(manager->getRunningSequenceName(), "tlIn");
  frame(0.25f);
  EXPECT_EQ(animated->getOpacity(), 64);
  frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
}

TEST_F(CCBAnimationManagerTest, EndTellsTheDelegateThenTheCallbackThenRunsTheChainedTimeline) {
  manager->runAnimationsForSequenceNamed("tlIn");
  frames(2, 0.5f);
  EXPECT_EQ(delegate.ended, (std::vector<std::string>{"tlIn"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"half", "completed tlIn at opacity 255"}));
  EXPECT_EQ(manager->getLastCompletedSequenceName(), "tlIn");
  EXPECT_EQ(manager->getRunningSequenceName(), "tlLoop");
  // The loop does not animate the opacity, so it is back at the file's value.
  EXPECT_EQ(animated->getOpacity(), 200);
  frames(4, 0.5f);  // the loop chains to itself
  EXPECT_EQ(delegate.ended.size(), 5u);
  EXPECT_EQ(manager->getRunningSequenceName(), "tlLoop");
}

TEST_F(CCBAnimationManagerTest, TimelineStartedByTheDelegateWinsOverTheChainedOne) {
  delegate.startOnEnd = "tlMove";
  manager->runAnimationsForSequenceNamed("tlIn");
  frame(1.0f);
  EXPECT_EQ(manager->getRunningSequenceName(), "tlMove");
}

TEST_F(CCBAnimationManagerTest, PropertiesAnimatedElsewhereGoBackToTheFileValues) {
  manager->runAnimationsForSequenceNamed("tlIn");
  frame(0.5f);
  manager->runAnimationsForSequenceNamed("tlMove");
  EXPECT_EQ(animated->getOpacity(), 200);  // the file's value, not the half-way fade
  EXPECT_EQ(animated->getPosition(), Vec2(0, 0));
  frame(0.5f);
  EXPECT_EQ(animated->getPosition(), Vec2(0, 0));  // an instant key frame holds, then jumps
  frame(0.5f);
  EXPECT_EQ(animated->getPosition(), Vec2(100, 0));
  EXPECT_EQ(manager->getRunningSequenceName(), "");
}

TEST_F(CCBAnimationManagerTest, ReplacedTimelineNeitherCompletesNorFiresItsCallbacks) {
  manager->runAnimationsForSequenceNamed("tlIn");
  frame(0.25f);
  manager->runAnimationsForSequenceNamed("tlMove");
  frames(4, 0.5f);
  EXPECT_EQ(delegate.ended, (std::vector<std::string>{"tlMove"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"completed tlMove at opacity 200"}));
}

TEST_F(CCBAnimationManagerTest, RootRemovedWithCleanupStopsTheTimeline) {
  manager->runAnimationsForSequenceNamed("tlIn");
  {
    engine::RefPtr<engine::Node> kept(root);  // while it is out of the scene
    root->removeFromParentAndCleanup(true);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    scene->addChild(root);
  }
  frames(3, 0.5f);
  EXPECT_TRUE(delegate.ended.empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(CCBAnimationManagerTest, AutoplayWaitsUntilTheScreenEntersTheScene) {
  Node* logo = read("StartLayer");
  ASSERT_NE(logo, nullptr);
  CCBAnimationManager* logoTimelines = reader->getAnimationManager();
  Node* sprite = logo->getChildren()[1];
  EXPECT_EQ(logoTimelines->getRunningSequenceName(), "tlInto");
  EXPECT_EQ(sprite->getOpacity(), 0);
  frame(0.5f);
  EXPECT_EQ(sprite->getOpacity(), 0);
  show(logo);
  frame(0.25f);
  EXPECT_EQ(sprite->getOpacity(), 128);
}

TEST_F(CCBAnimationManagerTest, UnknownTimelineIsLoggedAndChangesNothing) {
  testing_support::LogCapture log;
  manager->runAnimationsForSequenceNamed("tlIn");
  manager->runAnimationsForSequenceNamed("nope");
  EXPECT_TRUE(log.contains("no timeline named nope"));
  EXPECT_EQ(manager->getRunningSequenceName(), "tlIn");
}

}  // namespace
