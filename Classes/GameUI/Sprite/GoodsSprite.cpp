/*
 * Builds the frame name of a weapon's icon from its id and stage, and loads the sheets that hold
 * the frame as a side effect. getGunsImage picks the knife or the gun path; getGoodsSprite then
 * turns the name into a sprite. The frames live in the shared sprite frame cache, so for a
 * weapon's icon the first call has to come before the second.
 */
#include "GameUI/Sprite/GoodsSprite.h"

#include "Dao/WeaponsDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Util/WeaponIconStage.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

const char* const kFolder = "armature/UIWeapon/";

// Callers skip the load on false but still return the icon's name.
[[nodiscard]] bool inPackage(const std::string& file) {
  if (engine::FileUtils::getInstance()->isFileExist(file))
    return true;
  LOG_NOTE("the weapon icon file %s is not in the package", file.c_str());
  return false;
}

void addSheet(const std::string& sheet) {
  if (inPackage(sheet))
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void addArmatureFile(const std::string& file) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  if (inPackage(file) && !armatures->isFileLoaded(file))
    (void)armatures->addArmatureFileInfo(file);  // a malformed file logs its own error
}

// The sheet's name has a 0 right behind the id: id 12 reads "wuqi_jinzhan_120.plist" and answers
// "wuqi_jinzhan_12.png".
std::string knifeImage(int id) {
  const std::string name = "wuqi_jinzhan_" + std::to_string(id);
  addSheet(kFolder + name + "/" + name + "0.plist");
  return name + ".png";
}

// For id 3 at stage 2 the answer is "wuqi_qiang_3_2.png". The "_gx" sheet carries no stage in its
// name, so the gun's stages share it.
std::string gunImage(int id, int stage) {
  const std::string gun = "wuqi_qiang_" + std::to_string(id);
  const std::string folder = kFolder + gun + "/";
  const std::string staged = gun + "_" + std::to_string(stage);
  addArmatureFile(folder + staged + ".ExportJson");
  addSheet(folder + gun + "_gx.plist");
  addSheet(folder + staged + ".plist");
  return staged + ".png";
}

}  // namespace

GoodsSprite* GoodsSprite::getInstance() {
  static GoodsSprite* instance = new GoodsSprite();
  return instance;
}

std::string GoodsSprite::getGunsImage(const int& weaponId, int level) {
  PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  if (!weapon) {
    LOG_WARNING("no icon for the weapon %d: its row cannot be read", weaponId);
    return std::string();
  }
  // A knife's icon does not depend on the level, so the argument is ignored here.
  if (weapon->getWType() == WeaponsDao::kKnifeType)
    return knifeImage(weaponId);
  // Level 0 is replaced by the weapon's own level before the stage is worked out.
  return gunImage(weaponId, weaponIconStage(level == 0 ? weapon->getLevel() : level));
}

engine::Sprite* GoodsSprite::getGoodsSprite(std::string imageName, int /*unused*/) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // The cache is asked first because an icon's name stands for a frame inside a sheet; only a name
  // unknown there is tried as a picture file.
  if (frames->hasSpriteFrame(imageName))
    return engine::Sprite::createWithSpriteFrame(frames->getSpriteFrameByName(imageName));
  return engine::Sprite::create(imageName);
}
