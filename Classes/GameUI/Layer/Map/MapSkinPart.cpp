/*
 * Draws the player's current skin onto nodes lent by the caller, keeping nothing between calls.
 * The save row gives the id and level, and the id leads to two separate records, one for the
 * quality picture and one for the name. A record that is not found leaves its own node as it was
 * while the rest is still drawn.
 */
#include "GameUI/Layer/Map/MapSkinPart.h"

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace MapSkinPart {

namespace {

constexpr const char* kQualityPictureKey = "skin_quality";
// A skin's image record is the one of its family: the id with its last digit 0.
constexpr int kSkinsPerImage = 10;

// The save row of the skin in use, or null.
UserSkin* currentSkin() {
  UserSkinService* skins = UserSkinService::getInstance();
  return skins->getUserSkinState(skins->getUsingSkinId());
}

}  // namespace

void show(const Nodes& nodes) {
  UserSkin* skin = currentSkin();
  if (!skin)
    return;
  UserSkinService* skins = UserSkinService::getInstance();
  if (const UserSkinInfo* info = skins->getSkinInfo(skin->getUserSkinId()); info && nodes.rating)
    nodes.rating->setTexture(
        DictionaryDao::getInstance()->findInfoPathValue(kQualityPictureKey, info->getQuality()));
  // Integer division drops the last digit: id 1023 gives 102, then 1020.
  const int imageId = skin->getUserSkinId() / kSkinsPerImage * kSkinsPerImage;
  if (const UserSkinImageInfo* image = skins->getSkinImageInfo(imageId); image && nodes.name)
    nodes.name->setString(LanguageService::getInstance()->getInternationString(image->getName()));
  // Level 3 lights stars 0 to 2 and level 0 none; a level above 5 just lights all five.
  for (int i = 0; i < kStars; ++i) {
    if (nodes.stars[i])
      nodes.stars[i]->setTexture(i < skin->getLevel() ? kStarOn : kStarOff);
  }
  HeroPicture::fill(nodes.figure);
}

}  // namespace MapSkinPart
