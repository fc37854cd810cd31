// The colour-matrix sprite: with the identity it draws pixel for pixel like a plain sprite;
// other matrices mix the tinted channels, held to 0 to 1, and the result blends as
// premultiplied colour.
#include "Util/FilterSprite.h"

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/Node.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::Image;

class FilterSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
    Image picture(8, 8, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        picture.setPixel(x, y, Color4B(x * 30, y * 30, 200, 255 - x * 20));
    ASSERT_TRUE(engine::PngCodec::writeFile(picture, testing_support::writableDir() + "mix.png"));
  }
  // A 16 x 16 picture of the sprite at its centre over grey.
  static Image pictureOf(engine::Sprite* sprite) {
    engine::RefPtr<engine::Node> root = engine::Node::create();
    sprite->setPosition(8, 8);
    sprite->setColor(engine::Color3B(255, 200, 255));
    root->addChild(sprite);
    return engine::NodeRenderer(engine::Size(16, 16), 1.0f)
        .render(root.get(), Color4B(90, 90, 90, 255));
  }
  static void expectSame(const Image& a, const Image& b) {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(a.getPixel(x, y), b.getPixel(x, y)) << x << "," << y;
  }
};

TEST_F(FilterSpriteTest, TheIdentityDrawsLikeAPlainSprite) {
  FilterSprite* filtered = FilterSprite::create("mix.png");
  ASSERT_NE(filtered, nullptr);
  expectSame(pictureOf(filtered), pictureOf(engine::Sprite::create("mix.png")));
}

TEST_F(FilterSpriteTest, PartsOfAPictureDrawLikeThePlainSpritesParts) {
  const engine::Rect part(2, 1, 5, 4);
  engine::Texture2D* texture = engine::Sprite::create("mix.png")->getTexture();
  ASSERT_NE(texture, nullptr);
  struct Case {
    const char* form;
    engine::Sprite* filtered;
    engine::Sprite* plain;
  };
  const Case cases[] = {
      {"file", FilterSprite::create("mix.png", part), engine::Sprite::create("mix.png", part)},
      {"texture", FilterSprite::createWithTexture(texture, part, false),
       engine::Sprite::createWithTexture(texture, part, false)},
      {"rotated", FilterSprite::createWithTexture(texture, part, true),
       engine::Sprite::createWithTexture(texture, part, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ASSERT_NE(c.filtered, nullptr);
    ASSERT_NE(c.plain, nullptr);
    EXPECT_EQ(c.filtered->getContentSize().width, c.plain->getContentSize().width);
    expectSame(pictureOf(c.filtered), pictureOf(c.plain));
  }
  EXPECT_EQ(FilterSprite::createWithTexture(nullptr, part, false), nullptr);
}

TEST_F(FilterSpriteTest, AMatrixMixesTheTintedChannels) {
  ASSERT_TRUE(engine::PngCodec::writeFile(Image(8, 8, Color4B(200, 100, 50, 255)),
                                          testing_support::writableDir() + "solid.png"));
  FilterSprite* filtered = FilterSprite::create("solid.png");
  ASSERT_NE(filtered, nullptr);
  // Columns are the inputs: red and blue swapped, green doubled and held to 1, alpha kept.
  filtered->setFilterMat({0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
  // The tint (255, 200, 255) makes the green 78 before the matrix: 156 after.
  EXPECT_EQ(pictureOf(filtered).getPixel(8, 8), Color4B(50, 156, 200, 255));
}

// The matrix's result is blended as premultiplied colour: its alpha covers what lies below, and
// colour beyond its alpha adds light (a light sweep with alpha 0 brightens and hides nothing).
TEST_F(FilterSpriteTest, TheResultBlendsAsPremultipliedColour) {
  ASSERT_TRUE(engine::PngCodec::writeFile(Image(8, 8, Color4B(200, 100, 50, 255)),
                                          testing_support::writableDir() + "solid.png"));
  ASSERT_TRUE(engine::PngCodec::writeFile(Image(8, 8, Color4B(200, 100, 50, 128)),
                                          testing_support::writableDir() + "half.png"));
  struct Case {
    const char* what;
    const char* file;
    FilterSprite::Matrix matrix;
    Color4B expected;  // over grey 90, tint (255, 200, 255)
  };
  const Case cases[] = {
      // Alpha 0: the colour (200, 78, 50) adds to the grey.
      {"alpha 0 adds",
       "solid.png",
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
       Color4B(255, 168, 140, 255)},
      // Half the colour at full alpha: it covers the grey with (100, 39, 25).
      {"alpha 1 covers",
       "solid.png",
       {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1},
       Color4B(100, 39, 25, 255)},
      // A half-transparent texel through the identity: as a plain sprite lays it.
      {"identity at half alpha", "half.png", FilterSprite::kIdentity, Color4B(145, 84, 70, 255)},
      // Its alpha dropped to 0: the premultiplied colour (100, 39, 25) adds to the grey.
      {"half alpha, alpha 0",
       "half.png",
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
       Color4B(190, 129, 115, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilterSprite* filtered = FilterSprite::create(c.file);
    ASSERT_NE(filtered, nullptr);
    filtered->setFilterMat(c.matrix);
    EXPECT_EQ(pictureOf(filtered).getPixel(8, 8), c.expected);
  }
}

TEST_F(FilterSpriteTest, NothingToShowMakesNoSprite) {
  EXPECT_EQ(FilterSprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(FilterSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
  EXPECT_NE(FilterSprite::create(), nullptr);
}

}  // namespace
