// What a gun reads before a battle shows it (`loadById`). A file the package lacks is noted and
// left out: the gun then shows less, as the battle's other loads do.
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerPreloader.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr const char* kGunFolder = "armature/gun/";
constexpr const char* kSparkFolder = "armature/spark/";
// The hands drawn over the guns of two skin families.
struct Hands {
  int firstSkin, lastSkin;
  const char* sheet;
};
constexpr Hands kHands[] = {{1120, 1129, "armature/gun/1110_shou"},
                            {1110, 1119, "armature/gun/1160naqshou"}};

[[nodiscard]] bool inPackage(const std::string& path) {
  if (engine::FileUtils::getInstance()->isFileExist(path))
    return true;
  LOG_NOTE("a gun's loading skips the missing file \"%s\"", path.c_str());
  return false;
}

// The sheet "<stem>.plist" with its picture, a ".png" or else a ".pvr.ccz".
void addSheet(const std::string& stem) {
  const std::string plist = stem + ".plist";
  std::string picture = stem + ".png";
  if (!engine::FileUtils::getInstance()->isFileExist(picture))
    picture = stem + ".pvr.ccz";
  if (inPackage(plist) && inPackage(picture) &&
      !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture))
    LOG_WARNING("a gun's sprite sheet %s cannot be read", plist.c_str());
}

void addArmatureLater(const std::string& path) {
  if (inPackage(path))
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
        path, GameService::getInstance()->loadProgressCallback());
}

void addSpark(const std::string& name) {
  if (!name.empty())
    addArmatureLater(kSparkFolder + name + ".ExportJson");
}

}  // namespace

void BaseGunSprite::loadById(int gunId, int skinImageId) {
  UserSkinGunInfo* look = UserSkinService::getInstance()->getSkinGunInfo(gunId, skinImageId);
  if (!look) {
    LOG_WARNING("gun %d has no look for skin %d to load", gunId, skinImageId);
    return;
  }
  const std::string& res = look->getRes();
  addArmatureLater(getResPath(res));
  // The look's sheet is named by its armature less its last two characters.
  addSheet(kGunFolder + res.substr(0, res.size() >= 2 ? res.size() - 2 : 0));
  if (!look->getSparkImageName().empty())
    addSheet(kSparkFolder + look->getSparkImageName());
  addSpark(look->getSparkArmatureName());
  addSpark(look->getSparkXuliName());
  const int skin = UserSkinService::getInstance()->getUsingSkinId();
  for (const Hands& hands : kHands) {
    if (skin >= hands.firstSkin && skin <= hands.lastSkin)
      addSheet(hands.sheet);
  }
  TriggerPreloader::preloadById(GameEventTypes::kGunFired, gunId);
  const GunInfo* gun = GunInfoFinder::byId(gunId).record();
  if (gun && gun->getOtherGunId() != 0 && gun->getOtherGunId() != gunId)
    loadById(gun->getOtherGunId(), skinImageId);
}
