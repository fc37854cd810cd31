// Starting and stopping actions allocates nothing once the action manager has grown to their
// number: its entries and their links are reused, not made anew for each action.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"

namespace {

using engine::Node;

// Rounds of starting 300 actions on 60 nodes, a frame, stopping every other action by itself
// and the rest with their nodes' actions, and a frame; the same action objects every round.
TEST(ActionStartStopAllocationTest, StartingAndStoppingActionsAllocatesNothingOnceWarm) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  std::vector<Node*> nodes;
  for (int i = 0; i < 60; ++i) {
    nodes.push_back(Node::create());
    scene->addChild(nodes.back());
  }
  std::vector<engine::RefPtr<engine::Action>> actions;
  for (int i = 0; i < 300; ++i) {
    actions.emplace_back(
        engine::RepeatForever::create(engine::MoveBy::create(0.5f, engine::Vec2(5, 0))));
  }
  auto round = [&] {
    for (std::size_t i = 0; i < actions.size(); ++i)
      nodes[i % nodes.size()]->runAction(actions[i].get());
    director->mainLoop(1.0f / 60.0f);
    for (std::size_t i = 0; i < actions.size(); i += 2)
      nodes[i % nodes.size()]->stopAction(actions[i].get());
    for (Node* node : nodes) node->stopAllActions();
    director->mainLoop(1.0f / 60.0f);
  };
  round();

  const long before = counting_new::allocations.load();
  for (int i = 0; i < 20; ++i) round();
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations in 20 rounds";
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 0u);
  EXPECT_GT(nodes.front()->getPositionX(), 0.0f) << "the actions ran";
}

// Actions that ran together before, but were stopped one by one, all end in the same frame: the
// manager has room for all their releases since they started.
TEST(ActionStartStopAllocationTest, ActionsEndingTogetherForTheFirstTimeAllocateNothing) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<engine::RefPtr<engine::Action>> actions;
  for (int i = 0; i < 200; ++i) actions.emplace_back(engine::ScaleTo::create(0.1f, 2.0f));
  for (const engine::RefPtr<engine::Action>& action : actions) node->runAction(action.get());
  director->mainLoop(1.0f / 60.0f);
  node->stopAllActions();
  for (const engine::RefPtr<engine::Action>& action : actions) node->runAction(action.get());

  const long before = counting_new::allocations.load();
  for (int i = 0; i < 10; ++i) director->mainLoop(1.0f / 60.0f);
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations as " << actions.size() << " actions end";
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), 0u);
}

}  // namespace
