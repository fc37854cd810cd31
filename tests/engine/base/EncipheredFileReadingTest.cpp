// The file loader's switches for enciphered pictures and maps, read through the texture cache
// and the map reader as the game reads them: a plain file reads with either switch, an
// enciphered one (written at build time by the cipher tool) only with its own kind's switch
// and under its key.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileCipher.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

using engine::FileUtils;

// Relative to the search path. The plain and enciphered copies share this name, so the folder
// searched first decides which one is read.
constexpr const char* kPicture = "ui/logo/logo_CH.png";
constexpr const char* kMap = "map/map_1.tmx";

enum class Kind { Picture, Map };

// One combination of file, switches and key, with the expected outcome in reads.
struct ReadingCase {
  const char* name;
  Kind kind;
  bool enciphered;
  bool imageSwitch;
  bool mapSwitch;
  const char* key;  // null: the key the fixtures were made with
  bool reads;
};

// GoogleTest calls this to show a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const ReadingCase& readingCase, std::ostream* out) {
  *out << readingCase.name;
}

class EncipheredFileReadingTest : public ::testing::TestWithParam<ReadingCase> {
 protected:
  // The switches, the key and the search paths belong to the shared FileUtils, so each case sets
  // all of them instead of relying on what ran before.
  void SetUp() override {
    FileUtils* files = FileUtils::getInstance();
    const std::string packaged = testing_support::packageDir() + "/Resources";
    // The enciphered copies lie in a folder of their own, searched first when asked for.
    if (GetParam().enciphered)
      files->setSearchPaths({GRIMWARDEN_ENCIPHERED_DIR, packaged});
    else
      files->setSearchPaths({packaged});
    files->setEncryptedImageReading(GetParam().imageSwitch);
    files->setEncryptedMapReading(GetParam().mapSwitch);
    files->setCipherKey(GetParam().key ? GetParam().key : GRIMWARDEN_CIPHER_KEY);
  }
  // Turns the switches off and clears the key for later tests. The textures go too, because a
  // picture cached under the same path would spare the next case its file read, and with it the
  // thing under test.
  void TearDown() override {
    FileUtils* files = FileUtils::getInstance();
    files->setEncryptedImageReading(false);
    files->setEncryptedMapReading(false);
    files->setCipherKey("");
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AutoreleasePool::getInstance()->clear();
  }
};

// The two kinds fail differently: an unreadable picture still gives a texture, but one marked as
// missing, while an unreadable map gives null.
TEST_P(EncipheredFileReadingTest, ReadsOnlyWhatItsSwitchAndKeyAllow) {
  const ReadingCase& c = GetParam();
  if (c.kind == Kind::Picture) {
    testing_support::LogCapture log;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kPicture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->isMissing(), !c.reads);
    return;
  }
  // Announced before the map is created, since a map that cannot be read is expected to log an
  // error with its path.
  if (!c.reads)
    testing_support::expectErrorLog(kMap);
  testing_support::LogCapture log;
  const engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create(kMap));
  EXPECT_EQ(map != nullptr, c.reads);
  if (map) {
    // Finding a named object group shows that the content was really parsed, beyond create
    // returning an object.
    EXPECT_NE(map->getObjectGroup("collisionShape"), nullptr);
  }
}

// Both kinds go through the same six situations: plain with the switch off and on, then enciphered
// with the right switch, no switch, the other kind's switch and another key. The lambda turns each
// name into part of the test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, EncipheredFileReadingTest,
    ::testing::Values(
        ReadingCase{"PlainPictureSwitchOff", Kind::Picture, false, false, false, nullptr, true},
        ReadingCase{"PlainPictureSwitchOn", Kind::Picture, false, true, false, nullptr, true},
        ReadingCase{"EncipheredPictureSwitchOn", Kind::Picture, true, true, false, nullptr, true},
        ReadingCase{"EncipheredPictureSwitchOff", Kind::Picture, true, false, false, nullptr,
                    false},
        ReadingCase{"EncipheredPictureOnlyMapSwitch", Kind::Picture, true, false, true, nullptr,
                    false},
        ReadingCase{"EncipheredPictureOtherKey", Kind::Picture, true, true, false, "other", false},
        ReadingCase{"PlainMapSwitchOff", Kind::Map, false, false, false, nullptr, true},
        ReadingCase{"PlainMapSwitchOn", Kind::Map, false, false, true, nullptr, true},
        ReadingCase{"EncipheredMapSwitchOn", Kind::Map, true, false, true, nullptr, true},
        ReadingCase{"EncipheredMapSwitchOff", Kind::Map, true, false, false, nullptr, false},
        ReadingCase{"EncipheredMapOnlyImageSwitch", Kind::Map, true, true, false, nullptr, false},
        ReadingCase{"EncipheredMapOtherKey", Kind::Map, true, false, true, "other", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The deciphered picture is the packaged one, pixel for pixel.
TEST(EncipheredPictureTest, DecipheredPixelsAreThePlainOnes) {
  FileUtils* files = FileUtils::getInstance();
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  files->setSearchPaths({testing_support::packageDir() + "/Resources"});
  // The RefPtr keeps this texture alive when the cache is emptied on the next line.
  const engine::RefPtr<engine::Texture2D> plain(cache->addImage(kPicture));
  // Both pictures have the same path; with the first still cached, the second addImage could
  // return it and the test would compare a picture with itself.
  cache->removeAllTextures();
  // Only the enciphered folder is searched now, so the plain copy cannot be picked up in its
  // place.
  files->setSearchPaths({GRIMWARDEN_ENCIPHERED_DIR});
  files->setEncryptedImageReading(true);
  files->setCipherKey(GRIMWARDEN_CIPHER_KEY);
  const engine::RefPtr<engine::Texture2D> deciphered(cache->addImage(kPicture));
  // Both are checked before the pixels, because two missing pictures could be equal as well.
  ASSERT_FALSE(plain->isMissing());
  ASSERT_FALSE(deciphered->isMissing());
  EXPECT_EQ(deciphered->getImage().getData(), plain->getImage().getData());
  cache->removeAllTextures();
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
