// Each interval and instant action leaves its target in the stated end state once its
// duration has passed, and halfway it stands halfway.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/BezierTo.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::Vec2;

// One row of the table. It holds a function that makes the action, so each action is created only
// when its own case runs.
struct EndStateCase {
  std::string name;
  std::function<engine::FiniteTimeAction*()> make;
  // Checks the target halfway (only for actions that move smoothly) and at the end.
  std::function<void(const Node&)> checkHalfway;
  // Must be set in each row, as the test calls it without asking, whereas checkHalfway may be
  // null.
  std::function<void(const Node&)> checkEnd;
};

// Gives the node known starting values, from which the halfway numbers in the table are worked
// out: x from 100 to 300 passes 200, opacity from 100 to 200 passes 150. Changing one here means
// recomputing those rows.
void prepare(Node* node) {
  node->setPosition(100, 100);
  node->setOpacity(100);
  node->setColor(Color3B(0, 100, 200));
}

// The fades start from the node's current opacity, not from an end of the scale: FadeIn goes from
// 100 to 255 and stands at 177.5 halfway, expected as 178. Blink and Place have no halfway check
// because they do not move smoothly.
std::vector<EndStateCase> endStateCases() {
  return {
      {"MoveTo", [] { return engine::MoveTo::create(1.0f, Vec2(300, 0)); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(200, 50)); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300, 0)); }},
      {"MoveBy", [] { return engine::MoveBy::create(1.0f, Vec2(-50, 20)); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(75, 110)); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(50, 120)); }},
      {"BezierTo",
       [] {
         // The end point comes first, then the two control points. Halfway the four points weigh
         // 1, 3, 3 and 1 eighths, so y is (100 + 900 + 900 + 100) / 8 = 250.
         return engine::BezierTo::create(1.0f, {Vec2(300, 100), Vec2(100, 300), Vec2(300, 300)});
       },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(200, 250)); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300, 100)); }},
      {"ScaleTo", [] { return engine::ScaleTo::create(1.0f, 3.0f, 0.0f); },
       [](const Node& n) {
         // The prepared node keeps its scale of 1, so halfway to 3 is 2 and halfway to 0 is 0.5.
         EXPECT_FLOAT_EQ(n.getScaleX(), 2.0f);
         EXPECT_FLOAT_EQ(n.getScaleY(), 0.5f);
       },
       [](const Node& n) {
         EXPECT_FLOAT_EQ(n.getScaleX(), 3.0f);
         EXPECT_FLOAT_EQ(n.getScaleY(), 0.0f);
       }},
      {"FadeIn", [] { return engine::FadeIn::create(1.0f); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 178); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
      {"FadeOut", [] { return engine::FadeOut::create(1.0f); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 50); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
      {"FadeTo", [] { return engine::FadeTo::create(1.0f, 200); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 150); },
       [](const Node& n) { EXPECT_EQ(n.getOpacity(), 200); }},
      {"TintTo", [] { return engine::TintTo::create(1.0f, 200, 0, 0); },
       [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(100, 50, 100)); },
       [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(200, 0, 0)); }},
      {"Blink", [] { return engine::Blink::create(1.0f, 3); }, nullptr,
       [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
      {"DelayTime", [] { return engine::DelayTime::create(1.0f); },
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 100)); },
       [](const Node& n) {
         EXPECT_EQ(n.getPosition(), Vec2(100, 100));
         EXPECT_EQ(n.getOpacity(), 100);
       }},
      {"Place", [] { return engine::Place::create(Vec2(7, 8)); }, nullptr,
       [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 8)); }},
  };
}

class ActionEndStatesTest : public engine_testing::RunningScene {};

TEST_F(ActionEndStatesTest, EveryActionEndsInItsStatedState) {
  for (const EndStateCase& c : endStateCases()) {
    SCOPED_TRACE(c.name);
    // A fresh node for each case keeps the end state of one action out of the start of the next.
    Node* node = show(Node::create());
    prepare(node);
    engine::FiniteTimeAction* action = c.make();
    node->runAction(action);
    // Calling an empty std::function throws, so rows without a halfway check skip the half step as
    // well.
    if (c.checkHalfway) {
      frame(action->getDuration() / 2.0f);
      c.checkHalfway(*node);
    }
    // One second in all, enough for the longest action even when the half step was skipped; after
    // a half step it runs past the end, which must not change the end state.
    frames(2, 0.5f);
    c.checkEnd(*node);
    // A finished action must also be gone from its node, not merely stand still.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionEndStatesTest, BlinkHidesForTheFirstHalfOfEachBlink) {
  Node* node = show(Node::create());
  node->runAction(engine::Blink::create(1.0f, 2));
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    // Steps of 0.2 s keep the samples off the switching moments at 0.25, 0.5 and 0.75 s, where
    // rounding could decide the answer.
    frame(0.2f);
    seen.push_back(node->isVisible());
  }
  // Times 0.2, 0.4, 0.6, 0.8 of blinks of 0.5 s: hidden, shown, hidden, shown.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

// A single blink over one second hides the node for the first half second, so at 0.2 s it is
// stopped while hidden and would stay invisible if stopping did not show it again.
TEST_F(ActionEndStatesTest, BlinkStoppedEarlyRestoresVisibility) {
  Node* node = show(Node::create());
  node->runAction(engine::Blink::create(1.0f, 1));
  frame(0.2f);
  // Without this the last check would also pass for a blink that never hid the node.
  ASSERT_FALSE(node->isVisible());
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

}  // namespace
