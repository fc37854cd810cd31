// The sample package holds the armatures its records name: every skin look's character
// armature with the revival pose the character plays after a revival, and the reveal armature
// and sheets of every gun and knife of a new save, which the start screen preloads and the
// armoury shows.
#include <gtest/gtest.h>

#include <string>

#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kRevealFolder = "armature/UIWeapon/";
constexpr int kGunStages[] = {1, 2, 3};

bool inPackage(const std::string& path) {
  return engine::FileUtils::getInstance()->isFileExist(path);
}

// Reads the armature file and answers whether it holds the armature of that name.
bool holdsArmature(const std::string& file, const std::string& name) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  return inPackage(file) && armatures->addArmatureFileInfo(file) &&
         armatures->hasArmatureData(name);
}

class SamplePackageArmaturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(SamplePackageArmaturesTest, EverySkinLookHasACharacterArmatureWithTheRevivalPose) {
  const ModelArray looks = DataBaseService::getInstance()->findAll(UserSkinImageInfo::CLAZZ);
  ASSERT_FALSE(looks.empty());
  for (ModelBase* item : looks) {
    const auto* look = static_cast<UserSkinImageInfo*>(item);
    SCOPED_TRACE(look->getRes());
    ASSERT_TRUE(ActorDisplay::loadArmature("role", look->getRes()));
    const engine::ArmatureData* data =
        engine::ArmatureDataManager::getInstance()->getArmatureData(look->getRes());
    ASSERT_NE(data, nullptr);
    EXPECT_GE(data->findMovement(UserRole::kRevivalMovement), 0);
  }
}

TEST_F(SamplePackageArmaturesTest, EveryGunOfANewSaveHasARevealPerStageAndItsGlowSheet) {
  const ModelArray guns = WeaponsDao::getInstance()->findAllPlayerGun(false);
  ASSERT_FALSE(guns.empty());
  for (ModelBase* item : guns) {
    const std::string stem =
        "wuqi_qiang_" + std::to_string(static_cast<PlayerWeapons*>(item)->getId());
    const std::string folder = kRevealFolder + stem + "/";
    SCOPED_TRACE(stem);
    EXPECT_TRUE(inPackage(folder + stem + "_gx.plist"));
    for (int stage : kGunStages) {
      const std::string name = stem + "_" + std::to_string(stage);
      EXPECT_TRUE(holdsArmature(folder + name + ".ExportJson", name)) << name;
      EXPECT_TRUE(inPackage(folder + name + ".plist")) << name;
    }
  }
}

TEST_F(SamplePackageArmaturesTest, EveryKnifeOfANewSaveHasARevealAndItsSheet) {
  const ModelArray knives = WeaponsDao::getInstance()->findAllPlayerKnife(false);
  ASSERT_FALSE(knives.empty());
  for (ModelBase* item : knives) {
    const std::string name =
        "wuqi_jinzhan_" + std::to_string(static_cast<PlayerWeapons*>(item)->getId());
    const std::string folder = kRevealFolder + name + "/";
    SCOPED_TRACE(name);
    EXPECT_TRUE(holdsArmature(folder + name + ".ExportJson", name));
    EXPECT_TRUE(inPackage(folder + name + "0.plist"));
  }
}

}  // namespace
