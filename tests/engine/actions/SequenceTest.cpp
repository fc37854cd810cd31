// Sequences, spawns and endless repeats: ordering, time carried over between parts, instant
// parts run exactly once, callbacks that stop the actions running them, and the reference each
// composite holds on its parts.
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::Sequence;
using engine::Vec2;

// Every test starts with one plain node in a running scene and moves time by hand through frame()
// and frames(), so the moment at which a part ends is exact. Instant parts made with note() leave
// their text in calls, which shows both their order and how often each one ran.
class SequenceTest : public engine_testing::RunningScene {
 protected:
  Node* node = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    RunningScene::SetUp();
    // The base set-up has to run first, because show() and the scene it fills belong to the base
    // class.
    node = show(Node::create());
  }
  CallFunc* note(const std::string& text) {
    // The text is captured by copy, since the callback runs in a later frame, when a temporary
    // passed by the caller is gone.
    return CallFunc::create([this, text] { calls.push_back(text); });
  }
};

TEST_F(SequenceTest, EachPartStartsWhereThePreviousEnded) {
  // MoveBy has to take its start when its turn comes, not when it is created: from (10, 0), half
  // of (0, 10) gives (10, 5). A start taken at creation would pull the node back to x = 0. The
  // closing nullptr is optional, as the other tests show.
  node->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(10, 0)),
                                   MoveBy::create(1.0f, Vec2(0, 10)), nullptr));
  frame(1.0f);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(10, 5));
  frame(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, CallbacksRunOnceInOrderAtTheirPlace) {
  // The callbacks are due at 0, 1 and 2 seconds. The checks look at 0.5 s and 1.5 s, then at 4.5
  // s, well past the end, where a callback run twice would show as an extra entry.
  node->runAction(Sequence::create(note("a"), DelayTime::create(1.0f), note("b"),
                                   DelayTime::create(1.0f), note("c")));
  frame(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  frame(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  frames(3, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SequenceTest, OneLongFrameRunsEveryPartToItsEnd) {
  node->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(10, 0)), note("middle"),
                                   MoveBy::create(1.0f, Vec2(0, 10)), note("end")));
  // Five seconds against a total of two: the surplus must pass through both moves and both
  // callbacks within a single step, and each move must still land on its final value.
  frame(5.0f);
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end"}));
}

TEST_F(SequenceTest, NestedSequenceKeepsItsOrder) {
  node->runAction(
      Sequence::create(Sequence::create(note("1"), DelayTime::create(0.5f), note("2")), note("3")));
  // The three frames make 0.75 s, past the inner sequence's 0.5 s, so the outer part "3" may only
  // follow once the inner "2" has run.
  frames(3, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(SequenceTest, CallbackThatStopsEveryActionEndsTheSequenceSafely) {
  // The callback stops the very sequence that is being stepped, so the step has to survive its own
  // removal from the node and must not go on to the next part.
  node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(10, 0)), CallFunc::create([this] {
                                     calls.push_back("stop");
                                     node->stopAllActions();
                                   }),
                                   MoveTo::create(0.5f, Vec2(99, 99)), note("never")));
  // Two seconds are twice the sequence's full length, so a part that wrongly survived the stop
  // would have moved the node to (99, 99) or noted "never".
  frames(4, 0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, CallbackThatRemovesTheTargetFromTheScene) {
  // Both parts are instant and could run in the same step, so the sequence must notice between
  // them that its target has left the scene.
  node->runAction(Sequence::create(
      engine::CallFuncN::create([](Node* target) { target->removeFromParent(); }), note("never")));
  frames(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SequenceTest, EmptySequenceIsRefusedWithALogLine) {
  // The capture must exist before create() is called, or the line would be missed.
  testing_support::LogCapture log;
  EXPECT_EQ(Sequence::create(nullptr), nullptr);
  EXPECT_TRUE(log.contains("a sequence needs at least one action"));
}

TEST_F(SequenceTest, SpawnPartsEndAtTheirOwnDurations) {
  node->setOpacity(0);
  auto* spawn = engine::Spawn::create(MoveTo::create(1.0f, Vec2(10, 0)),
                                      engine::FadeTo::create(2.0f, 200), note("at once"));
  // A spawn lasts as long as its longest part, here the 2 s fade, while the move still ends at its
  // own 1 s.
  EXPECT_FLOAT_EQ(spawn->getDuration(), 2.0f);
  node->runAction(spawn);
  frame(1.0f);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  // Halfway through the fade from 0 to 200. Starting from opacity 0 is what makes this value 100.
  EXPECT_EQ(node->getOpacity(), 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"at once"}));
  frame(1.0f);
  EXPECT_EQ(node->getOpacity(), 200);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, RepeatForeverRunsRoundAfterRoundAndCarriesLeftOverTime) {
  node->runAction(
      engine::RepeatForever::create(Sequence::create(DelayTime::create(1.0f), note("round"))));
  frames(4, 0.5f);  // 2 s: two rounds
  EXPECT_EQ(calls.size(), 2u);
  frame(0.25f);  // 2.25 s: still two
  EXPECT_EQ(calls.size(), 2u);
  frame(0.75f);  // 3 s: the third ends exactly now
  EXPECT_EQ(calls.size(), 3u);
  // An endless repeat never finishes by itself, so it still counts as running after any number of
  // rounds.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(SequenceTest, CompositesHoldOneReferenceOnEachPartWhileTheyLive) {
  using Make = std::function<engine::Action*(engine::ActionInterval*)>;
  const std::vector<std::pair<const char*, Make>> composites = {
      {"sequence", [](engine::ActionInterval* part) { return Sequence::create(part, nullptr); }},
      {"spawn", [](engine::ActionInterval* part) { return engine::Spawn::create(part); }},
      {"repeat", [](engine::ActionInterval* part) { return engine::RepeatForever::create(part); }},
  };
  for (const auto& [name, make] : composites) {
    SCOPED_TRACE(name);
    DelayTime* part = DelayTime::create(1.0f);
    // The test's own reference keeps the part alive after the composite is gone, so that its count
    // can still be read.
    part->retain();
    engine::Action* composite = make(part);
    // Without this reference the pool drain below would destroy the composite, and its hold on the
    // part could not be measured.
    composite->retain();
    frame(0.0f);  // drains the pool: only the test and the composite hold the part
    EXPECT_EQ(part->getReferenceCount(), 2u);
    composite->release();
    // This was the composite's last reference, so it is destroyed and must give back its one
    // reference on the part: 2 becomes 1.
    EXPECT_EQ(part->getReferenceCount(), 1u);
    part->release();
  }
}

}  // namespace
