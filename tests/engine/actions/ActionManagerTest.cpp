// The action manager: actions advance only while their target runs and is not paused,
// cleaning a node up stops its actions, and the target stays alive while it has actions.
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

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

class ActionManagerTest : public engine_testing::RunningScene {};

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

TEST_F(ActionManagerTest, TheSameActionCannotRunTwice) {
  testing_support::LogCapture log;
  Node* node = show(Node::create());
  auto* move = MoveBy::create(1.0f, Vec2(10, 0));
  node->runAction(move);
  show(Node::create())->runAction(move);
  EXPECT_TRUE(log.contains("the action already runs"));
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 1u);
}

}  // namespace
