// The render texture draws trees into its picture and saves it as a PNG in the writable
// folder, and refuses names that would leave that folder.
#include "engine/ui/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::RenderTexture;

class RenderTextureTest : public engine_testing::RunningScene {};

TEST_F(RenderTextureTest, SavedPictureHoldsWhatWasDrawn) {
  auto* square = engine::LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
  square->setPosition(5, 5);
  show(square);
  RenderTexture* texture = RenderTexture::create(20, 20);
  ASSERT_NE(texture, nullptr);
  texture->clear(1, 0, 0, 1);
  texture->render(scene);
  ASSERT_TRUE(texture->saveToFile("MyCurScene.png"));
  engine::Image read;
  ASSERT_TRUE(engine::PngCodec::decode(engine::FileUtils::getInstance()->getDataFromFile(
                                           testing_support::writableDir() + "MyCurScene.png"),
                                       &read));
  // Rows count from the top: (10, 10) is inside the square, (1, 1) outside.
  EXPECT_EQ(read.getPixel(10, 10), Color4B(0, 255, 0, 255));
  EXPECT_EQ(read.getPixel(1, 1), Color4B(255, 0, 0, 255));
}

TEST_F(RenderTextureTest, NamesThatLeaveTheWritableFolderAreRefused) {
  RenderTexture* texture = RenderTexture::create(4, 4);
  testing_support::LogCapture log;
  for (const std::string name : {"../escape.png", "sub/dir.png", "", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(texture->saveToFile(name));
  }
  EXPECT_TRUE(log.contains("is not a plain file name"));
}

TEST_F(RenderTextureTest, SizeOutsideTheLimitsIsRefused) {
  testing_support::LogCapture log;
  EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
  EXPECT_EQ(RenderTexture::create(10, 5000), nullptr);
  EXPECT_TRUE(log.contains("render texture of 10 x 5000 refused"));
}

}  // namespace
