// The zoom of a node towards a focus with the game in slow motion: its phases, the slow motion
// that begins when the zoom starts and ends at its zoom-out, its stop or its destruction, and
// zoom shares of 0.
#include "Util/ScaleScene.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Vec2;

constexpr float kNear = 1e-3f;

// An 800 x 480 node at (0, 0), anchor (0, 0), zoomed to 2 towards its centre: at full zoom it
// stands at (-400, -240).
class ScaleSceneTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    node = show(engine::Node::create());
    node->setContentSize(engine::Size(800, 480));
  }
  ScaleScene* zoom(float zoomIn, float zoomOut) {
    return ScaleScene::create(1.0f, Vec2(400, 240), 2.0f, zoomIn, zoomOut);
  }
  float timeScale() const { return director->getScheduler()->getTimeScale(); }
  void expectPlaced(float scale, float x, float y) const {
    EXPECT_NEAR(node->getScaleX(), scale, kNear);
    EXPECT_NEAR(node->getScaleY(), scale, kNear);
    EXPECT_NEAR(node->getPositionX(), x, kNear);
    EXPECT_NEAR(node->getPositionY(), y, kNear);
  }

  engine::Node* node = nullptr;
};

TEST_F(ScaleSceneTest, ZoomsInAFifthHoldsToSeventyPercentThenZoomsBackAtFullSpeed) {
  engine::Node* other = show(engine::Node::create());
  other->runAction(engine::MoveBy::create(10.0f, Vec2(100, 0)));
  node->runAction(zoom(0.2f, 0.3f));
  EXPECT_FLOAT_EQ(timeScale(), ScaleScene::kSlowMotion);

  frame(1.0f / 3.0f);  // 0.1 of the zoom in slow motion
  expectPlaced(1.5f, -200, -120);
  EXPECT_NEAR(other->getPositionX(), 1.0f, kNear);  // every action runs slowed
  frame(1.0f / 3.0f);                               // 0.2
  expectPlaced(2.0f, -400, -240);
  frames(2, 2.0f / 3.0f);  // 0.6: held
  expectPlaced(2.0f, -400, -240);
  EXPECT_FLOAT_EQ(timeScale(), ScaleScene::kSlowMotion);

  frame(2.0f / 3.0f);  // 0.8: a third of the way back, normal speed again
  expectPlaced(2.0f - 1.0f / 3.0f, -400.0f * 2 / 3, -240.0f * 2 / 3);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  frame(0.2f);  // 1.0 at full speed
  expectPlaced(1.0f, 0, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(ScaleSceneTest, SlowMotionBeginsWhenTheZoomStartsNotWhenItIsMade) {
  engine::RefPtr<ScaleScene> made = zoom(0.2f, 0.3f);
  frames(3);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  made = nullptr;  // dropped without running
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(ScaleSceneTest, EndedBeforeItsZoomOutTheGameRunsAtFullSpeedAgain) {
  const struct {
    const char* how;
    void (*end)(engine::Node* node);
  } cases[] = {
      {"stopped", [](engine::Node* n) { n->stopAllActions(); }},
      {"removed", [](engine::Node* n) { n->removeFromParentAndCleanup(true); }},
  };
  for (const auto& c : cases) {
    node->setPosition(5, 6);
    node->setScale(1.0f);
    if (!node->getParent())
      show(node);
    node->runAction(zoom(0.2f, 0.3f));
    frame(1.0f);  // 0.3: held at full zoom
    ASSERT_FLOAT_EQ(timeScale(), ScaleScene::kSlowMotion) << c.how;
    node->retain();
    c.end(node);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << c.how;
    expectPlaced(1.0f, 5, 6);  // the stop puts the start back
    node->release();
  }
}

TEST_F(ScaleSceneTest, DestroyedWhileItHoldsTheSlowMotionItGivesItBack) {
  auto* running = new ScaleScene(1.0f, Vec2(400, 240), 2.0f, 2.0f, 0.2f, 0.3f);
  running->startWithTarget(node);
  running->update(0.5f);
  EXPECT_FLOAT_EQ(timeScale(), ScaleScene::kSlowMotion);
  running->release();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(ScaleSceneTest, ZoomSharesOfZeroJumpOrHoldWithoutDividingByZero) {
  const struct {
    float zoomIn;
    float zoomOut;
    float scaleAtTenth;  // at 0.1 of the zoom
    float scaleAtEnd;    // at 1.0, before the stop
  } cases[] = {
      {0.0f, 0.3f, 2.0f, 1.0f},  // zoomed from the first step
      {0.2f, 0.0f, 1.5f, 2.0f},  // held to the end
      {0.0f, 0.0f, 2.0f, 2.0f},
  };
  for (const auto& c : cases) {
    engine::RefPtr<ScaleScene> action = zoom(c.zoomIn, c.zoomOut);
    action->startWithTarget(node);
    action->update(0.1f);
    EXPECT_NEAR(node->getScaleX(), c.scaleAtTenth, kNear) << c.zoomIn << "/" << c.zoomOut;
    action->update(1.0f);
    EXPECT_NEAR(node->getScaleX(), c.scaleAtEnd, kNear) << c.zoomIn << "/" << c.zoomOut;
    action->stop();
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  }
  // Run by the frame loop, a zoom-out share of 0 also ends at full speed.
  node->runAction(zoom(0.2f, 0.0f));
  frames(4, 1.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  expectPlaced(1.0f, 0, 0);
}

TEST_F(ScaleSceneTest, CopyAndReverseAreTheSameZoom) {
  engine::RefPtr<ScaleScene> action =
      ScaleScene::create(2.0f, Vec2(10, 20), 3.0f, 4.0f, 0.25f, 0.5f);
  for (ScaleScene* copy : {action->clone(), action->reverse()}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, action.get());
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(copy->getZoomInEnd(), 0.25f);
    EXPECT_FLOAT_EQ(copy->getZoomOutStart(), 0.5f);
    node->setPosition(0, 0);
    copy->startWithTarget(node);
    copy->update(0.25f);
    EXPECT_NEAR(node->getScaleX(), 3.0f, kNear);
    EXPECT_NEAR(node->getScaleY(), 4.0f, kNear);
    copy->stop();
  }
}

}  // namespace
