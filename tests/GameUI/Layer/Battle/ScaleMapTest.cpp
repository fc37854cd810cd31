// The battle's minimap: its panel, the pins it holds, the bars beside a narrow map and the
// scroll after the camera.
#include "GameUI/Layer/Battle/ScaleMap.h"

#include <gtest/gtest.h>

#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

// Creates minimaps for level maps of chosen widths and checks their layout, their pins and how the
// pin layer moves. The level map's width, and in the scroll cases the map layer's place, are
// written to the shared game service first; create() and move() then work from them. The expected
// numbers rest on two sizes: a visible window of 215 by 90 and a horizontal scale of about one
// twelfth.
GameService* game() {
  return GameService::getInstance();
}

class ScaleMapTest : public engine_testing::RunningScene {
 protected:
  // A minimap of a level map that wide.
  static engine::RefPtr<ScaleMap> minimapOf(float mapWidth) {
    // The width has to be set before create(), since a new minimap already has its side bars, or
    // none, without a move().
    game()->setMapWidth(mapWidth);
    return ScaleMap::create();
  }
};

TEST_F(ScaleMapTest, IsAFramedPanelHangingFromItsTopLeftCornerThatClipsItsPins) {
  engine::RefPtr<ScaleMap> minimap = minimapOf(4000.0f);
  ASSERT_NE(minimap, nullptr);
  EXPECT_EQ(minimap->getContentSize(), engine::Size(230.0f, 106.0f));
  EXPECT_EQ(minimap->getColor(), engine::Color3B(31, 55, 67));
  EXPECT_EQ(minimap->getOpacity(), 100);
  EXPECT_EQ(minimap->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
  EXPECT_FALSE(minimap->isIgnoreAnchorPointForPosition());

  engine::Scale9Sprite* frame = nullptr;
  for (engine::Node* child : minimap->getChildren()) {
    if (auto* picture = dynamic_cast<engine::Scale9Sprite*>(child))
      frame = picture;
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getResourceName(), "ui/ditu/map_small0.png");
  EXPECT_EQ(frame->getPreferredSize(), engine::Size(230.0f, 106.0f));
  EXPECT_EQ(frame->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));

  engine::ClippingNode* clip = minimap->getClippingNode();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getParent(), minimap.get());
  // The window sits inside the 230 by 106 frame with nearly even margins: 7.4 + 215 leaves 7.6 on
  // the right, and 8.1 + 90 leaves 7.9 above.
  EXPECT_EQ(clip->getPosition(), engine::Vec2(7.4f, 8.1f));
  ASSERT_NE(clip->getStencil(), nullptr);
  EXPECT_EQ(clip->getStencil()->getContentSize(), engine::Size(215.0f, 90.0f));
  ASSERT_NE(minimap->getPinLayer(), nullptr);
  // Pins are drawn below the clipping node, so whatever scrolls outside the stencil is cut off.
  EXPECT_EQ(minimap->getPinLayer()->getParent(), clip);
  EXPECT_EQ(minimap->getPinLayer()->getContentSize(), engine::Size(215.0f, 90.0f));
  // A 4000 wide map is about 333 minimap units, more than the 215 in view, so nothing is left to
  // cover at the sides.
  EXPECT_TRUE(minimap->getPinLayer()->getChildren().empty()) << "a wide map has no side bars";
}

TEST_F(ScaleMapTest, ANarrowMapGetsGreyBarsOnBothSides) {
  // 1200 units are 100 minimap units: 57.5 of the panel's 215 are left on each side.
  engine::RefPtr<ScaleMap> minimap = minimapOf(1200.0f);
  // Both bars are shapes of a single draw node, so the pin layer gains one child, not two.
  ASSERT_EQ(minimap->getPinLayer()->getChildren().size(), 1u);
  auto* bars = dynamic_cast<engine::DrawNode*>(minimap->getPinLayer()->getChildren().at(0));
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->getShapeCount(), 2u);
  // The bars live in the pin layer, which a narrow map places at (57.5, 10) in the scroll cases
  // below. The offset of (-57.5, -10) cancels that, so the node starts at the window's corner.
  EXPECT_NEAR(bars->getPositionX(), -57.5f, 0.01f);
  EXPECT_FLOAT_EQ(bars->getPositionY(), -10.0f);
}

TEST_F(ScaleMapTest, HoldsThePinsItIsGivenAndLetsGoOfThemOnly) {
  engine::RefPtr<ScaleMap> minimap = minimapOf(4000.0f);
  engine::RefPtr<engine::Node> pin = engine::Node::create();
  minimap->addNode(pin.get());
  EXPECT_EQ(pin->getParent(), minimap->getPinLayer());
  // Null must be tolerated both ways and leave the pin added above in place, as it is still to be
  // removed below.
  minimap->addNode(nullptr);
  minimap->removeNode(nullptr);

  engine::RefPtr<engine::Node> elsewhere = engine::Node::create();
  engine::RefPtr<engine::Node> other = engine::Node::create();
  elsewhere->addChild(other.get());
  minimap->removeNode(other.get());
  EXPECT_EQ(other->getParent(), elsewhere.get()) << "a node the minimap does not hold stays";

  minimap->removeNode(pin.get());
  EXPECT_EQ(pin->getParent(), nullptr);
}

// Each case: the map's width, the map layer's place on the screen and where the pins go.
struct ScrollCase {
  const char* name;
  float mapWidth;
  engine::Vec2 mapView;
  engine::Vec2 pins;
};

class ScaleMapScrollTest : public ScaleMapTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScaleMapScrollTest, ThePinsFollowTheMapLayerAtTheMinimapsScale) {
  const ScrollCase& scroll = GetParam();
  engine::RefPtr<ScaleMap> minimap = minimapOf(scroll.mapWidth);
  // The last argument is the same in every case, so the expected places differ only through the
  // map's width and the layer's x and y.
  game()->setMapView(scroll.mapView.x, scroll.mapView.y, 0.8f);
  minimap->move(1.0f / 60.0f);
  EXPECT_NEAR(minimap->getPinLayer()->getPositionX(), scroll.pins.x, 0.01f);
  EXPECT_NEAR(minimap->getPinLayer()->getPositionY(), scroll.pins.y, 0.01f);
}

// Horizontally the pins move by about a twelfth of the map layer's offset: -1000 gives -83.33. At
// -3000 that would be about -250, but a 4000 map is about 333 units wide, so the layer stops near
// 215 - 333.3 = -118.3. The 1200 map stays at (215 - 100) / 2 = 57.5 in spite of its -300 scroll.
// The resting height is 10.
INSTANTIATE_TEST_SUITE_P(
    Scrolls, ScaleMapScrollTest,
    ::testing::Values(ScrollCase{"AtTheStart", 4000.0f, {0.0f, 0.0f}, {0.0f, 10.0f}},
                      ScrollCase{"Scrolled", 4000.0f, {-1000.0f, -64.0f}, {-83.33f, 4.0f}},
                      // The view stops where the map's right end fills the panel's right side.
                      ScrollCase{"BeyondTheRightEnd", 4000.0f, {-3000.0f, 0.0f}, {-118.32f, 10.0f}},
                      ScrollCase{"NarrowMapIsCentred", 1200.0f, {-300.0f, 0.0f}, {57.5f, 10.0f}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

}  // namespace
