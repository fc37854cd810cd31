// Filling the weapon card from its item: the common part, the lock panel, the price and the
// pieces block.
#include <initializer_list>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Weapon/WeaponCardParts.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "Util/NullSafeNodes.h"
#include "Util/RichLabel.h"
#include "engine/ui/LabelAtlas.h"

namespace {

constexpr int kAnyWeaponSlot = -1;
constexpr int kDroneEquipSlot = 5;
constexpr int kFirstSkinId = 1100;
constexpr int kSkinIdStep = 10;
// Wingman ids that differ only in the last digit belong to one wingman: 31 and 34 both give 3 when
// divided by this.
constexpr int kWingmanKind = 10;
constexpr float kWingmanScale = 2.5f;
constexpr float kPercent = 100.0f;
constexpr int kVipBadgeTag = 1;
constexpr const char* kVipLabelName = "vipLevel";
constexpr int kVipDigitWidth = 35;
constexpr int kVipDigitHeight = 44;
constexpr size_t kTextSize = 256;
constexpr const char* kWingmanIdle = "wait_3";
constexpr const char* kWingmanName = "wingmanBase";

std::string translated(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

std::string resource(const char* key) {
  return DictionaryDao::getInstance()->findInfoPathValue(key);
}

// A missing sprite is skipped and a picture that fails to load is ignored, so callers need not
// check either.
void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite)
    static_cast<void>(sprite->setTexture(picture));
}

using null_safe::setText;

}  // namespace

// Accepts null, because a screen file that embeds this card may lack some of its nodes. The
// drawing methods rely on this and pass their members unchecked.
void WeaponCell::show(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

void WeaponCell::hide(std::initializer_list<engine::Node*> nodes) {
  for (engine::Node* node : nodes) show(node, false);
}

// The weapon is first turned into a WeaponOffer, which the other drawing steps read for its lock
// state, prices and level. The drawing is repeated on each refill, so it must overwrite whatever
// an earlier one left.
void WeaponCell::drawWeapon(const PlayerWeapons& weapon) {
  const WeaponOffer offer = WeaponOffer::ofWeapon(weapon);
  if (itemNode_) {
    // Without this, each refill would stack another figure on the last one.
    itemNode_->removeAllChildren();
    static_cast<void>(UiService::getInstance()->showWeaponAnimation(itemNode_.get(), offer.id,
                                                                    offer.level, offer.gun));
  }
  show(heroSprite_.get(), false);
  // A gun can lie in either of two slots, so the test is not tied to one slot number.
  show(useSprite_.get(),
       PlayerService::getInstance()->isExistEquipmentWeapon(kAnyWeaponSlot, offer.id));
  drawCommon(offer, weapon_card_parts::qualityPicture(offer.mark), weapon.getWeaponsDps());
  // Pieces are shown only for an item not owned yet whose state is open or chapter-locked; VIP,
  // sign-in and event items hide them. drawPieces fills the block in either case, so its contents
  // are current even while hidden.
  const bool piecesShown = !offer.owned && (offer.lockState == WeaponOffer::kOpen ||
                                            offer.lockState == WeaponOffer::kChapter);
  show(debrisNode_.get(), piecesShown);
  drawPieces(offer);
}

// Damage is passed as 0, which makes drawCommon hide the damage type and empty the number. The
// in-use mark needs possession as well as the drone slot.
void WeaponCell::drawWingman(const WingmanInfo& wingman) {
  const WeaponOffer offer = WeaponOffer::ofWingman(wingman);
  showWingmanFigure(wingman, offer.level);
  show(heroSprite_.get(), false);
  show(useSprite_.get(), offer.owned && PlayerService::getInstance()->isExistEquipmentWeapon(
                                            kDroneEquipSlot, offer.id));
  show(debrisNode_.get(), false);
  drawCommon(offer, weapon_card_parts::qualityPicture(offer.mark), 0);
  setText(damageTypeLabel_.get(), "");
}

// Fills the offer by hand from two records, the skin's own and the image record of its group of
// ten. Either may be missing: then the name is empty, or the price and quality are 0. Fields not
// set here keep the defaults of WeaponOffer.
void WeaponCell::drawSkin(const UserSkin& skin) {
  UserSkinService* skins = UserSkinService::getInstance();
  const int skinId = skin.getUserSkinId();
  const UserSkinInfo* info = skins->getSkinInfo(skinId);
  // Integer division drops the last digit, so skin 1123 looks up image record 1120.
  const UserSkinImageInfo* image = skins->getSkinImageInfo(skinId / kSkinIdStep * kSkinIdStep);
  WeaponOffer offer;
  offer.id = skinId;
  offer.name = image ? translated(image->getName()) : "";
  offer.price = info ? info->getBuyPrice() : 0;
  offer.currencyType = 1;
  offer.level = skin.getLevel();
  offer.owned = skin.getState() != 0;
  if (heroSprite_) {
    // Skin 1123 gives (1123 - 1100) / 10 = 2 and so the picture "Weapom_Hero_2.png"; 1120 to 1129
    // share it.
    const std::string picture = ConfigFormat::format("ui/Weapon/Weapom_Hero_%d.png", kTextSize,
                                                     (skinId - kFirstSkinId) / kSkinIdStep);
    // The sprite is shown only if its picture loaded, so a missing one does not leave an earlier
    // skin's hero on the card.
    heroSprite_->setVisible(heroSprite_->setTexture(picture));
  }
  show(useSprite_.get(), skins->getUsingSkinId() == skinId);
  show(debrisNode_.get(), false);
  drawCommon(offer, weapon_card_parts::qualityPicture(info ? info->getQuality() : 0), 0);
}

// Clears the name, marker, price, quality, stars and damage. It does not touch lockState_, the
// figure or the lock panel.
void WeaponCell::drawNothing() {
  shownName_.clear();
  hide({useSprite_.get(), priceNode_.get(), damageTypeLabel_.get(), ratingSprite_.get(),
        starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
        starSprite5_.get()});
  setText(damageLabel_.get(), "");
}

// The part that all three item types share. lockState_ is stored for getLockState. The lock panel
// decides whether the price nodes are visible, while drawPrice only fills in their text and
// picture.
void WeaponCell::drawCommon(const WeaponOffer& offer, const std::string& quality, int damage) {
  lockState_ = offer.lockState;
  drawName(offer.name, offer.ssLevel);
  if (ratingSprite_) {
    ratingSprite_->setVisible(true);
    setPicture(ratingSprite_.get(), quality);
  }
  show(damageTypeLabel_.get(), damage > 0);
  setText(damageLabel_.get(), damage > 0 ? std::to_string(damage) : "");
  drawStars(offer.level);
  drawLockPanel(offer);
  drawPrice(offer);
}

// The plain name is kept apart from the marked-up one, because the equip message is built from
// shownName_ and must not contain markup.
void WeaponCell::drawName(const std::string& name, int ssLevel) {
  shownName_ = name;
  if (nameLabel_)
    nameLabel_->setString(weapon_card_parts::nameMarkup(name, ssLevel));
}

void WeaponCell::drawStars(int level) {
  engine::Sprite* const stars[kStarCount] = {starSprite1_.get(), starSprite2_.get(),
                                             starSprite3_.get(), starSprite4_.get(),
                                             starSprite5_.get()};
  weapon_card_parts::drawStars(stars, level);
}

// A refill may bring a different lock state, so the branches hide what other states show as well
// as showing their own nodes. The buy button can appear only in the open, chapter and VIP states,
// and only for an item not owned.
void WeaponCell::drawLockPanel(const WeaponOffer& offer) {
  const bool buyable = !offer.owned;
  switch (offer.lockState) {
    case WeaponOffer::kOpen:
      show(lockNode_.get(), false);
      show(exclusiveNode_.get(), false);
      show(buyControl_.get(), buyable);
      show(priceNode_.get(), buyable);
      return;
    // The lock panel carries the regular price and currency here, while drawPrice puts the
    // separate openPrice into priceLabel_. The chapter's name comes from a numbered text key: lock
    // number 12 reads "CROSSNAME12".
    case WeaponOffer::kChapter:
      show(lockLabel_.get(), false);
      show(exclusiveNode_.get(), false);
      show(lockNode_.get(), true);
      show(checkPointNode_.get(), true);
      show(buyControl_.get(), buyable);
      setText(checkPointLabel_.get(), translated("CROSSNAME" + std::to_string(offer.lockNumber)));
      setText(lockPriceLabel_.get(), weaponPriceAmount(offer.price));
      setPicture(lockPriceSprite_.get(),
                 weapon_card_parts::currencyPicture(offer.currencyType != 0));
      return;
    // VIP items stay buyable, so the badge with the level takes the place of the lock panel.
    case WeaponOffer::kVip:
      show(lockLabel_.get(), false);
      show(lockNode_.get(), false);
      show(checkPointNode_.get(), false);
      show(exclusiveNode_.get(), true);
      show(buyControl_.get(), buyable);
      show(priceNode_.get(), buyable);
      drawVipNumber(offer.lockNumber);
      return;
    default:
      break;
  }
  // Sign-in, event and any other state end up here, with neither price nor buy button. Only the
  // sign-in text has a number filled in; a state that is neither sign-in nor event reads
  // "sign_getxb".
  show(lockLabel_.get(), true);
  show(lockNode_.get(), true);
  hide({checkPointNode_.get(), buyControl_.get(), priceNode_.get(), exclusiveNode_.get()});
  if (offer.lockState == WeaponOffer::kSignIn)
    setText(lockLabel_.get(),
            ConfigFormat::format(translated("sign_get"), kTextSize, offer.lockNumber));
  else
    setText(lockLabel_.get(),
            translated(offer.lockState == WeaponOffer::kEvent ? "sign_gethd" : "sign_getxb"));
}

// The digit label is made on first use and found again by name, so later refills change its number
// instead of adding a second label. Without the badge node nothing is drawn.
void WeaponCell::drawVipNumber(int level) {
  engine::Node* badge = exclusiveNode_ ? exclusiveNode_->getChildByTag(kVipBadgeTag) : nullptr;
  if (!badge)
    return;
  auto* label = dynamic_cast<engine::LabelAtlas*>(badge->getChildByName(kVipLabelName));
  if (!label) {
    label = engine::LabelAtlas::create("0", resource("VIP_NUM_FILE"), kVipDigitWidth,
                                       kVipDigitHeight, '0');
    if (!label)
      return;
    label->setName(kVipLabelName);
    badge->addChild(label);
  }
  label->setString(std::to_string(level));
}

// A price of 0 or less returns early and leaves label and picture as they were, even for a
// chapter-locked item. Chapter prices and all wingman prices use the picture for a non-zero
// currency type, whatever currencyType says.
void WeaponCell::drawPrice(const WeaponOffer& offer) {
  if (offer.price <= 0)
    return;
  if (offer.lockState == WeaponOffer::kChapter) {
    setText(priceLabel_.get(), "x" + std::to_string(offer.openPrice));
    setPicture(priceSprite_.get(), weapon_card_parts::currencyPicture(true));
    return;
  }
  setText(priceLabel_.get(), "x" + weaponPriceAmount(offer.price));
  setPicture(priceSprite_.get(),
             weapon_card_parts::currencyPicture(offer.wingman || offer.currencyType != 0));
}

// Kept apart from the rest of the drawing so that updatePiece can refresh the bar without
// redrawing the card.
void WeaponCell::drawPieces(const WeaponOffer& offer) {
  weapon_card_parts::drawPieces(offer, bar_.get(), barLabel_.get(), debrisCCB_.get());
}

// figure_ keeps the created base object, but the node put on the card is the one its getWingman
// returns.
void WeaponCell::showWingmanFigure(const WingmanInfo& wingman, int level) {
  if (!itemNode_)
    return;
  // Cleared before the new figure is made, so a failed creation leaves the place empty rather than
  // showing the previous wingman.
  itemNode_->removeAllChildren();
  figure_ = WingmanBase::create(wingman.getId(), level, nullptr);
  WingmanBase* shown = figure_ ? figure_->getWingman() : nullptr;
  if (!shown)
    return;
  shown->setName(kWingmanName);
  // The configured scale is a percentage: 80 gives 80 / 100 x 2.5 = 2.0.
  shown->setScale(static_cast<float>(wingman.getScale()) / kPercent * kWingmanScale);
  // A refused idle leaves the figure in its first one.
  static_cast<void>(shown->playAnimation(kWingmanIdle, 0, 0));
  itemNode_->addChild(shown);
}

// A notification without an id (0) is ignored. A weapon must match by its exact id, a wingman only
// by its id without the last digit: a card showing 31 also answers to 32, since both give 3, and
// then shows 32. If no fresh record is found the card keeps its old item.
void WeaponCell::updateCallback(engine::Ref* object) {
  const int id = IdNotification::idOf(object, 0);
  if (id == 0)
    return;
  if (weapon_ && weapon_->getId() == id) {
    if (PlayerWeapons* fresh = WeaponsDao::getInstance()->findPlayerWeaponsById(id))
      initView(fresh);
  } else if (wingman_ && wingman_->getId() / kWingmanKind == id / kWingmanKind) {
    // The record is used only if it carries the very id asked for.
    WingmanInfo* fresh = WingmanDao::getInstance()->findWingmanData(id);
    if (fresh && fresh->getId() == id)
      initView(fresh);
  }
}

// The object is not examined, so each weapon card rebuilds its offer to read the current piece
// count. Whether the block is visible is not decided again here.
void WeaponCell::updatePiece(engine::Ref* /*object*/) {
  if (weapon_)
    drawPieces(WeaponOffer::ofWeapon(*weapon_));
}
