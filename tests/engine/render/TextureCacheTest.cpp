// The texture cache holds one reference per key: a key answers its texture while nothing
// else holds it, and replacing or removing a key lets go of the old texture without freeing
// it under a holder that still shows it.
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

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

}  // namespace
