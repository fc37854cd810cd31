// The texture cache holds one reference per key: a key answers its texture while nothing
// else holds it, and replacing or removing a key lets go of the old texture without freeing
// it under a holder that still shows it. A file's picture takes its size from the header and
// its pixels at the first draw, also when those pixels turn out damaged.
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PngCodec.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Image;
using engine::RefPtr;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public ::testing::Test {
 protected:
  void TearDown() override {
    cache()->removeAllTextures();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static TextureCache* cache() { return TextureCache::getInstance(); }
  // The texture cached under the key, alive past the frame only through the cache.
  static Texture2D* cacheOnly(const std::string& key) {
    Texture2D* texture = cache()->addImage(Image(2, 2), key);
    engine::AutoreleasePool::getInstance()->clear();
    return texture;
  }
};

TEST_F(TextureCacheTest, KeyAnswersItsTextureAfterTheFrame) {
  Texture2D* texture = cacheOnly("picture");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache()->getTextureForKey("picture"), texture);
  EXPECT_EQ(texture->getReferenceCount(), 1u);
  EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, ReplacingAKeyLetsGoOfTheOldTextureOnly) {
  const RefPtr<Texture2D> old = cacheOnly("picture");
  EXPECT_EQ(old->getReferenceCount(), 2u);
  Texture2D* replacement = cacheOnly("picture");
  EXPECT_EQ(old->getReferenceCount(), 1u);
  EXPECT_EQ(cache()->getTextureForKey("picture"), replacement);
  EXPECT_EQ(replacement->getReferenceCount(), 1u);
  EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovedTexturesStayAliveWhileHeld) {
  const RefPtr<Texture2D> one = cacheOnly("one");
  const RefPtr<Texture2D> two = cacheOnly("two");
  cache()->removeTextureForKey("one");
  EXPECT_EQ(cache()->getTextureForKey("one"), nullptr);
  EXPECT_EQ(one->getReferenceCount(), 1u);
  cache()->removeTextureForKey("missing");
  cache()->removeAllTextures();
  EXPECT_EQ(cache()->getTextureCount(), 0u);
  EXPECT_EQ(two->getReferenceCount(), 1u);
}

// A 3 x 2 picture with a pixel of its own in every place.
Image numberedPicture() {
  Image picture(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) picture.setPixel(x, y, engine::Color4B(x * 80, y * 120, 7, 255));
  }
  return picture;
}

// The PNG bytes of the picture with every byte of its pixel data flipped: the header still
// reads, the pixels do not decode.
std::string withDamagedPixels(std::vector<unsigned char> png) {
  const std::string bytes(png.begin(), png.end());
  const std::size_t data = bytes.find("IDAT");
  for (std::size_t i = data + 4; i + 4 < bytes.size() && i < data + 4 + 16; ++i) png[i] ^= 0xff;
  return std::string(png.begin(), png.end());
}

class TextureFileTest : public TextureCacheTest {
 protected:
  void SetUp() override { engine::FileUtils::getInstance()->setSearchPaths({folder()}); }
  static const std::string& folder() { return testing_support::writableDir(); }
};

TEST_F(TextureFileTest, AFileTakesItsSizeFromTheHeaderAndDrawsItsOwnPixels) {
  ASSERT_TRUE(engine::PngCodec::writeFile(numberedPicture(), folder() + "numbered.png"));
  const RefPtr<Texture2D> texture = cache()->addImage("numbered.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->isMissing());
  EXPECT_EQ(texture->getPixelsWide(), 3);
  EXPECT_EQ(texture->getPixelsHigh(), 2);
  EXPECT_EQ(texture->getImage().getData(), numberedPicture().getData());
  // A second draw reads the same pixels.
  EXPECT_EQ(texture->getImage().getData(), numberedPicture().getData());
}

TEST_F(TextureFileTest, PixelsThatDoNotDecodeDrawEmptyAtTheHeadersSizeWithAWarning) {
  const std::string damaged = withDamagedPixels(engine::PngCodec::encode(numberedPicture()));
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(damaged, folder() + "bad.png"));
  const RefPtr<Texture2D> texture = cache()->addImage("bad.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 3);
  EXPECT_EQ(texture->getPixelsHigh(), 2);
  testing_support::LogCapture log;
  EXPECT_TRUE(texture->getImage().isEmpty());
  EXPECT_TRUE(log.contains("image bad.png is damaged"));
}

}  // namespace
