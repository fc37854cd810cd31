// The orbit camera turns a card: edge-on at 90 degrees, mirrored from behind at 180, back to
// the plain front view when turned home; the turn's direction picks the squeezed axis, and
// the anchor stays put.
#include "engine/actions/OrbitCamera.h"

#include <gtest/gtest.h>

#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"

namespace {

using engine::OrbitCamera;

class OrbitCameraTest : public engine_testing::RunningScene {
 protected:
  engine::Node* card() {
    engine::Node* node = show(engine::Node::create());
    node->setContentSize(engine::Size(100, 140));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    return node;
  }
  // Runs the action to its end.
  void turn(engine::Node* node, engine::FiniteTimeAction* action) {
    node->runAction(action);
    frames(30, 0.05f);
  }
};

TEST_F(OrbitCameraTest, TheTurnSqueezesMirrorsAndComesHome) {
  struct Case {
    float angleZ, deltaZ, angleX;
    float a, d;  // the x and y scale of the node's transform at the end
  };
  const Case cases[] = {
      {0, 90, 0, 0.0f, 1.0f},      // edge-on
      {90, 90, 0, -1.0f, 1.0f},    // from behind: mirrored
      {180, -180, 0, 1.0f, 1.0f},  // home again
      {0, 90, 90, 1.0f, 0.0f},     // turned about the other axis: squeezed vertically
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angleZ + c.deltaZ);
    engine::Node* node = card();
    turn(node, OrbitCamera::create(0.15f, 1, 0, c.angleZ, c.deltaZ, c.angleX, 0));
    const engine::AffineTransform transform = node->getNodeToParentTransform();
    EXPECT_NEAR(transform.a, c.a, 1e-5f);
    EXPECT_NEAR(transform.d, c.d, 1e-5f);
    EXPECT_NEAR(transform.apply(engine::Vec2(50, 70)).x, 200.0f, 1e-3f) << "the anchor stays";
  }
}

TEST_F(OrbitCameraTest, HalfwayTheCardIsSeenAtTheMiddleAngle) {
  engine::Node* node = card();
  node->runAction(OrbitCamera::create(1.0f, 1, 0, 0, 90, 0, 0));
  frame(0.5f);
  EXPECT_NEAR(node->getCameraAngleZ(), 45.0f, 1e-3f);
  EXPECT_NEAR(node->getBoundingBox().size.width, 100.0f * 0.70710678f, 1e-2f);
}

TEST_F(OrbitCameraTest, AFlipOverAndBackLeavesThePlainFrontView) {
  engine::Node* node = card();
  turn(node, engine::Sequence::create(OrbitCamera::create(0.15f, 1, 0, 0, 90, 0, 0),
                                      OrbitCamera::create(0.15f, 1, 0, 90, 90, 0, 0),
                                      OrbitCamera::create(0.15f, 1, 0, 180, -90, 0, 0),
                                      OrbitCamera::create(0.15f, 1, 0, 90, -90, 0, 0)));
  EXPECT_EQ(node->getCameraAngleZ(), 0.0f);
  const engine::AffineTransform transform = node->getNodeToParentTransform();
  EXPECT_EQ(transform.a, 1.0f);
  EXPECT_EQ(transform.d, 1.0f);
}

}  // namespace
