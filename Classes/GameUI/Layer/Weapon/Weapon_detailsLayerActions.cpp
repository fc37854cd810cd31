// The weapon details page's buttons: the mall, return, buy, make from pieces, level up,
// strengthen, raise quality, equip and wear, and the child dialogs on the top-bar stack.
#include <string>
#include <utility>

#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinActions.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "GameUI/Layer/Weapon/WeaponPurchaseView.h"
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/SceneManager.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr const char* kWearSound = "wq_zhuang";
// The same number is used to read the shop's click count and to save it, so both refer to one
// counter.
constexpr int kShopFunction = 6;
// The level at which onUpgrade stops for all three kinds: an item at 4 still opens the dialog, one
// at 5 gets the toast.
constexpr int kTopLevel = 5;
constexpr std::size_t kTextSize = 256;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void toast(const std::string& message) {
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(message);
}

}  // namespace

// A null dialog, or one that is not a CCBLayer, is dropped without being announced or added, so
// callers can pass a createInstance result unchecked. Announcing comes first so that the close
// callback is in place before addChild can let the dialog enter the scene.
void Weapon_detailsLayer::addChildDialog(engine::Node* dialog, std::function<void()> closed) {
  auto* screen = dynamic_cast<CCBLayer*>(dialog);
  if (!screen)
    return;
  announce(screen, std::move(closed));
  addChild(dialog, kDialogZOrder);
}

// The pop step is kept in two places: in the dialog's close callback for a normal close, and in
// openDialogs_ for the destructor when the page goes first. Closing an upgrade dialog, for
// example, forgets its entry, brings the buttons back and then runs checkGuide.
void Weapon_detailsLayer::announce(CCBLayer* screen, std::function<void()> closed) {
  const std::weak_ptr<bool> alive = alive_;
  // The stack's pop step brings the page's buttons back and then runs the page's own part.
  std::function<void()> popStep = UiService::getInstance()->setUpNodeButton(
      moneyControl_.get(), diamondsControl_.get(), market_.get(), returnControl_.get(),
      [alive, closed = std::move(closed)] {
        // Callers with nothing to do on closing pass an empty function, which would throw if it
        // were called.
        if (!alive.expired() && closed)
          closed();
      });
  openDialogs_.emplace_back(screen, popStep);
  // The screen pointer serves only as a key for finding the entry, and the page is not touched
  // until the alive check has passed.
  screen->setCloseCallback([this, alive, screen, popStep] {
    if (alive.expired())
      return;
    // The entry goes before the pop step runs, because that step calls the page's own part. Were
    // the page destroyed there, its destructor would otherwise find the entry and pop a second
    // time.
    forgetChildDialog(screen);
    popStep();
  });
}

void Weapon_detailsLayer::forgetChildDialog(const CCBLayer* dialog) {
  for (auto open = openDialogs_.begin(); open != openDialogs_.end(); ++open) {
    if (open->first == dialog) {
      // Erasing invalidates the iterator, so the search ends here. A dialog that is not listed
      // changes nothing.
      openDialogs_.erase(open);
      return;
    }
  }
}

void Weapon_detailsLayer::openMall(int page) {
  UiService* ui = UiService::getInstance();
  // The mall receives this page as its parent, so it is only announced afterwards; addChildDialog
  // would add it a second time.
  MallDialog* mall =
      MallDialog::showMallDialog(page, this, {}, ui->isShowGiftByFunctionClickNum(kShopFunction));
  if (mall)
    announce(mall, {});
  // Saved after the mall has been opened, so the gift check above still works with the count
  // before this tap. It is saved even when no mall was created.
  ui->saveFunctionClickNum(kShopFunction);
}

// The pattern of the guarded handlers: a tap that beginClick refuses does nothing, not even a
// sound, and an accepted one ends by lifting the guard. An early return added between the two
// would leave the page deaf to taps.
void Weapon_detailsLayer::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  openMall(MALL_GOLD);
  setClickGuarded(false);
}

void Weapon_detailsLayer::onDiamonds(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  openMall(MALL_DIAMOND);
  setClickGuarded(false);
}

// Unlike the other guarded handlers, this one does not lift the guard at the end: the page is
// leaving, and a second tap must not pop another scene.
void Weapon_detailsLayer::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  checkCloseTips();
  if (noPush_)
    removeSelf();
  else
    SceneManager::getInstance()->popScene();
}

// Dispatches on the kind of the item shown; with kNone only the tap sound plays.
void Weapon_detailsLayer::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (kind_ == Kind::kWeapon)
    buyWeapon();
  else if (kind_ == Kind::kWingman)
    buyWingman();
  else if (kind_ == Kind::kSkin)
    buySkin();
  setClickGuarded(false);
}

void Weapon_detailsLayer::buyWeapon() {
  if (!weapon_)
    return;
  // The purchase can finish after the page has gone, so its callback checks this reference before
  // using the page.
  const std::weak_ptr<bool> alive = alive_;
  // The purchase re-reads the weapon: an owned one is not bought again.
  weapon_purchase_view::buyWeapon(*weapon_, [this, alive] {
    if (!alive.expired())
      checkPower();
  });
}

// Passes only the id and no callback, so nothing on the page is refreshed from here.
void Weapon_detailsLayer::buyWingman() {
  if (wingman_)
    weapon_purchase_view::buyWingman(wingman_->getId());
}

void Weapon_detailsLayer::buySkin() {
  // Refreshed in place, without the goods dialog.
  if (skin_ && skin_actions::buy(skin_->getUserSkinId()))
    initView(items_, index_);
}

void Weapon_detailsLayer::checkPower() {
  GameService::getInstance()->addZhanLi(0, false);
}

void Weapon_detailsLayer::onSynthesis(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // Making from pieces exists for weapons only; for the other kinds the tap just sounds.
  if (kind_ == Kind::kWeapon && weapon_)
    weapon_purchase_view::makeWeapon(*weapon_);
  setClickGuarded(false);
}

void Weapon_detailsLayer::onUpgrade(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // Captures the page without a check of its own, because announce tests the alive reference
  // before it runs the function.
  const std::function<void()> guide = [this] { checkGuide(); };
  if (kind_ == Kind::kWeapon && weapon_) {
    if (weapon_->getLevel() >= kTopLevel)
      toast(text("weapon_level_max"));
    else
      addChildDialog(UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_WEAPON, weapon_.get()),
                     guide);
  } else if (kind_ == Kind::kWingman && wingman_) {
    // wingman_ describes the kind, while the level belongs to the player's own record, so that is
    // looked up first. A wingman the player does not own has no record, and the tap then opens
    // nothing.
    const Wingman* owned = WingmanDao::getInstance()->findEquieWingman(wingman_->getId());
    if (owned && owned->getLevel() >= kTopLevel)
      toast(text("wingman_level_max"));
    else if (owned)
      addChildDialog(UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_WINGMAN, wingman_.get()),
                     {});
  } else if (kind_ == Kind::kSkin && skin_) {
    if (skin_->getLevel() >= kTopLevel)
      toast(text("skin_level_max"));
    else
      addChildDialog(UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_SKIN, skin_.get()), guide);
  }
  setClickGuarded(false);
}

void Weapon_detailsLayer::onStrengthen(engine::Ref* /*sender*/,
                                       engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (kind_ == Kind::kWeapon && weapon_) {
    StrengthenDialog* dialog = StrengthenDialog::createInstance();
    // Checked here although addChildDialog accepts null, because the dialog must be given its
    // weapon before it is added to the page.
    if (dialog) {
      dialog->initWithData(weapon_.get());
      addChildDialog(dialog, [this] { checkGuide(); });
    }
  }
  setClickGuarded(false);
}

// Covers wingmen and skins only; a weapon falls through both tests and no dialog opens.
void Weapon_detailsLayer::onQuality(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (kind_ == Kind::kWingman && wingman_)
    addChildDialog(WingmanQualityUpDialog::createInstance(wingman_.get()), {});
  else if (kind_ == Kind::kSkin && skin_)
    addChildDialog(SkinQualityUpDialog::createInstance(skin_.get()), {});
  setClickGuarded(false);
}

// Does not use the click guard, and the sound plays even if nothing is equipped. A weapon must be
// owned according to offer_, a wingman must have a record with the player; anything else, skins
// included, returns before the toast.
void Weapon_detailsLayer::onEquip(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kWearSound, false);
  std::string name;
  if (kind_ == Kind::kWeapon && weapon_ && offer_.owned) {
    WeaponsDao::getInstance()->autoEquip(weapon_.get());
    name = offer_.name;
  } else if (kind_ == Kind::kWingman && wingman_ &&
             WingmanDao::getInstance()->findEquieWingman(wingman_->getId())) {
    PlayerService::getInstance()->setEquipmentWingmanid(wingman_->getId());
    // A wingman's name is a language key and has to be looked up, whereas offer_.name is used as
    // it is.
    name = text(wingman_->getName());
  } else {
    return;
  }
  toast(ConfigFormat::format(text("equip_success"), kTextSize, name));
}

// Wears the skin shown; the page is filled again only when wear reports success.
void Weapon_detailsLayer::onSelected(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kWearSound, false);
  if (kind_ == Kind::kSkin && skin_ && skin_actions::wear(skin_->getUserSkinId()))
    initView(items_, index_);
}

// Not guarded, because a press and its release arrive as separate events: dropping the release
// would leave the popup on screen.
void Weapon_detailsLayer::onSkill(engine::Ref* sender, engine::Control::EventType event) {
  auto* button = dynamic_cast<engine::ControlButton*>(sender);
  const int tag = button ? button->getTag() : 0;
  // Tags count from 1 and entries from 0, so tag 6 reads entry 5. A sender that is not a button
  // gets tag 0 and is turned away, and while skills_ is empty every tag is, which keeps at() in
  // getSkillEntry from throwing.
  if (tag < 1 || tag > static_cast<int>(skills_.size()))
    return;
  weapon_skill_buttons::popup(button, getSkillEntry(tag), event);
}
