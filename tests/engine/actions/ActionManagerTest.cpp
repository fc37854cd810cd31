// The action manager: actions advance only while their target runs and is not paused,
// cleaning a node up stops its actions, and the target stays alive while it has actions.
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::CallFunc;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::Vec2;

// A node that reports its destruction.
class WatchedNode : public Node {
 public:
  static WatchedNode* create(bool* destroyed) {
    auto* node = new WatchedNode(destroyed);
    node->init();
    node->autorelease();
    return node;
  }
  ~WatchedNode() override { *destroyed_ = true; }

 private:
  explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
  bool* destroyed_;
};

// An action that never ends and notes each of its steps by name; the hooks run in its step and
// in its stop.
class Probe : public engine::Action {
 public:
  Probe(std::string name, std::vector<std::string>* steps)
      : name_(std::move(name)), steps_(steps) {}
  static Probe* create(std::string name, std::vector<std::string>* steps, int tag = INVALID_TAG) {
    Probe* probe = engine::makeAutoreleased<Probe>(std::move(name), steps);
    probe->setTag(tag);
    return probe;
  }
  void step(float) override {
    steps_->push_back(name_);
    if (onStep)
      onStep();
  }
  bool isDone() const override { return false; }
  void stop() override {
    ++stops;
    if (onStop)
      onStop();
    Action::stop();
  }

  std::function<void()> onStep;
  std::function<void()> onStop;
  int stops = 0;

 private:
  std::string name_;
  std::vector<std::string>* steps_;
};

class ActionManagerTest : public engine_testing::RunningScene {
 protected:
  std::vector<std::string> steps;
};

TEST_F(ActionManagerTest, ActionOfANodeOutsideTheSceneWaitsUntilItEnters) {
  Node* node = Node::create();
  node->retain();
  node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  scene->addChild(node);
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(5, 0));
  node->release();
}

TEST_F(ActionManagerTest, PausedNodeHoldsItsActions) {
  Node* node = show(Node::create());
  node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
  node->pause();
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  node->resume();
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(5, 0));
}

TEST_F(ActionManagerTest, CountsTagsAndStopsByTag) {
  Node* node = show(Node::create());
  auto* tagged = MoveBy::create(1.0f, Vec2(10, 0));
  tagged->setTag(7);
  node->runAction(tagged);
  node->runAction(MoveBy::create(2.0f, Vec2(0, 10)));
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(node->getActionByTag(7), tagged);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frame(1.0f);
  EXPECT_EQ(node->getPosition(), Vec2(0, 5));
}

TEST_F(ActionManagerTest, RemovalWithCleanupStopsTheActionsAndFreesTheNode) {
  bool destroyed = false;
  Node* node = show(WatchedNode::create(&destroyed));
  node->runAction(MoveBy::create(10.0f, Vec2(10, 0)));
  node->removeFromParentAndCleanup(true);
  frame();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RunningActionKeepsItsTargetAliveUntilItEnds) {
  bool destroyed = false;
  Node* node = show(WatchedNode::create(&destroyed));
  node->runAction(MoveTo::create(1.0f, Vec2(10, 0)));
  node->removeFromParentAndCleanup(false);
  frame();
  EXPECT_FALSE(destroyed);
  scene->addChild(node);
  frame(1.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->removeFromParent();
  frame();
  EXPECT_TRUE(destroyed);
}

// Actions step in the order they were added, whatever was stopped in between; a stopped one
// leaves the others' order alone.
TEST_F(ActionManagerTest, ActionsStepInTheOrderAddedAcrossStops) {
  std::vector<std::string> order;
  std::vector<Node*> nodes;
  for (int i = 0; i < 12; ++i) {
    Node* node = show(Node::create());
    nodes.push_back(node);
    auto note = CallFunc::create([&order, i] { order.push_back(std::to_string(i)); });
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.01f), note)));
  }
  for (int i = 0; i < 12; ++i) {
    if (i % 3 != 0)
      nodes[i]->stopAllActions();
  }
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"0", "3", "6", "9"}));
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 4u);
}

// A step that removes its own node with cleanup and starts an action on another node: the node
// lives until the frame ends, the new action first steps in the next frame.
TEST_F(ActionManagerTest, ANodeRemovedByItsOwnActionLivesUntilTheFrameEnds) {
  bool destroyed = false;
  Node* doomed = show(WatchedNode::create(&destroyed));
  Node* other = show(Node::create());
  bool destroyedDuringStep = true;
  doomed->runAction(
      engine::Sequence::create(MoveBy::create(0.0f, Vec2(1, 0)), CallFunc::create([&] {
                                 doomed->removeFromParentAndCleanup(true);
                                 other->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
                                 destroyedDuringStep = destroyed;
                               })));
  frame(0.5f);
  EXPECT_FALSE(destroyedDuringStep);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(other->getPosition(), Vec2(0, 0));
  frame(0.5f);
  EXPECT_EQ(other->getPosition(), Vec2(5, 0));
}

TEST_F(ActionManagerTest, TheSameActionCannotRunTwice) {
  testing_support::LogCapture log;
  Node* node = show(Node::create());
  auto* move = MoveBy::create(1.0f, Vec2(10, 0));
  node->runAction(move);
  show(Node::create())->runAction(move);
  EXPECT_TRUE(log.contains("the action already runs"));
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 1u);
}

// Stopped actions leave their places to new ones: the new ones still step after every action
// added before them, and a tag finds the target's first action added with it.
TEST_F(ActionManagerTest, ActionsInReusedPlacesStepInTheOrderAddedAndTagsFindTheFirstAdded) {
  Node* a = show(Node::create());
  Node* b = show(Node::create());
  Node* c = show(Node::create());
  Probe* a1 = Probe::create("a1", &steps, 5);
  Probe* a2 = Probe::create("a2", &steps, 7);
  Probe* b1 = Probe::create("b1", &steps);
  a->runAction(a1);
  a->runAction(a2);
  b->runAction(b1);
  c->runAction(Probe::create("c1", &steps));
  b->stopAction(b1);
  a->stopAction(a1);
  a->runAction(Probe::create("a3", &steps, 7));
  b->runAction(Probe::create("b2", &steps));
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"a2", "c1", "a3", "b2"}));
  EXPECT_EQ(a->getActionByTag(7), a2);
  EXPECT_EQ(a->getActionByTag(5), nullptr);
  EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
  a->stopActionByTag(7);
  steps.clear();
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"c1", "a3", "b2"}));
}

// Stopping a target's actions stops the ones it had when called, also when a stop stops the
// actions of another target; an action that a stop starts on the target stays.
TEST_F(ActionManagerTest, StoppingATargetsActionsLeavesTheActionsTheirStopsStart) {
  Node* a = show(Node::create());
  Node* b = show(Node::create());
  Probe* first = Probe::create("first", &steps);
  first->onStop = [&] {
    a->runAction(Probe::create("late", &steps));
    b->stopAllActions();
  };
  Probe* second = Probe::create("second", &steps);
  Probe* other = Probe::create("other", &steps);
  a->runAction(first);
  b->runAction(other);
  a->runAction(second);
  a->stopAllActions();
  EXPECT_EQ(first->stops, 1);
  EXPECT_EQ(second->stops, 1);
  EXPECT_EQ(other->stops, 1);
  EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"late"}));
}

// A step that stops a later action and starts others, among them itself again: the stopped one
// is not stepped, and what was started first steps in the next frame, once each.
TEST_F(ActionManagerTest, ActionsStartedInAStepWaitForTheNextFrameWhereverTheyAreKept) {
  Node* a = show(Node::create());
  Node* b = show(Node::create());
  Probe* first = Probe::create("first", &steps);
  // Kept past its stop, to read its count of stops.
  const engine::RefPtr<Probe> later = Probe::create("later", &steps);
  bool restarted = false;
  first->onStep = [&] {
    if (restarted)
      return;
    restarted = true;
    b->stopAction(later.get());
    a->stopAction(first);
    b->runAction(Probe::create("new", &steps));
    a->runAction(first);
  };
  a->runAction(first);
  b->runAction(later.get());
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
  EXPECT_EQ(later->stops, 1);
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 2u);
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "new", "first"}));
}

}  // namespace
