// A collision shape's minimap marker: what is drawn for each type, where it goes, and that it
// leaves the minimap with its shape.
#include "Service/Game/CollisionShape.h"

#include <gtest/gtest.h>

#include "Service/Game/Terrain.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

class CollisionShapeTest : public ::testing::Test {
 protected:
  // Draining the pool here releases the shapes and nodes that the pool still holds before the next
  // test starts.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(CollisionShapeTest, TheMarkerIsTheShapeScaledDownForTheMinimap) {
  struct Case {
    int type;
    int fill;
    std::size_t shapesDrawn;
  };
  // Both slopes are tried with either fill and must draw one shape each time. Type 5 is none of
  // the named types and draws nothing, yet its marker exists with the usual size and position.
  const Case cases[] = {
      {CollisionShape::kBox, 0, 1},
      {CollisionShape::kSlopeHighLeft, 1, 1},
      {CollisionShape::kSlopeHighLeft, 0, 1},
      {CollisionShape::kSlopeHighRight, 1, 1},
      {CollisionShape::kSlopeHighRight, 0, 1},
      {5, 1, 0},
  };
  for (const Case& c : cases) {
    // After the id come x, y, width and height. Both vertical values shrink by the same factor,
    // 0.09375: the height 64 becomes 6 and y 320 becomes 30.
    engine::RefPtr<CollisionShape> shape =
        CollisionShape::create(3, 1200, 320, 600, 64, c.type, c.fill);
    engine::DrawNode* marker = shape->getScaleMapNode();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getShapeCount(), c.shapesDrawn) << c.type << " fill " << c.fill;
    EXPECT_FLOAT_EQ(marker->getContentSize().width, 600 * CollisionShape::kMinimapScaleX);
    EXPECT_FLOAT_EQ(marker->getContentSize().height, 6.0f);
    EXPECT_FLOAT_EQ(marker->getPosition().x, 1200 * CollisionShape::kMinimapScaleX);
    EXPECT_FLOAT_EQ(marker->getPosition().y, 30.0f);
  }
}

TEST_F(CollisionShapeTest, TheMarkerFollowsAMovedShape) {
  engine::RefPtr<CollisionShape> shape =
      CollisionShape::create(1, 0, 0, 100, 100, CollisionShape::kBox, 0);
  shape->setX(240);
  shape->setY(64);
  // The position is read after one move, the step a running battle makes each frame. At y 64 the
  // marker stands at 64 x 0.09375 = 6.
  shape->move(1.0f / 60);
  EXPECT_FLOAT_EQ(shape->getScaleMapNode()->getPosition().x, 240 * CollisionShape::kMinimapScaleX);
  EXPECT_FLOAT_EQ(shape->getScaleMapNode()->getPosition().y, 6.0f);
}

// Markers join the terrain's minimap, also when it is set after the shapes, and leave it with
// their shape: removed from the terrain, cleared away, or destroyed.
TEST_F(CollisionShapeTest, MarkersComeAndGoWithTheirShapes) {
  engine::RefPtr<engine::Node> minimap = engine::Node::create();
  engine::RefPtr<Terrain> terrain = Terrain::create();
  engine::RefPtr<CollisionShape> early =
      CollisionShape::create(1, 0, 0, 100, 20, CollisionShape::kBox, 0);
  terrain->addShape(early.get());
  terrain->setMinimap(minimap.get());
  // A plain pointer is enough here because the pool and then the terrain hold the shape; the other
  // shape is held by the test itself.
  CollisionShape* late = CollisionShape::create(2, 0, 0, 100, 20, CollisionShape::kBox, 0);
  terrain->addShape(late);
  EXPECT_EQ(early->getScaleMapNode()->getParent(), minimap.get());
  EXPECT_EQ(late->getScaleMapNode()->getParent(), minimap.get());

  terrain->removeShape(early.get());
  EXPECT_EQ(early->getScaleMapNode()->getParent(), nullptr);
  EXPECT_EQ(terrain->getShapes().size(), 1u);

  // This reference keeps the shape alive through clear(), so that its marker can still be asked
  // for its parent.
  engine::RefPtr<CollisionShape> kept = late;
  terrain->clear();
  EXPECT_EQ(kept->getScaleMapNode()->getParent(), nullptr);
  EXPECT_TRUE(terrain->getShapes().empty());

  // The marker goes back by hand, because clear() has already detached it and the destructor would
  // have nothing to remove.
  minimap->addChild(kept->getScaleMapNode());
  kept = nullptr;
  // The pool may hold the last reference to the shape. Until it is drained the destructor need not
  // have run, and the count below would prove nothing.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(minimap->getChildrenCount(), 0u) << "a destroyed shape takes its marker along";
}

}  // namespace
