// Node trees whose transforms went non-finite or huge still render: every kind of content
// (colour layers, pictures, placeholders, text, polygons and segments, clipped children,
// progress timers) is drawn through transforms such as a NaN position or a scale of 1e30.
// A non-finite transform draws nothing; a huge one draws whatever of it falls on the picture.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::Node;
using engine::Size;
using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct GeometryCase {
  const char* name;
  std::function<void(Node*)> apply;
  // When false, only the size of the picture is checked.
  bool drawsNothing;  // non-finite: nothing may reach the picture
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GeometryCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const GeometryCase& geometry, std::ostream* out) {
  *out << geometry.name;
}

class ExtremeGeometryTest : public ::testing::TestWithParam<GeometryCase> {
 protected:
  void SetUp() override {
    // Lets the sprites below find "white.png" by its bare name, while the write uses the full
    // path.
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
    ASSERT_TRUE(engine::PngCodec::writeFile(engine::Image(10, 10, Color4B(255, 255, 255, 255)),
                                            testing_support::writableDir() + "white.png"));
  }

  // One node of every kind of content under `holder`.
  static void addEveryKind(Node* holder) {
    holder->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 20, 20));
    holder->addChild(engine::Sprite::create("white.png"));
    // The fixture never writes this file, so the sprite takes the placeholder path. Its size is
    // set by hand to give the box a known extent.
    engine::Sprite* missing = engine::Sprite::create("missing.png");
    missing->setContentSize(Size(30, 12));
    holder->addChild(missing);
    holder->addChild(engine::Label::createWithSystemFont("Ag|", "", 16));
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->drawSolidRect(Vec2(0, 0), Vec2(10, 10), engine::Color4F(0, 1, 0, 1));
    shapes->drawSegment(Vec2(0, 0), Vec2(20, 5), 2, engine::Color4F(0, 0, 1, 1));
    holder->addChild(shapes);
    engine::ProgressTimer* radial =
        engine::ProgressTimer::create(engine::Sprite::create("white.png"));
    radial->setType(engine::ProgressTimer::Type::RADIAL);
    // 60 percent of a full turn is 216 degrees, so the sector ends inside a quarter and not on an
    // axis.
    radial->setPercentage(60);
    holder->addChild(radial);
    // The content is twice as wide and high as the view, so clipping has something to cut off.
    engine::ScrollView* view = engine::ScrollView::create(Size(20, 20));
    view->getContainer()->addChild(engine::LayerColor::create(Color4B(0, 255, 255, 255), 40, 40));
    holder->addChild(view);
    // The stencil covers 10 x 10 of a 30 x 30 child, which makes the clipped path differ from
    // plain drawing.
    engine::ClippingNode* clip =
        engine::ClippingNode::create(engine::LayerColor::create(Color4B(0, 0, 0, 255), 10, 10));
    clip->addChild(engine::LayerColor::create(Color4B(255, 0, 255, 255), 30, 30));
    holder->addChild(clip);
  }
};

// Builds root, holder and content, renders them and checks what came out. The transform sits on
// the holder, so each kind of content inherits it from its parent.
TEST_P(ExtremeGeometryTest, RendersWithoutReachingAnUndefinedConversion) {
  const engine::NodeRenderer renderer(Size(100, 100), 1.0f);
  Node* root = Node::create();
  Node* holder = Node::create();
  // Set before the case is applied: the position cases overwrite it, and the others keep their
  // content around the middle of the picture, where wrong output would be seen.
  holder->setPosition(50, 50);
  GetParam().apply(holder);
  addEveryKind(holder);
  root->addChild(holder);
  const engine::Image picture = renderer.render(root);
  ASSERT_EQ(picture.getWidth(), 100);
  ASSERT_EQ(picture.getHeight(), 100);
  // For finite transforms the test asks only that rendering returns a picture of the right size,
  // since what remains visible differs from case to case.
  if (!GetParam().drawsNothing)
    return;
  int painted = 0;
  for (int y = 0; y < 100; ++y) {
    // Counts the pixels that differ from the opaque black background, so a failure reports one
    // number and not up to 10000 separate messages.
    for (int x = 0; x < 100; ++x) painted += picture.getPixel(x, y) != Color4B(0, 0, 0, 255);
  }
  EXPECT_EQ(painted, 0);
}

// The last argument turns each case's name into the test's suffix. GoogleTest requires such names
// to be unique and made of letters, digits and underscores, which a new case must respect.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ExtremeGeometryTest,
    ::testing::Values(
        GeometryCase{"NaNPosition", [](Node* n) { n->setPosition(kNaN, 10); }, true},
        GeometryCase{"InfinitePosition", [](Node* n) { n->setPosition(kInf, -kInf); }, true},
        GeometryCase{"NaNScale", [](Node* n) { n->setScale(kNaN); }, true},
        GeometryCase{"InfiniteScale", [](Node* n) { n->setScale(kInf); }, true},
        GeometryCase{"NaNRotation", [](Node* n) { n->setRotation(kNaN); }, true},
        GeometryCase{"InfiniteRotation", [](Node* n) { n->setRotation(kInf); }, true},
        GeometryCase{"HugePosition", [](Node* n) { n->setPosition(1e30f, -1e30f); }, false},
        GeometryCase{"HugeScale", [](Node* n) { n->setScale(1e30f); }, false},
        GeometryCase{"HugeNegativeScale", [](Node* n) { n->setScale(-1e30f, 1e30f); }, false},
        GeometryCase{"ZeroScale", [](Node* n) { n->setScale(0.0f); }, false},
        GeometryCase{"HugeRotation", [](Node* n) { n->setRotation(1e30f); }, false},
        GeometryCase{"HugeSizeAndAnchor",
                     [](Node* n) {
                       // Each value is finite, but size times anchor is 1e60, beyond the largest
                       // float of about 3.4e38.
                       n->setContentSize(Size(1e30f, 1e30f));
                       n->setAnchorPoint(Vec2(1e30f, -1e30f));
                     },
                     false},
        GeometryCase{"NearTheFloatLimit",
                     [](Node* n) {
                       // Still finite, yet doubling it already overflows a float, so even small
                       // child coordinates push the products out of range.
                       n->setScale(3e38f);
                       n->setPosition(-3e38f, 3e38f);
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
