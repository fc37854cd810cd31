// A picture of the sample start screen once its opening timeline has played: the colours of
// its background, its logo picture and its text at a few points.
#include <gtest/gtest.h>

#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

using engine::Color4B;

class ScreenPictureTest : public engine_testing::ScreenFileFixture {};

TEST_F(ScreenPictureTest, StartScreenShowsItsBackgroundLogoAndTitle) {
  engine::Node* logo = read("StartLayer");
  ASSERT_NE(logo, nullptr);
  show(logo);
  frames(2, 0.5f);
  engine::NodeRenderer renderer(director->getWinSize(), 1.0f);
  std::string path = testing_support::writableDir() + "logo.png";
  ASSERT_TRUE(renderer.renderToPng(scene, path));
  engine::Image picture;
  ASSERT_TRUE(
      engine::PngCodec::decode(engine::FileUtils::getInstance()->getDataFromFile(path), &picture));
  ASSERT_EQ(picture.getWidth(), 800);
  ASSERT_EQ(picture.getHeight(), 480);
  // World (x, y) is pixel (x, 479 - y). The logo is 256 x 128 around (400, 264).
  auto at = [&](int x, int y) { return picture.getPixel(x, 479 - y); };
  const Color4B background(20, 24, 40, 255);
  EXPECT_EQ(at(5, 5), background);
  EXPECT_EQ(at(795, 475), background);
  EXPECT_EQ(at(300, 300), Color4B(230, 120, 30, 255));   // the orange band
  EXPECT_EQ(at(400, 264), Color4B(255, 255, 255, 255));  // the white bar across it
  EXPECT_EQ(at(273, 201), background);                   // a cut-off corner
  int lettered = 0;
  for (int x = 320; x < 480; ++x) {
    for (int y = 72; y < 88; ++y) lettered += at(x, y) == Color4B(255, 255, 255, 255);
  }
  EXPECT_GT(lettered, 50);
}

}  // namespace
