/*
 * Draws shared parts of a weapon's display into nodes the caller passes in, and builds the text
 * and picture paths for them from the arguments, the dictionary and the player's goods. The
 * functions keep no state between calls, so a changed value shows only after another call.
 */
#include "GameUI/Layer/Weapon/WeaponCardParts.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace weapon_card_parts {

std::string nameMarkup(const std::string& name, int ssLevel) {
  if (ssLevel < 1)
    return "1||||24|" + name + " #";
  return "1||||24|" + name + " #1|85,226,76|||24|+" + std::to_string(ssLevel);
}

void drawStars(engine::Sprite* const (&stars)[kStarCount], int level) {
  // Level 3 lights stars 1 to 3 and dims 4 and 5; level 0 dims them all. A null entry is skipped
  // without shifting the others.
  for (int n = 1; n <= kStarCount; ++n) {
    engine::Sprite* star = stars[n - 1];
    if (!star)
      continue;
    star->setVisible(true);
    // A missing picture leaves the star as it was.
    static_cast<void>(
        star->setTexture(n <= level ? "ui/Hero/Hero_Star_1.png" : "ui/Hero/Hero_Star_2.png"));
  }
}

std::string qualityPicture(int quality) {
  return DictionaryDao::getInstance()->findInfoPathValue("skin_quality", quality);
}

std::string currencyPicture(bool diamonds) {
  return DictionaryDao::getInstance()->findInfoPathValue(diamonds ? "DIAMONDICON" : "GOLDICON_2");
}

void drawPieces(const WeaponOffer& offer, engine::ProgressTimer* bar, engine::Label* label,
                EveryDayRewardCell* icon) {
  // A player without a row for these pieces counts as holding 0; the icon then gets an empty
  // picture path and level 0, but still the goods id.
  PlayerProps* pieces = GoodsDao::getInstance()->getPlayerProps(offer.pieceGoodsId());
  const int held = pieces ? pieces->getNum() : 0;
  if (bar)
    bar->setPercentage(weaponPieceShare(held, offer.piecesNeeded));
  if (label)
    label->setString(std::to_string(held) + "/" + std::to_string(offer.piecesNeeded));
  if (!icon)
    return;
  const GoodsInfo* goods = pieces ? pieces->getGoodsInfo() : nullptr;
  icon->initCell(goods ? goods->getGoodPath() : "", "", "", goods ? goods->getLevel() : 0, 0,
                 offer.pieceGoodsId());
  icon->setShowTips(false);
}

}  // namespace weapon_card_parts
