// The renderer paints node trees: colour layers, pictures from PNG files with their tint,
// placeholders for missing pictures, text, and children clipped by scroll views, clipping
// nodes and progress timers.
#include "engine/render/NodeRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Image;
using engine::LayerColor;
using engine::Node;
using engine::NodeRenderer;
using engine::Size;
using engine::Vec2;

// Also the colour of untouched pixels when render() is called without a background, so comparing
// with it means "nothing was drawn here".
const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

// A 100 x 100 world drawn one pixel a unit; pixel rows count from the top, so the world
// point (x, y) is the pixel (x, 99 - y).
class NodeRendererTest : public ::testing::Test {
 protected:
  NodeRenderer renderer{Size(100, 100), 1.0f};
  // GoogleTest builds a new fixture for each test, so every tree starts from an empty root.
  Node* root = Node::create();

  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
  }
  // Takes world coordinates and flips the row: world y 39 is read from pixel row 60.
  Color4B at(const Image& picture, int x, int y) const { return picture.getPixel(x, 99 - y); }
  // Returns void because ASSERT_TRUE leaves the enclosing function with a plain return.
  void writePng(const std::string& name, int width, int height, Color4B colour) {
    ASSERT_TRUE(engine::PngCodec::writeFile(Image(width, height, colour),
                                            testing_support::writableDir() + name));
  }
  // The position is the lower left corner, in the parent's coordinates: a side of 40 at (10, 10)
  // covers 10 to 50 on both axes.
  LayerColor* square(Color4B colour, float x, float y, float side) {
    LayerColor* layer = LayerColor::create(colour, side, side);
    layer->setPosition(x, y);
    return layer;
  }
};

TEST_F(NodeRendererTest, LaterChildrenPaintOverEarlierOnesAndNegativeZGoesBelowTheParent) {
  LayerColor* parent = square(kRed, 10, 10, 40);
  // Relative to the parent at (10, 10), this covers 30 to 70 in the world. At 35 all three squares
  // overlap, at 45 only red and blue do, and at 55 blue is alone.
  parent->addChild(square(kBlue, 20, 20, 40), -1);  // under the red parent
  root->addChild(parent);
  root->addChild(square(kGreen, 30, 30, 10));
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 35, 35), kGreen);
  EXPECT_EQ(at(picture, 45, 45), kRed);   // the blue child is hidden by its parent
  EXPECT_EQ(at(picture, 55, 55), kBlue);  // where the parent does not reach
  EXPECT_EQ(at(picture, 5, 5), kBlack);
}

TEST_F(NodeRendererTest, InvisibleNodesAndTheirChildrenAreNotDrawn) {
  LayerColor* hidden = square(kRed, 0, 0, 50);
  // The child keeps its own visible flag, so the black pixel, which lies inside both squares,
  // shows that hiding the parent is enough.
  hidden->addChild(square(kGreen, 0, 0, 10));
  hidden->setVisible(false);
  root->addChild(hidden);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 5, 5), kBlack);
}

TEST_F(NodeRendererTest, SpriteShowsItsPictureTintedAndScaled) {
  // The file has to exist before the sprite is created from it.
  writePng("white.png", 10, 10, kWhite);
  engine::Sprite* sprite = engine::Sprite::create("white.png");
  sprite->setPosition(50, 50);
  sprite->setScale(2.0f);
  // The picture is white, so multiplying it by the tint gives exactly the tint.
  sprite->setColor(Color3B(255, 128, 0));
  root->addChild(sprite);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 50, 50), Color4B(255, 128, 0, 255));
  // The sprite spans 40 to 60 on both axes, so this pixel is just inside a corner, and the next
  // one checked, at x 39, is just outside the left edge.
  EXPECT_EQ(at(picture, 41, 59), Color4B(255, 128, 0, 255));  // scaled to 20 x 20
  EXPECT_EQ(at(picture, 39, 50), kBlack);
}

TEST_F(NodeRendererTest, RotatedSheetFrameIsTurnedUprightAgain) {
  // An upright 2 x 3 frame stored turned a quarter clockwise as 3 x 2: its top-left pixel
  // (red) is stored at the top right, its bottom-left pixel (green) at the top left.
  Image sheet(3, 2, kBlue);
  sheet.setPixel(2, 0, kRed);
  sheet.setPixel(0, 0, kGreen);
  ASSERT_TRUE(engine::PngCodec::writeFile(sheet, testing_support::writableDir() + "turned.png"));
  // The rectangle gives the upright size, 2 x 3, although the stored area is 3 x 2; the true flag
  // marks the frame as turned.
  engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
      engine::TextureCache::getInstance()->addImage("turned.png"), engine::Rect(0, 0, 2, 3), true,
      Vec2::ZERO, Size(2, 3));
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
  sprite->setAnchorPoint(Vec2::ZERO);
  // Each frame pixel becomes a 10 x 10 block with the frame's lower left corner at the world
  // origin, so the points checked are block centres.
  sprite->setScale(10.0f);
  root->addChild(sprite);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 5, 25), kRed);   // upright top left
  EXPECT_EQ(at(picture, 5, 5), kGreen);  // upright bottom left
  EXPECT_EQ(at(picture, 15, 15), kBlue);
}

TEST_F(NodeRendererTest, HalfOpaqueLayerBlendsWithWhatLiesBelow) {
  root->addChild(square(kWhite, 0, 0, 100));
  root->addChild(square(Color4B(0, 0, 0, 128), 0, 0, 50));
  Image picture = renderer.render(root);
  // With an alpha of 128 the white below keeps 255 - 128 = 127 parts of 255, and the black on top
  // adds nothing.
  EXPECT_EQ(at(picture, 10, 10), Color4B(127, 127, 127, 255));
}

TEST_F(NodeRendererTest, MissingPictureIsALabelledBox) {
  engine::Sprite* sprite = engine::Sprite::create("missing.png");
  // Centred at (50, 50), the box covers x 20 to 80 and y 40 to 60, so (20, 40) is its lower left
  // corner pixel.
  sprite->setContentSize(Size(60, 20));
  sprite->setPosition(50, 50);
  root->addChild(sprite);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 20, 40), Color4B(200, 200, 210, 255));  // the frame
  EXPECT_EQ(at(picture, 70, 50), Color4B(96, 96, 104, 255));    // the inside, past the name
  bool lettered = false;
  // Looks for a single white pixel along one row through the name, which proves there is lettering
  // without fixing the shape of the glyphs.
  for (int x = 21; x < 60; ++x) lettered = lettered || at(picture, x, 56) == kWhite;
  EXPECT_TRUE(lettered);
}

TEST_F(NodeRendererTest, LabelWritesItsTextInItsColour) {
  engine::Label* label = engine::Label::createWithSystemFont("|", "", 16);
  label->setAnchorPoint(Vec2::ZERO);
  label->setPosition(10, 10);
  label->setTextColor(Color4B(255, 255, 0, 255));
  root->addChild(label);
  Image picture = renderer.render(root);
  // The bar is the third column of the glyph cell: 2 x 2 pixels a cell pixel at size 16.
  EXPECT_EQ(at(picture, 14, 18), Color4B(255, 255, 0, 255));
  EXPECT_EQ(at(picture, 11, 18), kBlack);
}

TEST_F(NodeRendererTest, NinePatchKeepsItsCornersWhenStretched) {
  Image patch(9, 9, kGreen);
  patch.setPixel(0, 0, kRed);  // the top-left corner piece is 3 x 3 with a red corner pixel
  ASSERT_TRUE(engine::PngCodec::writeFile(patch, testing_support::writableDir() + "patch.png"));
  engine::Scale9Sprite* sprite = engine::Scale9Sprite::create("patch.png");
  // Placed at (10, 10), the patch covers x 10 to 69 and y 10 to 39. Were the picture scaled as a
  // whole, the red pixel would be 60 / 9, about 6.7 pixels wide, and (11, 39) would be red too.
  sprite->setPreferredSize(Size(60, 30));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(10, 10);
  root->addChild(sprite);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 10, 39), kRed);  // one pixel, not stretched
  EXPECT_EQ(at(picture, 11, 39), kGreen);
  EXPECT_EQ(at(picture, 69, 10), kGreen);
}

TEST_F(NodeRendererTest, ScrollViewClipsItsContainerToTheView) {
  engine::ScrollView* view = engine::ScrollView::create(Size(40, 40));
  view->setPosition(10, 10);
  // The red square reaches from 10 to 90 in the world but the view ends at 50, so x 60 is covered
  // only when clipping is off.
  view->getContainer()->addChild(square(kRed, 0, 0, 80));
  root->addChild(view);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 30, 30), kRed);
  EXPECT_EQ(at(picture, 60, 30), kBlack);
  view->setClippingToBounds(false);
  // The same tree is rendered a second time, so the changed setting has to take effect at the next
  // draw.
  EXPECT_EQ(at(renderer.render(root), 60, 30), kRed);
}

TEST_F(NodeRendererTest, ClippingNodeShowsChildrenOnlyWhereItsStencilDraws) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "plain");
    Node* scene = Node::create();
    // In the world the stencil covers 10 to 30 and the green child 10 to 60. The point at 15 lies
    // under both, the point at 45 under the child alone, and inverting swaps which of them shows.
    engine::ClippingNode* clip = engine::ClippingNode::create(square(kBlack, 0, 0, 20));
    clip->setInverted(inverted);
    clip->setPosition(10, 10);
    clip->addChild(square(kGreen, 0, 0, 50));
    scene->addChild(clip);
    // A transparent background lets the alpha alone tell whether anything was drawn.
    Image picture = renderer.render(scene, Color4B(0, 0, 0, 0));
    EXPECT_EQ(at(picture, 15, 15).a, inverted ? 0 : 255);
    EXPECT_EQ(at(picture, 45, 45).a, inverted ? 255 : 0);
  }
}

TEST_F(NodeRendererTest, BarProgressTimerShowsItsShare) {
  writePng("bar.png", 50, 10, kBlue);
  engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create("bar.png"));
  bar->setType(engine::ProgressTimer::Type::BAR);
  // The midpoint at the left edge and a change rate along x only make the bar grow from left to
  // right: 40 percent of 50 is 20, so x 19 is filled and x 21 is not.
  bar->setMidpoint(Vec2(0, 0));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(40);
  bar->setAnchorPoint(Vec2::ZERO);
  root->addChild(bar);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 19, 5), kBlue);
  EXPECT_EQ(at(picture, 21, 5), kBlack);
}

TEST_F(NodeRendererTest, DrawNodeFillsPolygonsAndStrokesSegments) {
  engine::DrawNode* shapes = engine::DrawNode::create();
  shapes->drawSolidRect(Vec2(10, 10), Vec2(30, 20), engine::Color4F(1, 0, 0, 1));
  // The 2 is a radius: the stroke reaches from y 48 to 52, which takes in row 51. As a full width
  // it would end at 51 and miss that row.
  shapes->drawSegment(Vec2(50, 50), Vec2(90, 50), 2, engine::Color4F(0, 1, 0, 1));
  root->addChild(shapes);
  Image picture = renderer.render(root);
  EXPECT_EQ(at(picture, 20, 15), kRed);
  EXPECT_EQ(at(picture, 35, 15), kBlack);
  EXPECT_EQ(at(picture, 70, 51), kGreen);
  EXPECT_EQ(at(picture, 70, 55), kBlack);
}

TEST_F(NodeRendererTest, PictureIsWrittenAsPng) {
  root->addChild(square(kRed, 0, 0, 100));
  std::string path = testing_support::writableDir() + "shot.png";
  ASSERT_TRUE(renderer.renderToPng(root, path));
  Image read;
  // Decoding the bytes from disk checks the written file itself, not just the success reported by
  // renderToPng().
  ASSERT_TRUE(
      engine::PngCodec::decode(engine::FileUtils::getInstance()->getDataFromFile(path), &read));
  EXPECT_EQ(read.getPixel(50, 50), kRed);
}

}  // namespace
