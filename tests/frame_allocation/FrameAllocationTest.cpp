// A steady-state frame allocates nothing: the director's loop over a running scene with
// per-frame updates, timers, running actions and event listeners, once it has warmed up; and
// the battle's frame with a crowd on screen.
//
// This program replaces the global allocation functions with counting ones (over malloc and
// free), which is why it is a program of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "Util/GameClock.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/CountingNew.h"
#include "support/CrowdedBattle.h"

namespace {

using engine::Node;
using engine::Vec2;

// A node with a per-frame update of its own.
class Mover : public Node {
 public:
  CREATE_FUNC(Mover)
  void update(float dt) override { setPositionY(getPositionY() + dt); }
};

engine::Action* busyAction(int i) {
  auto* step = engine::Sequence::create(engine::MoveBy::create(0.2f, Vec2(5, 0)),
                                        engine::FadeTo::create(0.1f, static_cast<uint8_t>(i)),
                                        engine::ScaleTo::create(0.3f, 2.0f));
  return engine::RepeatForever::create(step);
}

// 200 nodes: each with an update, a repeating timer and a running action, every fifth with a
// touch listener; the frames run long enough for timers to fire and sequences to loop.
TEST(FrameAllocationTest, ASteadyStateFrameAllocatesNothing) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  int ticks = 0;
  for (int i = 0; i < 200; ++i) {
    Node* node = Mover::create();
    scene->addChild(node, i % 5);
    node->scheduleUpdate();
    node->schedule([&ticks](float) { ++ticks; }, 0.05f * static_cast<float>(i % 4),
                   "tick " + std::to_string(i));
    node->runAction(busyAction(i));
    if (i % 5 != 0)
      continue;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
  for (int i = 0; i < 60; ++i) director->mainLoop(1.0f / 60.0f);

  const int frames = 120;
  long before = counting_new::allocations.load();
  for (int i = 0; i < frames; ++i) director->mainLoop(1.0f / 60.0f);
  long made = counting_new::allocations.load() - before;

  RecordProperty("allocations_per_frame", std::to_string(made / frames));
  EXPECT_EQ(made, 0) << made << " allocations in " << frames << " frames";
  EXPECT_GT(ticks, 200 * 10);
}

// Key and custom events delivered to listeners on nodes of several depths and fixed priorities
// (a custom name short enough to need no heap of its own), and a dragged touch that every
// node's listener claimed.
TEST(FrameAllocationTest, DeliveringAnEventAllocatesNothingOnceWarm) {
  engine::Director* director = engine::Director::getInstance();
  engine::EventDispatcher* dispatcher = director->getEventDispatcher();
  Node* root = Node::create();
  root->retain();
  root->onEnter();
  int heard = 0;
  for (int i = 0; i < 30; ++i) {
    Node* node = Node::create();
    root->addChild(node, i % 3 - 1);
    node->addChild(Node::create(), -1);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&heard](engine::KeyCode, engine::Event*) { ++heard; };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, node);
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touch->onTouchMoved = [&heard](engine::Touch*, engine::Event*) { ++heard; };
    dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
    auto* fixed = engine::EventListenerKeyboard::create();
    fixed->onKeyReleased = [&heard](engine::KeyCode, engine::Event*) { ++heard; };
    dispatcher->addEventListenerWithFixedPriority(fixed, i % 5 - 2);
  }
  auto* all = engine::EventListenerTouchAllAtOnce::create();
  all->onTouchesMoved = [&heard](const std::vector<engine::Touch*>&, engine::Event*) { ++heard; };
  dispatcher->addEventListenerWithFixedPriority(all, 1);
  engine::EventListenerCustom* custom =
      dispatcher->addCustomEventListener("tick", [&heard](engine::EventCustom*) { ++heard; });
  engine::AutoreleasePool::getInstance()->clear();
  auto deliver = [&] {
    dispatcher->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
    dispatcher->dispatchCustomEvent("tick");
  };
  dispatcher->dispatchTouchBegan(1, Vec2(1, 1));
  for (int i = 0; i < 3; ++i) {
    deliver();
    dispatcher->dispatchTouchMoved(1, Vec2(2, 2));
  }

  long before = counting_new::allocations.load();
  for (int i = 0; i < 50; ++i) deliver();
  long made = counting_new::allocations.load() - before;
  before = counting_new::allocations.load();
  for (int i = 0; i < 50; ++i) dispatcher->dispatchTouchMoved(1, Vec2(3, 3));
  long madeByMoves = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0);
  EXPECT_EQ(madeByMoves, 0);
  EXPECT_GT(heard, 50 * 61);
  dispatcher->dispatchTouchEnded(1, Vec2(3, 3));
  dispatcher->removeEventListener(custom);
  root->onExit();
  root->release();
}

// The battle's frame once warm: 60 enemies on screen hit by 300 bullets over stage 11's terrain,
// 20 obstacles off screen, the clock standing still; a frame of one step and a long frame cut
// into three.
TEST(FrameAllocationTest, ASteadyBattleFrameWithACrowdOnScreenAllocatesNothing) {
  GameClock::setFixedMillis(1000000);
  for (float dt : {1.0f / 60.0f, 0.05f}) {
    SCOPED_TRACE(dt);
    crowded_battle::Battle battle(60, 20);
    ASSERT_TRUE(battle.ready());
    for (int i = 0; i < 10; ++i) crowded_battle::Battle::frame(dt);
    const long hitsBefore = battle.hits();
    const long before = counting_new::allocations.load();
    for (int i = 0; i < 60; ++i) crowded_battle::Battle::frame(dt);
    const long made = counting_new::allocations.load() - before;
    EXPECT_EQ(made, 0) << made << " allocations in 60 frames";
    EXPECT_GT(battle.hits() - hitsBefore, 60 * 100) << "the bullets meet the crowd";
  }
}

}  // namespace
