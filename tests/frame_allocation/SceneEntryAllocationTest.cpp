// Nodes entering and leaving the running scene allocate nothing once warm: what a hit's effects
// do many times a second (a number, a piece of debris with its armature's bones added to the
// battle's layer and taken off again). Entering and leaving walk the children and pause and
// resume each node on the scheduler.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"

namespace {

using engine::Node;

// A node with two levels of children below it, as an armature with its bones and displays.
engine::RefPtr<Node> tree() {
  engine::RefPtr<Node> root = Node::create();
  for (int i = 0; i < 4; ++i) {
    Node* bone = Node::create();
    bone->addChild(Node::create());
    root->addChild(bone);
  }
  return root;
}

TEST(SceneEntryAllocationTest, TreesEnteringAndLeavingTheRunningSceneAllocateNothing) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  Node* layer = Node::create();
  scene->addChild(layer);
  std::vector<engine::RefPtr<Node>> trees;
  for (int i = 0; i < 30; ++i) trees.push_back(tree());
  auto round = [&] {
    for (const engine::RefPtr<Node>& node : trees) layer->addChild(node.get());
    director->mainLoop(1.0f / 60.0f);
    for (const engine::RefPtr<Node>& node : trees) node->removeFromParent();
    director->mainLoop(1.0f / 60.0f);
  };
  round();

  const long before = counting_new::allocations.load();
  for (int i = 0; i < 20; ++i) round();
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations in 20 rounds";
  EXPECT_FALSE(trees.front()->isRunning());
  layer->addChild(trees.front().get());
  EXPECT_TRUE(trees.front()->getChildren().front()->isRunning()) << "the children entered";
}

}  // namespace
