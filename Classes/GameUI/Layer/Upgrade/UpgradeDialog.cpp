/*
 * Opens the level-up screen for one owned item, runs the fill of its kind and handles the offer
 * area, the red dot and closing. `createInstance` reads the layout; `initWithType` then stores the
 * kind and the item, checks ownership, starts the timeline and calls the fill, which comes back
 * here for `showOffer` and `checkTips`. The shared state is `kind_` and `item_`, which `weapon`,
 * `skin` and `wingman` turn into at most one non-null pointer for the other methods to branch on.
 * `clickLock_` is set on entering, released when the timeline ends and set again by closing.
 */
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Dao/PayInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "GameUI/Layer/Upgrade/ImprovementGift.h"
#include "GameUI/Layer/Upgrade/UpgradePrices.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/SceneFactory.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kTapSound = "zy_button";
// Both notification names are used twice, to register in `onEnter` and to unregister in `onExit`,
// so the two sides must stay the same.
constexpr const char* kUpdatePiece = "update_piece";
constexpr const char* kReorderUpdate = "reorder_update";
constexpr const char* kPiecesBar = "ui/wuqi/wuqi_suipianjindutiao_2.png";
constexpr int kRedDotTag = 4;
// Skin and wingman ids are grouped by tens. The red-dot flag is kept under id / 10, and a skin's
// gift under id / 10 * 10, so skin 23 uses flag 2 and gift key 20. Weapon flags use the full id.
constexpr int kSkinFamily = 10;
constexpr int kPriceMarkCodeType = 5;
constexpr float kBarScale = 0.45f;
constexpr std::size_t kPriceSize = 64;

std::string language(const std::string& name) {
  return LanguageService::getInstance()->returnLanguageImage(name);
}

const char* timelineOf(EM_UPGRADEDIALOG_TYPE kind) {
  switch (kind) {
    case EM_UPGRADEDIALOG_TYPE_WEAPON:
      return "tlWeapon_CH";
    case EM_UPGRADEDIALOG_TYPE_SKIN:
      return "tlHero_CH";
    case EM_UPGRADEDIALOG_TYPE_WINGMAN:
      return "tlWingman_CH";
  }
  // Reached by a kind outside the enum, such as the 0 that `kind_` starts with; `timelineFor` then
  // runs nothing.
  return nullptr;
}

// The offer's price: the "need_rmb" text with the price, or with code type 5 its price mark.
std::string offerPrice() {
  PayInfo* pay = PayInfoDao::getInstance()->getPayInfo(UpgradeDialog::kOfferPayType);
  const std::string format = LanguageService::getInstance()->getInternationString("need_rmb");
  // A missing pay row and a row with a negative id both give an empty price text.
  if (!pay || pay->getId() < 0)
    return "";
  if (PropertiesService::getInstance()->getIntDataForKey("code_type") == kPriceMarkCodeType) {
    // The mark fills a text made for it; a text made for a number gives way to the mark alone.
    const std::string mark = pay->getPriceMark();
    return ConfigFormat::matches(format, {mark}) ? ConfigFormat::format(format, kPriceSize, mark)
                                                 : mark;
  }
  return ConfigFormat::format(format, kPriceSize, static_cast<double>(pay->getPrice()));
}

}  // namespace

const UpgradeDialog::Members& UpgradeDialog::members() {
  using D = UpgradeDialog;
  // Binds node names of the screen file to the fields that receive them. The spelling must match
  // the layout exactly, since the compiler cannot check it.
  static const Members table = {{"gun_1Node", &D::gun1Node_},
                                {"gun_2Node", &D::gun2Node_},
                                {"explain_1Sprite", &D::explain1Sprite_},
                                {"explain_2Sprite", &D::explain2Sprite_},
                                {"explain_1Label", &D::explain1Label_},
                                {"explain_2Label", &D::explain2Label_},
                                {"upgrade_1Node", &D::upgrade1Node_},
                                {"upgrade_2Node", &D::upgrade2Node_},
                                {"hero_upgrade_1Node", &D::heroUpgrade1Node_},
                                {"hero_upgrade_2Node", &D::heroUpgrade2Node_},
                                {"upgrade_1Control", &D::upgrade1Control_},
                                {"upgrade_2Control", &D::upgrade2Control_},
                                {"closeControl", &D::closeControl_},
                                {"hurtTypeLabel1", &D::hurtTypeLabel1_},
                                {"hurtTypeLabel2", &D::hurtTypeLabel2_},
                                {"nameSprite1", &D::nameSprite1_},
                                {"nameSprite2", &D::nameSprite2_},
                                {"hero_1Sprite", &D::hero1Sprite_},
                                {"hero_2Sprite", &D::hero2Sprite_},
                                {"particle_1FX", &D::particle1FX_},
                                {"particle_2FX", &D::particle2FX_},
                                {"partsNode", &D::partsNode_},
                                {"closeNode", &D::closeNode_},
                                {"priceLabel", &D::priceLabel_}};
  return table;
}

const UpgradeDialog::Selectors& UpgradeDialog::selectors() {
  using D = UpgradeDialog;
  static const Selectors table = {
      {"onClose", &D::onClose}, {"onUpgrade_1", &D::onUpgrade_1}, {"onUpgrade_2", &D::onUpgrade_2}};
  return table;
}

std::vector<ScreenLoaderPair> UpgradeDialog::screenLoaders() {
  // The weapon fill casts a child of `partsNode` to `EveryDayRewardCell`, so that class needs its
  // loader here beside the dialog's own.
  return {EveryDayRewardCell::ownLoader(), ownLoader(), TipsPoint::ownLoader()};
}

UpgradeDialog* UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item) {
  const char* file =
      UiService::getInstance()->getGiftPackageType() == 1 ? kBlackFileName : kFileName;
  // An unreadable layout and a root node of another class both end as null here, so callers have
  // to test the result.
  auto* dialog = dynamic_cast<UpgradeDialog*>(SceneFactory::getLayer(file, screenLoaders()));
  if (!dialog) {
    LOG_WARNING("the level-up dialog could not be read from %s", file);
    return nullptr;
  }
  // The fill writes into the bound nodes, so it can only run once the layout is read. It runs
  // before `onEnter`, because the dialog is in no scene yet.
  dialog->initWithType(kind, item);
  return dialog;
}

engine::Node* UpgradeDialog::getUpgradePanel(int number) const {
  // Panels count from 1: panel 1 shows the next level and panel 2 shows level 5. Another number
  // gives null, which `setChildText` accepts.
  return number == 1 ? upgrade1Node_.get() : number == 2 ? upgrade2Node_.get() : nullptr;
}

engine::Node* UpgradeDialog::getHeroPanel(int number) const {
  return number == 1 ? heroUpgrade1Node_.get() : number == 2 ? heroUpgrade2Node_.get() : nullptr;
}

void UpgradeDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // The overlay is named after its class, so that its openers find it.
  setName(kOverlayName);
  resetParticles(particle1FX_.get());
  resetParticles(particle2FX_.get());
  if (partsNode_) {
    if (auto* count = dynamic_cast<engine::Label*>(partsNode_->getChildByTag(2)))
      count->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    // The bar is built in code rather than bound through `members`; the field keeps it so that
    // `showPieces` can set its percentage later.
    piecesBar_ = engine::ProgressTimer::create(engine::Sprite::create(kPiecesBar));
    if (piecesBar_) {
      piecesBar_->setType(engine::ProgressTimer::Type::BAR);
      // A midpoint of x 0 with a change rate of 1 across and 0 up makes the bar grow from its left
      // edge at full height: 50 percent shows the left half.
      piecesBar_->setMidpoint(engine::Vec2(0, 0));
      piecesBar_->setBarChangeRate(engine::Vec2(1, 0));
      piecesBar_->setScale(kBarScale);
      partsNode_->addChild(piecesBar_.get());
    }
  }
  // The price does not depend on the item, so it is written once here; `showOffer` only shows or
  // hides the label.
  if (priceLabel_)
    priceLabel_->setString(offerPrice());
}

// The kind is tested before the cast, so an item of another class than its kind gives null. The
// if/else chains of this class rely on at most one of the three accessors answering.
PlayerWeapons* UpgradeDialog::weapon() const {
  return kind_ == EM_UPGRADEDIALOG_TYPE_WEAPON ? dynamic_cast<PlayerWeapons*>(item_.get())
                                               : nullptr;
}

UserSkin* UpgradeDialog::skin() const {
  return kind_ == EM_UPGRADEDIALOG_TYPE_SKIN ? dynamic_cast<UserSkin*>(item_.get()) : nullptr;
}

WingmanInfo* UpgradeDialog::wingman() const {
  return kind_ == EM_UPGRADEDIALOG_TYPE_WINGMAN ? dynamic_cast<WingmanInfo*>(item_.get()) : nullptr;
}

int UpgradeDialog::itemId() const {
  if (PlayerWeapons* row = weapon())
    return row->getId();
  if (UserSkin* row = skin())
    return row->getUserSkinId();
  if (WingmanInfo* info = wingman())
    return info->getId();
  return 0;
}

int UpgradeDialog::itemLevel() const {
  if (PlayerWeapons* row = weapon())
    return row->getLevel();
  if (UserSkin* row = skin())
    return row->getLevel();
  // The level comes from the player's `Wingman` record, found by the id of the configuration row.
  // Without that record the result is -1, not 0.
  if (WingmanInfo* info = wingman()) {
    Wingman* owned = WingmanDao::getInstance()->findEquieWingman(info->getId());
    return owned ? owned->getLevel() : -1;
  }
  return -1;
}

void UpgradeDialog::initWithType(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item) {
  // Both fields must be set before the ownership test, because the three accessors read them.
  kind_ = kind;
  item_ = item;
  // Only an owned item of the dialog's kind is shown: anything else fills nothing.
  bool owned = false;
  if (PlayerWeapons* row = weapon())
    owned = row->getStatus() != 0;
  else if (UserSkin* row = skin())
    owned = row->getState() != 0;
  else if (WingmanInfo* info = wingman())
    owned = WingmanDao::getInstance()->findEquieWingman(info->getId()) != nullptr;
  if (!owned) {
    LOG_WARNING("the level-up dialog of kind %d has no owned item of its kind to show", kind);
    // Without the item all three accessors return null, so a later `updatePiece` returns at once
    // instead of showing something the player does not own.
    item_.reset();
    return;
  }
  timelineFor(kind);
  engine::log("screen: %s opened (kind %d, item %d at level %d)", kOverlayName, kind, itemId(),
              itemLevel());
  if (kind == EM_UPGRADEDIALOG_TYPE_WEAPON)
    initWithWeapon();
  else if (kind == EM_UPGRADEDIALOG_TYPE_SKIN)
    initWithSkin();
  else
    initWithWingman();
}

void UpgradeDialog::timelineFor(EM_UPGRADEDIALOG_TYPE kind) {
  const char* timeline = timelineOf(kind);
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  // The name goes through `language` here and again in `completedAnimationSequenceNamed`. If only
  // one side changed, the end of the timeline would not be recognised and the buttons would stay
  // locked.
  if (timeline && manager)
    manager->runAnimationsForSequenceNamed(language(timeline).c_str());
}

void UpgradeDialog::showOffer(int id) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      TriggerGiftBagInfo::CLAZZ,
      "select * from TriggerGiftBagInfo where id < 5000 and weaponid = ?", {std::int64_t{id}},
      true);
  // The size is tested before the last index is formed, since an empty list has none. With three
  // rows, the one at index 2 is taken.
  auto* row =
      rows.size() > 0 ? dynamic_cast<TriggerGiftBagInfo*>(rows.at(rows.size() - 1)) : nullptr;
  GiftBagInfo* offer = row ? GiftBagInfoFinder::byId(row->getGiftId()).record() : nullptr;
  // Set even when null, so that a refill cannot keep the offer found by an earlier one.
  setGiftBagInfo(offer);
  // Without an offer row there is no offer area and no offer button.
  const bool shown = offer != nullptr;
  // The casts give the list a single element type; from a mix of sprites, labels and a button the
  // compiler could not deduce one.
  for (engine::Node* node : {static_cast<engine::Node*>(explain1Sprite_.get()),
                             static_cast<engine::Node*>(explain2Sprite_.get()),
                             static_cast<engine::Node*>(explain1Label_.get()),
                             static_cast<engine::Node*>(explain2Label_.get()),
                             static_cast<engine::Node*>(priceLabel_.get()),
                             static_cast<engine::Node*>(upgrade2Control_.get())}) {
    if (node)
      node->setVisible(shown);
  }
  if (!offer)
    return;
  LanguageService* texts = LanguageService::getInstance();
  if (explain1Label_)
    explain1Label_->setString(texts->getInternationString(offer->getDesc2()));
  if (explain2Label_)
    explain2Label_->setString(texts->getInternationString(offer->getDesc1()));
}

// The dot needs two things: the item's tip flag is still set, and the item can level up now.
// Showing it clears the flag, so the tip counts as seen even when the player does not act on it.
// An item that cannot level up yet keeps its flag for a later check.
void UpgradeDialog::checkTips() {
  engine::Node* dot = upgrade1Control_ ? upgrade1Control_->getChildByTag(kRedDotTag) : nullptr;
  bool shown = false;
  if (PlayerWeapons* row = weapon()) {
    WeaponsDao* weapons = WeaponsDao::getInstance();
    const bool canLevel = upgrade_prices::isKnife(*row) ? weapons->isKnifeCanLevelUp(row)
                                                        : weapons->isGunCanLevelUp(row);
    shown = weapons->isShowTipsExceptBuy(row) && canLevel;
    if (shown)
      weapons->setShowTipsExceptBuy(row->getId(), false);
  } else if (WingmanInfo* info = wingman()) {
    WingmanDao* wingmen = WingmanDao::getInstance();
    shown = wingmen->isShowTipsExceptBuy(info) && wingmen->isWingmanCanLevelUp(info);
    if (shown)
      wingmen->setShowTipsExceptBuy(info->getId() / kSkinFamily, false);
  } else if (UserSkin* row = skin()) {
    UserSkinService* skins = UserSkinService::getInstance();
    shown = skins->isShowTipsExceptBuy(row) && skins->isCanUpgradeSkin(row);
    if (shown)
      skins->setShowTipsExceptBuy(row->getUserSkinId() / kSkinFamily, false);
  }
  if (dot)
    dot->setVisible(shown);
}

// Skips the lock, the gift and the "check_guide" notice of `onClose`, so it also closes the dialog
// while the buttons are still dead.
void UpgradeDialog::reorderUpdate() {
  removeSelf();
}

void UpgradeDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (clickLock_)
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // Set before the gift and the notice, so a second tap during closing cannot trigger either of
  // them again.
  clickLock_ = true;
  if (!guiding_) {
    if (PlayerWeapons* row = weapon()) {
      ImprovementGift::offer(ImprovementGift::kWeaponGift, upgrade_prices::markOf(*row), true);
    } else if (UserSkin* row = skin()) {
      ImprovementGift::offer(ImprovementGift::kSkinGift,
                             row->getUserSkinId() / kSkinFamily * kSkinFamily, false);
    } else if (wingman()) {
      ImprovementGift::offer(ImprovementGift::kWingmanGift, UtilMath::getRandNumber(3, 1), true);
    }
  }
  // Posted while `item_` still holds the item. `removeSelf` has to stay last, because it may free
  // the dialog and no field may be read after that.
  engine::NotificationCenter::getInstance()->postNotification("check_guide", item_.get());
  removeSelf();
}

void UpgradeDialog::completedAnimationSequenceNamed(const char* name) {
  for (EM_UPGRADEDIALOG_TYPE kind :
       {EM_UPGRADEDIALOG_TYPE_WEAPON, EM_UPGRADEDIALOG_TYPE_SKIN, EM_UPGRADEDIALOG_TYPE_WINGMAN}) {
    // All three timeline names are tried, whatever `kind_` is; the end of any other sequence
    // leaves the lock as it was.
    if (std::string(name) != language(timelineOf(kind)))
      continue;
    clickLock_ = false;
    GuideService* guide = GuideService::getInstance();
    if (guide->isGuiding(-1, -1)) {
      guide->setCheckNode(this);
      guide->nextGuide(0);
      // Read by `onClose`, which then makes no gift offer to a player who is being guided.
      guiding_ = true;
    }
    return;
  }
}

void UpgradeDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // `createInstance` has already started the timeline, so the lock goes on here and waits for its
  // end. That end is reported only through the delegate set below; without it the buttons would
  // never come alive.
  clickLock_ = true;
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  // The callbacks capture a bare `this`, so `onExit` must remove both observers; one left behind
  // could call into a freed dialog.
  centre->addObserver(
      this, [this](engine::Ref* /*object*/) { updatePiece(); }, kUpdatePiece, nullptr);
  centre->addObserver(
      this, [this](engine::Ref* /*object*/) { reorderUpdate(); }, kReorderUpdate, nullptr);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void UpgradeDialog::onExit() {
  DialogLayer::onExit();
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->removeObserver(this, kUpdatePiece);
  centre->removeObserver(this, kReorderUpdate);
  // Clears the pointer set in `onEnter`, so the manager cannot report to a dialog that has left
  // the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

bool UpgradeDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void UpgradeDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Goes through `onClose`, so a tap outside obeys the same lock and makes the same gift offer as
  // the close button.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
