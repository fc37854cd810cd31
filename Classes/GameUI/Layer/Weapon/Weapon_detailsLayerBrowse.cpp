// Browsing the weapon details page: the arrows and the swipe with their gift offers, the
// refresh on the item notifications, the red dots, the tutorial's steps and the get-way links.
#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Weapon/BrowseGiftOffer.h"
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "Util/UtilMath.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr int kKnifeType = 3;
// The red dots' tags among their buttons' children.
constexpr int kOwnedTipTag = 2;
constexpr int kBuyTipTag = 3;
constexpr int kActivityLink = 1;
constexpr int kWingmanDrawLink = 2;
constexpr int kRouletteLink = 3;
constexpr int kTutorialGun = 110;
constexpr int kStrengthenGuide = 202;
constexpr int kLevelGuide = 204;
// The skins the page's timed offer may name.
constexpr int kOfferedSkins[] = {1110, 1120, 1140, 1160};

// Integer division drops the last digit, so ids that differ only there share a kind: 21 and 24
// both give 2. The refresh and the red-dot flags compare wingmen by this value.
int kindOf(int wingmanId) {
  return wingmanId / 10;
}

}  // namespace

void Weapon_detailsLayer::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kTapSound, false);
  // At the first item nothing is browsed, though the tap sound has already played. The page does
  // not wrap round to the last item.
  if (index_ > 0)
    browseTo(index_ - 1);
}

void Weapon_detailsLayer::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (index_ + 1 < static_cast<int>(items_.size()))
    browseTo(index_ + 1);
}

// Moves the page to another item of the same list. The callers keep the index in range. The order
// matters: checkCloseTips reads the item and dots still on show, initView replaces them, and
// checkTips then works from the new item and its offer_.
void Weapon_detailsLayer::browseTo(int index) {
  UiService::getInstance()->showSkillDetails(false, nullptr, 0, 0, "", "");
  checkCloseTips();
  index_ = index;
  initView(items_, index_);
  checkTips();
  offerGiftPack();
}

// Picks the gift kind and a matching random draw for the kind on show, with the weapon's pair as
// the default. The draw is handed over as a function, so no number is drawn here.
void Weapon_detailsLayer::offerGiftPack() {
  int kind = browse_gift_offer::kWeaponGift;
  std::function<int()> draw = [] { return UtilMath::getRandNumber(6, 1); };
  if (kind_ == Kind::kWingman) {
    kind = browse_gift_offer::kWingmanGift;
    draw = [] { return UtilMath::getRandNumber(3, 1); };
  } else if (kind_ == Kind::kSkin) {
    kind = browse_gift_offer::kSkinGift;
    // The drawn number is used directly as an array index, so it must stay within 0 to 3 for the
    // four skins listed. Adding a skin means changing the bound as well.
    draw = [] { return kOfferedSkins[UtilMath::getRandNumber(4, 0)]; };
  }
  browse_gift_offer::offer(offerOnce_, kind_ == Kind::kWeapon, kind, draw);
}

bool Weapon_detailsLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  // Only the horizontal position is tracked. Returning true claims the touch, which is what lets
  // the moved and ended handlers below receive the rest of it.
  swipe_.begin(touch->getLocation().x);
  return true;
}

// A recognised swipe calls the arrow handlers, so it gets the same sound, range check and gift
// offer as a tap. Those handlers ignore both arguments, which is why a null sender is enough.
void Weapon_detailsLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  const SwipeTracker::Step step = swipe_.move(touch->getLocation().x);
  if (step == SwipeTracker::kPrevious)
    onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  else if (step == SwipeTracker::kNext)
    onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void Weapon_detailsLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  swipe_.end();
}

// Brings the page up to date after an item notification. Each kind first swaps the changed row
// into items_, then the index is clamped and the page redrawn. The redraw also happens when the id
// matches nothing on show, and an id of 0 stands for a notification that carries none.
void Weapon_detailsLayer::updateCallback(engine::Ref* object) {
  const int id = IdNotification::idOf(object, 0);
  WingmanDao* wingmen = WingmanDao::getInstance();
  if (kind_ == Kind::kWingman && wingman_) {
    WingmanInfo* notified = id != 0 ? wingmen->findWingmanData(id) : nullptr;
    // A page opened on a single wingman takes the notified row in place of the old one, but only
    // within the same kind. With 21 on show, 22 is accepted because both divide to 2, while 31 is
    // ignored.
    if (items_.size() == 1 && notified && notified->getId() == id &&
        kindOf(id) == kindOf(wingman_->getId())) {
      ModelArray one;
      one.pushBack(notified);
      setInfoList(one);
    } else if (items_.size() != 1) {
      // With a longer list all kinds are fetched again and the index follows the kind that was on
      // show. The loop has no break, so the last match wins, and without a match the index stays
      // as it was.
      const int kind = kindOf(wingman_->getId());
      setInfoList(wingmen->findAllKindOfWingman());
      for (int position = 0; position < static_cast<int>(items_.size()); ++position) {
        const auto* listed = dynamic_cast<const WingmanInfo*>(items_.at(position));
        if (listed && kindOf(listed->getId()) == kind)
          index_ = position;
      }
    }
  } else if (kind_ == Kind::kWeapon && weapon_ && id == weapon_->getId()) {
    PlayerWeapons* fresh = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
    // The row is replaced in the list because initView draws from items_, so updating weapon_
    // alone would leave the old row to be drawn again.
    if (fresh && index_ < static_cast<int>(items_.size()))
      items_.replace(index_, fresh);
  } else if (kind_ == Kind::kSkin && skin_ && id / 10 == skin_->getUserSkinId() / 10) {
    UserSkin* fresh = UserSkinService::getInstance()->getUserSkinState(id);
    // Skins are matched without their last digit, so a notice for 1121 refreshes a page showing
    // 1120. A row whose getID() is -1 is not put into the list.
    if (fresh && fresh->getID() != -1 && index_ < static_cast<int>(items_.size()))
      items_.replace(index_, fresh);
  }
  // A kind no longer listed keeps the index inside the list.
  if (index_ >= static_cast<int>(items_.size()))
    index_ = items_.empty() ? 0 : static_cast<int>(items_.size()) - 1;
  // With an empty list the index is 0, initView sets the kind to kNone, and checkTips then changes
  // no dot.
  initView(items_, index_);
  checkTips();
}

void Weapon_detailsLayer::showTip(engine::Node* button, int tag, bool visible) {
  setShown(childOf(button, tag), visible);
}

// A missing dot counts as hidden, so checkCloseTips clears no flag on its account.
bool Weapon_detailsLayer::tipShown(engine::Node* button, int tag) const {
  engine::Node* tip = childOf(button, tag);
  return tip && tip->isVisible();
}

// Sets the red dots for the item on show, and must run after initView, which fills offer_ and the
// item pointers. For an owned item a dot needs both the item's own flag and the matching upgrade
// check. For one not owned, the buy dot needs the general hint and the means to buy.
void Weapon_detailsLayer::checkTips() {
  if (kind_ == Kind::kWeapon && weapon_) {
    WeaponsDao* weapons = WeaponsDao::getInstance();
    PlayerWeapons* row = weapon_.get();
    const bool knife = row->getWType() == kKnifeType;
    if (!offer_.owned) {
      const bool hint = knife ? weapons->getIsBuyKnifeTipsShow() : weapons->getIsBuyGunTipsShow();
      showTip(buyControl_.get(), kBuyTipTag,
              hint && (knife ? weapons->isKnifeCanBuy(row) : weapons->isGunCanBuy(row)));
      // The exchange dot does not depend on the buy hint, so it can show while the buy dot is
      // switched off.
      showTip(synthesisControl_.get(), kBuyTipTag,
              knife ? weapons->isKnifeCanExchange(row) : weapons->isGunCanExchange(row));
    } else {
      const bool flag = weapons->isShowTipsExceptBuy(row);
      showTip(upgradeControl_.get(), kOwnedTipTag,
              flag && (knife ? weapons->isKnifeCanLevelUp(row) : weapons->isGunCanLevelUp(row)));
      showTip(
          strengthenControl_.get(), kOwnedTipTag,
          flag && (knife ? weapons->isKnifeCanStrengthen(row) : weapons->isGunCanStrengthen(row)));
    }
  } else if (kind_ == Kind::kWingman && wingman_) {
    WingmanDao* wingmen = WingmanDao::getInstance();
    if (wingmen->findEquieWingman(wingman_->getId())) {
      const bool flag = wingmen->isShowTipsExceptBuy(wingman_.get());
      showTip(upgradeControl_.get(), kOwnedTipTag,
              flag && wingmen->isWingmanCanLevelUp(wingman_.get()));
      showTip(qualityControl_.get(), kOwnedTipTag,
              flag && wingmen->isWingmanCanQualityUp(wingman_.get()));
    } else {
      showTip(buyControl_.get(), kBuyTipTag,
              wingmen->getIsBuyWingmanTipsShow() && wingmen->isWingmanCanBuy(wingman_.get()));
    }
  } else if (kind_ == Kind::kSkin && skin_) {
    UserSkinService* skins = UserSkinService::getInstance();
    if (skin_->getState() != 0) {
      const bool flag = skins->isShowTipsExceptBuy(skin_.get());
      showTip(upgradeControl_.get(), kOwnedTipTag, flag && skins->isCanUpgradeSkin(skin_.get()));
      showTip(qualityControl_.get(), kOwnedTipTag, flag && skins->isCanStrengthenSkin(skin_.get()));
    } else {
      showTip(buyControl_.get(), kBuyTipTag,
              skins->getIsBuySkinTipsShow() && skins->isCanBuySkin(skin_.get()));
    }
  }
}

// Leaving an item whose upgrade dots were visible switches its flag off, so the player is not
// reminded again of what was already seen. Weapons are flagged by full id, wingmen and skins by
// the id without its last digit.
void Weapon_detailsLayer::checkCloseTips() {
  const bool upgrade = tipShown(upgradeControl_.get(), kOwnedTipTag);
  if (kind_ == Kind::kWeapon && weapon_ &&
      (upgrade || tipShown(strengthenControl_.get(), kOwnedTipTag)))
    WeaponsDao::getInstance()->setShowTipsExceptBuy(weapon_->getId(), false);
  else if (kind_ == Kind::kWingman && wingman_ &&
           (upgrade || tipShown(qualityControl_.get(), kOwnedTipTag)))
    WingmanDao::getInstance()->setShowTipsExceptBuy(kindOf(wingman_->getId()), false);
  else if (kind_ == Kind::kSkin && skin_ &&
           (upgrade || tipShown(qualityControl_.get(), kOwnedTipTag)))
    UserSkinService::getInstance()->setShowTipsExceptBuy(skin_->getUserSkinId() / 10, false);
}

// Starts or advances the tutorial on this page. For the tutorial gun, the strengthen step is tried
// before the level step, and both need the gun owned and not yet strengthened.
void Weapon_detailsLayer::checkGuide() {
  GuideService* guide = GuideService::getInstance();
  bool stepOn = false;
  if (kind_ == Kind::kWeapon && weapon_ && weapon_->getId() == kTutorialGun) {
    const bool fresh = offer_.owned && offer_.ssLevel == 0;
    if (fresh && guide->checkNeedGuide(this, kStrengthenGuide, false)) {
      // The first call, with false, decides whether the step applies, and this one, with true,
      // acts on it. Returning straight after keeps the guide from also being advanced below.
      static_cast<void>(guide->checkNeedGuide(this, kStrengthenGuide, true));
      return;
    }
    if (fresh && guide->checkNeedGuide(this, kLevelGuide, false)) {
      static_cast<void>(guide->checkNeedGuide(this, kLevelGuide, true));
      return;
    }
    stepOn = guide->isGuiding(-1, -1);
  } else if (kind_ == Kind::kSkin) {
    stepOn = guide->isGuiding(4, -1) || guide->isGuiding(401, 3);
  }
  // A wingman page ends here, because neither branch above sets stepOn for it.
  if (!stepOn)
    return;
  guide->setCheckNode(this);
  guide->nextGuide(0.0f);
}

void Weapon_detailsLayer::gotoNextLayer(int type, const std::string& /*text*/) {
  if (isClickGuarded())
    return;
  if (type == kActivityLink) {
    // The guard goes up before the dialog exists, so each way out has to lower it again: the
    // failure branch does so at once, and otherwise the close callback does.
    setClickGuarded(true);
    ActivityDialog* activity = ActivityDialog::createInstance(1);
    if (!activity) {
      setClickGuarded(false);  // nothing opened: the page stays usable
      return;
    }
    // The dialog may outlive this page. The callback holds a raw this, so it checks the weak
    // pointer first and touches the page only while alive_ still exists.
    const std::weak_ptr<bool> alive = alive_;
    activity->setCloseCallback([this, alive] {
      if (!alive.expired())
        setClickGuarded(false);
    });
    SceneManager::getInstance()->addNodeToScene(ActivityDialog::kOverlayName, activity,
                                                engine::Vec2(0, 0));
  } else if (type == kWingmanDrawLink || type == kRouletteLink) {
    // One switch governs both the wingman draw and the roulette. When it is 0 the player gets a
    // message and the guard is never raised.
    if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") == 0) {
      if (PopUpDialog* popUp = PopUpDialog::getInstance())
        popUp->showMessage(LanguageService::getInstance()->getInternationString("not_open3"));
      return;
    }
    // The layer is created before the page is left, so a failed creation does not throw the player
    // out to the main scene.
    TreasureLayer* treasure = TreasureLayer::createInstance(type == kWingmanDrawLink ? 2 : 1);
    if (!treasure)
      return;  // logged by createInstance; the page stays usable
    setClickGuarded(true);
    // Going to the main scene first means the treasure layer is pushed on top of it instead of on
    // this page. No member is used after this call, as the page may be gone by then.
    SceneManager::getInstance()->returnToMainScene();
    SceneManager::getInstance()->pushScene(treasure);
  }
}
