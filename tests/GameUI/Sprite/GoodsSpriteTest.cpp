// Weapon icons: the stage a gun's icon shows at its level (its own level when asked for 0), the
// one icon of a knife, the sheets each loads, and the order of a gun's sheets (the stage's own
// sheet last, so that its frames win).
#include "GameUI/Sprite/GoodsSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/WeaponsDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kGun = 10;
// Both weapons need a save record, because setLevel stops on an id that has none.
constexpr int kKnife = 210;

class GoodsSpriteTest : public ::testing::Test {
 protected:
  // The writable folder comes first, so sheets written by a test are found ahead of the shipped
  // resources.
  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir(), "Resources/"});
  }
  // A failed ASSERT leaves this helper but not the calling test. Each case sets the level it needs
  // instead of relying on what the shared record held before.
  static void setLevel(int weaponId, int level) {
    PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
    ASSERT_NE(weapon, nullptr);
    weapon->setLevel(level);  // the cached record every lookup answers
  }
  static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
  // A sheet with one frame of that name and size, beside a copy of a sample picture.
  static void writeSheet(const std::string& folder, const std::string& sheet,
                         const std::string& frame, int size) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string dir = testing_support::writableDir() + folder;
    ASSERT_TRUE(files->createDirectory(dir));
    // The loader needs a real picture beside the plist, so a shipped one is copied. Its content
    // doesn't matter: the tests look at the frame's rectangle, which comes from the plist.
    const std::string picture =
        files->getStringFromFile("armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_gx.png");
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(files->writeStringToFile(picture, dir + sheet + ".png"));
    // The size becomes both the rectangle and the source size; 20 gives {{0,0},{20,20}}.
    const std::string rect = "{{0,0},{" + std::to_string(size) + "," + std::to_string(size) + "}}";
    // The plist and the picture share the folder and the base name, so textureFileName needs no
    // path.
    ASSERT_TRUE(files->writeStringToFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>frames</key><dict><key>" +
            frame + "</key><dict><key>frame</key><string>" + rect +
            "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            "<key>sourceSize</key><string>{" +
            std::to_string(size) + "," + std::to_string(size) +
            "}</string></dict></dict><key>metadata</key><dict><key>format</key>"
            "<integer>2</integer><key>textureFileName</key><string>" +
            sheet + ".png</string></dict></dict></plist>",
        dir + sheet + ".plist"));
  }
};

TEST_F(GoodsSpriteTest, AGunShowsTheStageOfItsLevel) {
  struct Case {
    int recordLevel, askedLevel, stage;
  };
  // Levels 1 and 2 show stage 1, 3 and 4 stage 2, 5 and 7 stage 3. An asked level other than 0
  // beats the record, as {0, 5, 3} and {5, 1, 1} show, and with 0 in both places the icon falls
  // back to stage 1.
  const Case cases[] = {{4, 0, 2}, {1, 0, 1}, {2, 0, 1}, {3, 0, 2}, {5, 0, 3},
                        {7, 0, 3}, {0, 5, 3}, {5, 1, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("record " + std::to_string(c.recordLevel) + ", asked " +
                 std::to_string(c.askedLevel));
    setLevel(kGun, c.recordLevel);
    const std::string name = "wuqi_qiang_10_" + std::to_string(c.stage) + ".png";
    // This call also loads the sheets and the armature that the next three checks look for, so it
    // has to come first.
    EXPECT_EQ(GoodsSprite::getInstance()->getGunsImage(kGun, c.askedLevel), name);
    EXPECT_TRUE(frames()->hasSpriteFrame(name));
    EXPECT_TRUE(frames()->hasSpriteFrame("wuqi_qiang_10_gx.png"));
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->hasArmatureData(
        "wuqi_qiang_10_" + std::to_string(c.stage)));
  }
}

TEST_F(GoodsSpriteTest, AKnifeShowsOneIconAtEveryLevel) {
  // These levels would give a gun all three of its stages; the knife's name must stay the same for
  // each of them.
  for (int level : {0, 1, 3, 5}) {
    SCOPED_TRACE(level);
    setLevel(kKnife, level);
    EXPECT_EQ(GoodsSprite::getInstance()->getGunsImage(kKnife, level), "wuqi_jinzhan_210.png");
  }
  EXPECT_TRUE(frames()->hasSpriteFrame("wuqi_jinzhan_210.png"));
}

TEST_F(GoodsSpriteTest, TheStagesOwnSheetLoadsAfterTheGlowSheet) {
  // Both sheets of gun 77 hold a frame of the icon's name: the one loaded last wins.
  writeSheet("armature/UIWeapon/wuqi_qiang_77/", "wuqi_qiang_77_gx", "wuqi_qiang_77_1.png", 10);
  // The two sheets differ in the frame's size, 10 against 20, so the size read back tells which
  // one was loaded last.
  writeSheet("armature/UIWeapon/wuqi_qiang_77/", "wuqi_qiang_77_1", "wuqi_qiang_77_1.png", 20);
  testing_support::LogCapture quiet;  // gun 77 has no row and no armature file: notes
  // Level 1 is passed outright, because there is no row from which a 0 could be resolved.
  EXPECT_EQ(GoodsSprite::getInstance()->getGunsImage(77, 1), "wuqi_qiang_77_1.png");
  const engine::SpriteFrame* frame = frames()->getSpriteFrameByName("wuqi_qiang_77_1.png");
  ASSERT_NE(frame, nullptr);
  // 20 is the size in the stage's own sheet; 10 would mean that the glow sheet had overwritten it.
  EXPECT_EQ(frame->getRect().size, engine::Size(20.0f, 20.0f));
}

TEST_F(GoodsSpriteTest, GoodsSpritesAreMadeFromTheImageName) {
  engine::Sprite* sprite = GoodsSprite::getInstance()->getGoodsSprite("ui/none.png", 3);
  ASSERT_NE(sprite, nullptr);
  // Two requests must give two sprites. A node can have one parent only, so a shared sprite could
  // not be shown in two places at once.
  EXPECT_NE(sprite, GoodsSprite::getInstance()->getGoodsSprite("ui/none.png", 3));
}

TEST_F(GoodsSpriteTest, AWeaponsIconFrameMakesASpriteOfThatFrame) {
  // Asking for the image name loads the sheet; without this call the cache might not hold the
  // frame looked up next.
  const std::string frame = GoodsSprite::getInstance()->getGunsImage(10, 1);
  engine::SpriteFrame* cached =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
  ASSERT_NE(cached, nullptr) << frame;
  engine::Sprite* sprite = GoodsSprite::getInstance()->getGoodsSprite(frame, 0);
  ASSERT_NE(sprite, nullptr);
  // Compared with the frame's original size and not its rectangle, because a sheet may store a
  // frame with its transparent border cut off.
  EXPECT_EQ(sprite->getContentSize().width, cached->getOriginalSize().width);
  // The same texture object shows that the sprite draws from the loaded sheet and not from a
  // picture of its own.
  EXPECT_EQ(sprite->getTexture(), cached->getTexture());
}

}  // namespace
