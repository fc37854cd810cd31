// Sprites from files, parts of files and sheet frames; a missing file shows a placeholder
// and an unknown frame name makes no sprite; a damaged picture or sheet draws the same
// placeholder and is named in a warning.
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::Size;
using engine::Sprite;

// A 64 x 32 sheet whose left half is red and right half blue, with a plist naming the two
// halves, in the writable folder (searched first).
class SpriteTest : public ::testing::Test {
 protected:
  // Writes the picture and its plist anew for each test, so a test may count on both files. A
  // failed write is fatal here, which also keeps the test's body from running on missing files.
  void SetUp() override {
    const std::string& folder = testing_support::writableDir();
    engine::FileUtils::getInstance()->setSearchPaths({folder, "Resources/"});
    engine::Image sheet(64, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) {
        sheet.setPixel(x, y, x < 32 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 255));
      }
    }
    ASSERT_TRUE(engine::PngCodec::writeFile(sheet, folder + "sheet.png"));
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeStringToFile(kSheet, folder + "sheet.plist"));
  }

  // Both frames are 32 x 32 cuts of the sheet, but blue.png gives a source size of 40 x 40. That
  // difference lets a test tell the size a sprite reports from the size of its cut.
  static constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>red.png</key><dict>
      <key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
    <key>blue.png</key><dict>
      <key>frame</key><string>{{32,0},{32,32}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";
};

TEST_F(SpriteTest, FileSpriteTakesThePictureSize) {
  Sprite* sprite = Sprite::create("sheet.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
  EXPECT_FALSE(sprite->isShowingPlaceholder());
  EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, PartOfAFileTakesThePartSize) {
  Sprite* sprite = Sprite::create("sheet.png", engine::Rect(32, 0, 16, 8));
  ASSERT_NE(sprite, nullptr);
  // The size is that of the part, 16 x 8, not that of the 64 x 32 picture.
  EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
  EXPECT_EQ(sprite->getTextureRect(), engine::Rect(32, 0, 16, 8));
}

TEST_F(SpriteTest, MissingFileShowsAPlaceholderAndLogsOnce) {
  testing_support::LogCapture log;
  Sprite* first = Sprite::create("ui/nowhere/logo_CH.png");
  Sprite* second = Sprite::create("ui/nowhere/logo_CH.png");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->isShowingPlaceholder());
  // The asked name is kept although a placeholder is drawn.
  EXPECT_EQ(first->getResourceName(), "ui/nowhere/logo_CH.png");
  // Lines are counted because contains could tell only that the message is there, not that the
  // second sprite added no other.
  int lines = 0;
  for (const std::string& line : log.lines()) {
    if (line.find("ui/nowhere/logo_CH.png not found") != std::string::npos)
      ++lines;
  }
  EXPECT_EQ(lines, 1);
}

TEST_F(SpriteTest, EmptyFileNameMakesNoSprite) {
  testing_support::LogCapture log;
  // An empty name gives null, unlike a missing file, which still gives a sprite.
  EXPECT_EQ(Sprite::create(""), nullptr);
  EXPECT_TRUE(log.contains("a sprite needs a file name"));
}

TEST_F(SpriteTest, SheetFramesAreCachedByName) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
  Sprite* blue = Sprite::createWithSpriteFrameName("blue.png");
  ASSERT_NE(blue, nullptr);
  // The sprite takes the frame's source size, 40 x 40, while its frame keeps the 32 x 32 cut.
  EXPECT_EQ(blue->getContentSize(), Size(40, 40));
  EXPECT_EQ(blue->getSpriteFrame()->getRect(), engine::Rect(32, 0, 32, 32));
  // Changing the frame by name also changes the resource name and the size, here from 40 x 40 to
  // 32 x 32.
  blue->setSpriteFrame("red.png");
  EXPECT_EQ(blue->getResourceName(), "red.png");
  EXPECT_EQ(blue->getContentSize(), Size(32, 32));
  // Removal goes by the sheet's file name and takes the frames it brought out of the cache.
  cache->removeSpriteFramesFromFile("sheet.plist");
  EXPECT_FALSE(cache->hasSpriteFrame("red.png"));
}

TEST_F(SpriteTest, UnknownFrameNameMakesNoSpriteAndKeepsTheShownOne) {
  testing_support::LogCapture log;
  EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
  EXPECT_TRUE(log.contains("sprite frame nothing.png is not in the cache"));
  Sprite* sprite = Sprite::create("sheet.png");
  sprite->setSpriteFrame("nothing.png");
  // An unknown frame name leaves the sprite as it was, still named after its file.
  EXPECT_EQ(sprite->getResourceName(), "sheet.png");
}

TEST_F(SpriteTest, SheetWithoutFramesIsRefused) {
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("none.plist"));
  EXPECT_TRUE(log.contains("sprite sheet none.plist has no frames"));
}

// Whether a captured warning line names the file.
bool warnsAbout(const testing_support::LogCapture& log, const std::string& file) {
  for (const std::string& line : log.lines()) {
    // Both texts must stand in the same line; a warning about another file does not count, nor
    // does a plain message that names this one.
    if (line.find(file) != std::string::npos && line.find("B:Warning:") != std::string::npos)
      return true;
  }
  return false;
}

TEST_F(SpriteTest, ADamagedPictureShowsThePlaceholderAndIsNamedInAWarning) {
  const std::string& folder = testing_support::writableDir();
  // The first text has no PNG signature at all; the second starts with a valid signature but has
  // no chunks after it, so a check of the first bytes alone would let it through.
  const std::vector<std::string> damaged = {"not a png at all", "\x89PNG\r\n\x1a\n cut short"};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // Each case has its own file name, so a result kept for the first cannot answer for the
    // second.
    const std::string name = "damaged_" + std::to_string(i) + ".png";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(damaged[i], folder + name));
    testing_support::LogCapture log;
    Sprite* sprite = Sprite::create(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isShowingPlaceholder()) << name;
    EXPECT_TRUE(warnsAbout(log, name)) << name;
  }
}

TEST_F(SpriteTest, ADamagedSheetAddsNoFramesAndIsNamedInAWarning) {
  // The cases fail at successive stages: parsing the XML, finding the top dict, finding frames in
  // it, and frames being a dict.
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"not XML", "<plist><dict><key>frames"},
      {"no dict at the top", "<plist version=\"1.0\"><array/></plist>"},
      {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
      {"frames that are not a dict",
       "<plist><dict><key>frames</key><string>x</string></dict></plist>"},
  };
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        c.text, testing_support::writableDir() + "damaged.plist"));
    testing_support::LogCapture log;
    // The picture passed in is the good one from SetUp, so the refusal comes from the plist.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("damaged.plist", "sheet.png"));
    // A refused sheet must not be remembered as loaded. The next round writes other text under the
    // same name and expects to be refused on its own account.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("damaged.plist"));
    EXPECT_TRUE(warnsAbout(log, "damaged.plist"));
  }
}

TEST_F(SpriteTest, ASheetEntryThatIsNoFrameIsLeftOutAndTheSheetNamed) {
  std::string sheet = kSheet;
  // The sheet's text from the blue key to the end, used to measure how long the blue entry is.
  const std::string blue = sheet.substr(sheet.find("<key>blue.png</key>"));
  // Replaces the blue entry from its key through its closing tag; 7 is the length of that tag. The
  // entry holds no inner dict, so the first closing tag found is its own. The new value is a
  // string where a dict is expected, and the XML stays well formed.
  sheet.replace(sheet.find("<key>blue.png</key>"), blue.find("</dict>") + 7,
                "<key>blue.png</key><string>{{32,0},{32,32}}</string>");
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      sheet, testing_support::writableDir() + "half.plist"));
  testing_support::LogCapture log;
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  // One bad entry does not refuse the sheet: red.png is still added, and the warning gives the
  // number left out.
  EXPECT_TRUE(cache->addSpriteFramesWithFile("half.plist"));
  EXPECT_TRUE(cache->hasSpriteFrame("red.png"));
  EXPECT_FALSE(cache->hasSpriteFrame("blue.png"));
  EXPECT_TRUE(warnsAbout(log, "half.plist"));
  EXPECT_TRUE(log.contains("1 of its frames are left out"));
}

TEST_F(SpriteTest, ASheetOverADamagedPictureGivesPlaceholderFramesAndNamesThePicture) {
  const std::string& folder = testing_support::writableDir();
  std::string sheet = kSheet;
  // Points the metadata at another picture; 26 is the length of the replaced element, 8 + 9 + 9
  // characters. The frames themselves stay as they were.
  sheet.replace(sheet.find("<string>sheet.png</string>"), 26, "<string>broken.png</string>");
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(sheet, folder + "broken.plist"));
  ASSERT_TRUE(
      engine::FileUtils::getInstance()->writeStringToFile("garbage", folder + "broken.png"));
  testing_support::LogCapture log;
  // Adding the sheet succeeds because its plist is sound; the damaged picture shows up only as
  // placeholder frames.
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("broken.plist"));
  Sprite* red = Sprite::createWithSpriteFrameName("red.png");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->isShowingPlaceholder());
  // The warning has to name the picture, not the plist that refers to it.
  EXPECT_TRUE(warnsAbout(log, "broken.png"));
}

TEST_F(SpriteTest, NinePatchKeepsItsPreferredSizeAcrossPictures) {
  engine::Scale9Sprite* patch = engine::Scale9Sprite::create("sheet.png");
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->getContentSize(), Size(64, 32));
  // From here on the preferred size decides the content size, in place of the picture's 64 x 32.
  patch->setPreferredSize(Size(200, 50));
  // The sheet is added first, since the next line looks its frame up by name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
  patch->setSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png"));
  EXPECT_EQ(patch->getContentSize(), Size(200, 50));
  // The original size does follow the new frame, though the content size stays at 200 x 50.
  EXPECT_EQ(patch->getOriginalSize(), Size(32, 32));
  // With no insets given, the centre is the middle third of the new frame: 32 / 3, about 10.67,
  // for the offset and the size on both axes.
  EXPECT_EQ(patch->getCapInsets(), engine::Rect(32.0f / 3, 32.0f / 3, 32.0f / 3, 32.0f / 3));
}

}  // namespace
