// The armory's details panel: the figure, quality, stars and name of the selected item, its
// price or pieces, and which of the equip, buy and synthesis buttons it offers.
#include <string>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Weapon/WeaponCardParts.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/RichLabel.h"

namespace {

// Guns and knives are looked up with -1 and wingmen with slot 5, so drawWeaponButtons and
// drawWingmanButtons each need their own constant.
constexpr int kAnyWeaponSlot = -1;
constexpr int kDroneEquipSlot = 5;
constexpr int kCurrencyIconTag = 1;
constexpr int kAmountTag = 2;
constexpr const char* kWingmanIdle = "wait_1";
constexpr const char* kWingmanName = "wingmanBase";

}  // namespace

// A member that was never bound is null; skipping it here lets callers pass raw pointers without
// checking them first.
void WeaponLayer::show(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// Casting the item to both kinds clears the pointer of the kind it is not: a gun chosen after a
// wingman leaves wingman_ null. The old figure is let go and its node emptied here, so the caller
// must add the new figure afterwards.
void WeaponLayer::selectItem(engine::Ref* item) {
  weapon_ = dynamic_cast<PlayerWeapons*>(item);
  wingman_ = dynamic_cast<WingmanInfo*>(item);
  figure_.reset();
  if (itemNode_)
    itemNode_->removeAllChildren();
  // The weapon overload replaces this with the offer's own state; the wingman overload leaves it
  // at kOpen, even for a wingman that cannot be bought.
  lockState_ = WeaponOffer::kOpen;
}

// A null weapon refreshes the arrows and leaves the previous item on the panel.
void WeaponLayer::setWeaponData(PlayerWeapons* weapon) {
  if (!weapon) {
    drawArrows();
    return;
  }
  // Has to run before the lines below, because it resets lockState_ and empties itemNode_, which
  // would undo the state and the figure set here.
  selectItem(weapon);
  const WeaponOffer offer = WeaponOffer::ofWeapon(*weapon);
  lockState_ = offer.lockState;
  if (itemNode_) {
    static_cast<void>(UiService::getInstance()->showWeaponAnimation(itemNode_.get(), offer.id,
                                                                    offer.level, offer.gun));
  }
  drawPanelCommon(offer.mark, offer.level);
  drawName(offer.name, offer.ssLevel);
  drawWeaponPieces(offer);
  drawWeaponButtons(offer);
  drawWeaponPrice(offer);
  if (propertiesCell_)
    propertiesCell_->initWithData(weapon);
  drawArrows();
}

void WeaponLayer::setWeaponData(WingmanInfo* wingman) {
  if (!wingman) {
    drawArrows();
    return;
  }
  selectItem(wingman);
  const WeaponOffer offer = WeaponOffer::ofWingman(*wingman);
  showWingmanFigure(offer.id, offer.level);
  drawWingmanButtons(offer);
  drawPanelCommon(offer.mark, offer.level);
  drawName(offer.name, 0);
  // Wingmen are not made from pieces here, so the row a weapon may have left visible is hidden.
  show(debrisNode_.get(), false);
  if (offer.price > 0)
    setPrice(weaponPriceAmount(offer.price), true);
  if (propertiesCell_)
    propertiesCell_->initWithData(wingman);
  drawArrows();
}

void WeaponLayer::drawPanelCommon(int quality, int level) {
  if (ratingSprite_)
    static_cast<void>(ratingSprite_->setTexture(weapon_card_parts::qualityPicture(quality)));
  // The array order is the star order, and it borrows the pointers only for this call.
  engine::Sprite* const stars[weapon_card_parts::kStarCount] = {
      starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
      starSprite5_.get()};
  weapon_card_parts::drawStars(stars, level);
}

void WeaponLayer::drawName(const std::string& name, int ssLevel) {
  // Kept without the markup, while the label gets the name wrapped for its ssLevel.
  shownName_ = name;
  if (nameLabel_)
    nameLabel_->setString(weapon_card_parts::nameMarkup(name, ssLevel));
}

// An unowned weapon in state kOpen or kChapter shows price, buy button and pieces; in state kVip
// it shows price and buy button without pieces; in other states it shows none of them. An owned
// weapon hides all three and shows either the battle mark or the equip button.
void WeaponLayer::drawWeaponButtons(const WeaponOffer& offer) {
  const bool onSale = !offer.owned && (offer.lockState == WeaponOffer::kOpen ||
                                       offer.lockState == WeaponOffer::kChapter);
  const bool vipOnSale = offer.lockState == WeaponOffer::kVip && !offer.owned;
  show(priceNode_.get(), onSale || vipOnSale);
  show(buyControl_.get(), onSale || vipOnSale);
  show(debrisNode_.get(), onSale);
  const bool equipped =
      PlayerService::getInstance()->isExistEquipmentWeapon(kAnyWeaponSlot, offer.id);
  show(battleSprite_.get(), equipped);
  show(equipControl_.get(), !equipped && offer.owned);
}

// A chapter-locked weapon is priced by openPrice, with the diamond icon and the number as it is.
// Other weapons use the amount from weaponPriceAmount, and the icon is diamonds unless the
// currency is gold.
void WeaponLayer::drawWeaponPrice(const WeaponOffer& offer) {
  if (offer.price <= 0)
    return;
  if (offer.lockState == WeaponOffer::kChapter)
    setPrice(std::to_string(offer.openPrice), true);
  else
    setPrice(weaponPriceAmount(offer.price), offer.currencyType != WeaponOffer::kGoldCurrency);
}

// The icon and the amount are children of the price node found by tag and checked by type; one
// that is missing is skipped. An amount of "300" is shown as "x300".
void WeaponLayer::setPrice(const std::string& amount, bool diamonds) {
  if (!priceNode_)
    return;
  if (auto* icon = dynamic_cast<engine::Sprite*>(priceNode_->getChildByTag(kCurrencyIconTag)))
    static_cast<void>(icon->setTexture(weapon_card_parts::currencyPicture(diamonds)));
  if (auto* label = dynamic_cast<engine::Label*>(priceNode_->getChildByTag(kAmountTag)))
    label->setString("x" + amount);
}

void WeaponLayer::drawWeaponPieces(const WeaponOffer& offer) {
  weapon_card_parts::drawPieces(offer, bar_.get(), barLabel_.get(), debrisCCB_.get());
}

// The pieces row is not touched here; setWeaponData hides it. Unlike a weapon, an unowned wingman
// has only two cases: kOpen offers price and buy button, and any other state counts as reward only
// and offers neither.
void WeaponLayer::drawWingmanButtons(const WeaponOffer& offer) {
  if (offer.owned) {
    const bool equipped =
        PlayerService::getInstance()->isExistEquipmentWeapon(kDroneEquipSlot, offer.id);
    show(battleSprite_.get(), equipped);
    show(equipControl_.get(), !equipped);
    show(buyControl_.get(), false);
    show(priceNode_.get(), false);
    return;
  }
  show(battleSprite_.get(), false);
  show(equipControl_.get(), false);
  const bool rewardOnly = offer.lockState != WeaponOffer::kOpen;
  show(priceNode_.get(), !rewardOnly);
  show(buyControl_.get(), !rewardOnly);
}

void WeaponLayer::showWingmanFigure(int wingmanId, int level) {
  // figure_ keeps the created object for as long as the item is shown, while the node put on
  // screen is the one its getWingman() returns. selectItem drops both before the next item.
  figure_ = WingmanBase::create(wingmanId, level, nullptr);
  WingmanBase* shown = figure_ ? figure_->getWingman() : nullptr;
  if (!shown || !itemNode_)
    return;
  shown->setName(kWingmanName);
  // A refused idle leaves the figure in its first one.
  static_cast<void>(shown->playAnimation(kWingmanIdle, 0, 0));
  itemNode_->addChild(shown);
}

// With three items, index 0 shows only the right arrow, index 1 both and index 2 only the left.
// For an empty list the last index is -1, so index 0 shows neither.
void WeaponLayer::drawArrows() {
  show(leftControl_.get(), index_ >= 1);
  show(rightControl_.get(), index_ < static_cast<int>(items_.size()) - 1);
}
