// The grey-scale shader program: sprites and nine-patches drawn with it show the luminance of
// their picture (tinted, with its alpha); the default program shows the picture's colours.
#include "engine/render/ShaderProgram.h"

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/Node.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Image;
using engine::ShaderProgram;

// The expected greys match weights of 0.299, 0.587 and 0.114: 255 times each rounds to 76, 150 and
// 29, which add up to 255 for white. The alpha plays no part, so a fully transparent blue still
// turns into 29.
TEST(ShaderProgram, GreyIsTheLuminanceWithTheAlphaKept) {
  EXPECT_EQ(engine::toGrayscale(Color4B(255, 0, 0, 200)), Color4B(76, 76, 76, 200));
  EXPECT_EQ(engine::toGrayscale(Color4B(0, 255, 0, 255)), Color4B(150, 150, 150, 255));
  EXPECT_EQ(engine::toGrayscale(Color4B(0, 0, 255, 0)), Color4B(29, 29, 29, 0));
  EXPECT_EQ(engine::toGrayscale(Color4B(255, 255, 255, 255)), Color4B(255, 255, 255, 255));
}

class ShaderProgramPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
    ASSERT_TRUE(engine::PngCodec::writeFile(Image(10, 10, Color4B(255, 0, 0, 255)),
                                            testing_support::writableDir() + "red.png"));
  }
  // The colour at the centre of a 20 x 20 picture of the node placed at its centre.
  Color4B centreOf(engine::Node* node) {
    node->setPosition(10, 10);
    // A test may call this twice for one node, which must be attached only the first time.
    if (!node->getParent())
      root_->addChild(node);
    // The 10 x 10 picture covers 5 to 15 here, so the pixel read is well inside it.
    Image picture = engine::NodeRenderer(engine::Size(20, 20), 1.0f).render(root_);
    return picture.getPixel(10, 10);
  }
  engine::Node* root_ = engine::Node::create();
};

TEST_F(ShaderProgramPictureTest, GreySpriteShowsTheTintedLuminance) {
  engine::Sprite* sprite = engine::Sprite::create("red.png");
  EXPECT_EQ(sprite->getShaderProgram(), ShaderProgram::DEFAULT_TEXTURED);
  sprite->setShaderProgram(ShaderProgram::GRAYSCALE);
  sprite->setColor(Color3B(255, 0, 255));
  // Grey comes first and the tint second: red becomes 76 in each channel, then the tint removes
  // green. Tinting first would leave red unchanged and give 76 in all three channels.
  EXPECT_EQ(centreOf(sprite), Color4B(76, 0, 76, 255));
}

TEST_F(ShaderProgramPictureTest, GreyNinePatchAndBackToTheDefault) {
  engine::Scale9Sprite* patch = engine::Scale9Sprite::create("red.png");
  patch->setShaderProgram(ShaderProgram::GRAYSCALE);
  EXPECT_EQ(centreOf(patch), Color4B(76, 76, 76, 255));
  // Switches the node that was already drawn, so the program must be looked up again at each draw.
  patch->setShaderProgram(ShaderProgram::DEFAULT_TEXTURED);
  EXPECT_EQ(centreOf(patch), Color4B(255, 0, 0, 255));
}

}  // namespace
