// The armory panel's buttons (equip, buy, synthesis) and the tutorial steps the screen drives.
#include <string>

#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "GameUI/Layer/Weapon/WeaponPurchaseView.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr const char* kEquipSound = "wq_zhuang";
constexpr size_t kTextSize = 256;
constexpr int kOwnedStatus = 1;
// Compared with the id of the GunInfo behind a weapon, not with the weapon's own id.
constexpr int kTutorialGun = 110;
constexpr int kStrengthenGuide = 202;
constexpr int kLevelUpGuide = 204;
constexpr int kBackGuide = 205;
constexpr int kWingmanGuide = 302;
constexpr int kGunGuide = 2;
constexpr int kDroneGuide = 3;
// Both the gun guide (2) and the drone guide (3) are at this step when checkGuide takes scrolling
// away from the grid.
constexpr int kGridStep = 3;
constexpr int kKnifeType = 3;

}  // namespace

// weapon_ is tested first, so the wingman counts only while no weapon is held. Every refusal
// returns before the toast, so the success message appears only after a slot was written.
void WeaponLayer::onEquip(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kEquipSound, false);
  if (weapon_) {
    // Re-read: only a weapon the player owns goes into a slot.
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(weapon_->getId());
    if (!row || row->getStatus() != kOwnedStatus)
      return;
    WeaponsDao::getInstance()->autoEquip(row);
  } else if (wingman_ && WingmanDao::getInstance()->findEquieWingman(wingman_->getId())) {
    PlayerService::getInstance()->setEquipmentWingmanid(wingman_->getId());
  } else {
    return;  // nothing selected, or a wingman not owned
  }
  if (PopUpDialog* toast = PopUpDialog::getInstance()) {
    const std::string format =
        LanguageService::getInstance()->getInternationString("equip_success");
    toast->showMessage(ConfigFormat::format(format, kTextSize, shownName_));
  }
}

void WeaponLayer::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (weapon_) {
    const engine::RefPtr<PlayerWeapons> weapon = weapon_;
    // The callback captures this reference by value, so the screen stays alive for checkPower even
    // if it is popped while the purchase is still pending.
    const engine::RefPtr<WeaponLayer> keep(this);
    weapon_purchase_view::buyWeapon(*weapon, [keep] { keep->checkPower(); });
  } else if (wingman_) {
    weapon_purchase_view::buyWingman(wingman_->getId());
  }
  // Reached on every path that passed beginClick, even with nothing selected, so a tap that bought
  // nothing ends its guard the same way.
  setClickEnable(kClickDelay);
}

// Synthesis exists for guns and knives only; with a wingman selected the tap plays its sound and
// does nothing more.
void WeaponLayer::onDebris(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (weapon_) {
    // A local reference, because a weapon update during the call can make the panel replace
    // weapon_.
    const engine::RefPtr<PlayerWeapons> weapon = weapon_;
    weapon_purchase_view::makeWeapon(*weapon);
  }
  setClickEnable(kClickDelay);
}

void WeaponLayer::guideFirstCell() {
  engine::Node* container = scrollView_ ? scrollView_->getContainer() : nullptr;
  // Cards are looked up by tag, and tag 1 is the first one. The container is the scroll view's
  // current one, so the wanted tab must already be showing.
  auto* cell = container ? dynamic_cast<WeaponCell*>(container->getChildByTag(1)) : nullptr;
  if (!cell)
    return;
  cell->setIsGuide(true);
  GuideService* guide = GuideService::getInstance();
  guide->setCheckNode(cell);
  const float scaleX = middleNode_ ? middleNode_->getScaleX() : 1.0f;
  const float scaleY = middleNode_ ? middleNode_->getScaleY() : 1.0f;
  // The card is scaled inside the middle node, so the two factors multiply: 0.8 on the node and
  // 0.5 on the card give 0.4.
  guide->setAdjustScale(scaleX * cell->getScaleX(), scaleY * cell->getScaleY());
  guide->nextGuide(0.0f);
}

// Runs the first branch that fits and no other, so the order matters: the gun grid step, the
// tutorial gun, a wingman, the drone grid step, then any other running guide. A null item fails
// both casts and goes on to the guide tests.
void WeaponLayer::checkGuide(engine::Ref* item) {
  GuideService* guide = GuideService::getInstance();
  if (guide->isGuiding(kGunGuide, kGridStep)) {
    if (scrollView_)
      scrollView_->setTouchEnabled(false);
    guideFirstCell();
    guide->initAdjustScale();
    return;
  }
  const auto* weapon = dynamic_cast<const PlayerWeapons*>(item);
  // Knives are ruled out by type before getGunInfo is asked, so gun stays null for them.
  const GunInfo* gun = weapon && weapon->getWType() != kKnifeType ? weapon->getGunInfo() : nullptr;
  if (gun && gun->getId() == kTutorialGun) {
    guideTutorialGun(*weapon);
    return;
  }
  if (dynamic_cast<const WingmanInfo*>(item)) {
    static_cast<void>(guide->checkNeedGuide(topCCB_.get(), kWingmanGuide, true));
    return;
  }
  if (guide->isGuiding(kDroneGuide, kGridStep)) {
    if (scrollView_)
      scrollView_->setTouchEnabled(false);
    guide->setCheckNode(this);
    if (leftNode_)
      guide->setAdjustScale(leftNode_->getScaleX(), leftNode_->getScaleY());
    guide->nextGuide(0.0f);
  } else if (guide->isGuiding(-1, -1)) {
    // The test with -1 for guide and step is the general one, so it has to follow the tests for a
    // particular step.
    guide->setCheckNode(this);
    guide->nextGuide(0.0f);
  } else if (scrollView_ && !scrollView_->isTouchEnabled()) {
    // Gives back the scrolling that the two grid steps took away, but only on a call that matched
    // none of the branches above.
    scrollView_->setTouchEnabled(true);
  }
}

void WeaponLayer::guideTutorialGun(const PlayerWeapons& weapon) {
  GuideService* guide = GuideService::getInstance();
  const bool owned = weapon.getStatus() != 0;
  // The call with false is only the question; the one with true in the body acts on it.
  // Strengthening goes before levelling: an owned gun with both levels at 0 gets guide 202 if it
  // is needed, and 204 is asked about only when 202 is refused.
  if (owned && weapon.getSSLevel() == 0 &&
      guide->checkNeedGuide(propertiesCell_.get(), kStrengthenGuide, false)) {
    static_cast<void>(guide->checkNeedGuide(propertiesCell_.get(), kStrengthenGuide, true));
  } else if (owned && weapon.getLevel() == 0 &&
             guide->checkNeedGuide(propertiesCell_.get(), kLevelUpGuide, false)) {
    static_cast<void>(guide->checkNeedGuide(propertiesCell_.get(), kLevelUpGuide, true));
  } else if (guide->isGuiding(kBackGuide, 1)) {
    // The way back is in the top bar, so this guide points there and not at the properties.
    guide->setCheckNode(topCCB_.get());
    guide->nextGuide(0.0f);
  } else if (guide->isGuiding(-1, -1)) {
    guide->setCheckNode(propertiesCell_.get());
    guide->nextGuide(0.0f);
  }
}
