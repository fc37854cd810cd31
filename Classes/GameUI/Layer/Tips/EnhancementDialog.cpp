/*
 * Turns presses on the hub's buttons into pushed screens, gift packs or toasts. Every handler
 * starts with beginPress, which drops the press while an earlier one still holds the click guard.
 * The weapon, hero and wingman handlers then go through openWeaponView, openFeature or offerPack
 * and finally schedule the guard's release. Closing is the exception: it removes the hub and
 * leaves the guard set.
 */
#include "GameUI/Layer/Tips/EnhancementDialog.h"

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

// Shows nothing when there is no toast dialog to be had; the key is translated only once the
// dialog exists.
void showToast(const char* textKey) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString(textKey));
}

// Any nonzero dictionary value counts as open.
[[nodiscard]] bool isOpen(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key) != 0;
}

// Opens the kind's gift pack over the running scene; the pack's dialog belongs to the scene.
void openPack(int pack, bool wingmanTitle) {
  static_cast<void>(UiService::getInstance()->showGiftBag(
      pack, 0, nullptr, AFTER_GOTO_NONE, EnhancementDialog::kGiftEvent, wingmanTitle));
}

// Takes the result of a createInstance call directly, so a screen that could not be made ends in a
// warning and the hub simply stays. The name serves only that warning.
void pushScreen(engine::Layer* screen, const char* name) {
  if (!screen) {
    LOG_WARNING("get stronger: the %s screen could not be made", name);
    return;
  }
  SceneManager::getInstance()->pushScene(screen);
}

}  // namespace

// Built once, on the first call. The strings are the names the screen file uses, so renaming one
// here without the file breaks that binding.
const EnhancementDialog::Members& EnhancementDialog::members() {
  static const Members table = {{"closeControl", &EnhancementDialog::closeControl_},
                                {"weaponControl1", &EnhancementDialog::weaponControl1_},
                                {"weaponControl2", &EnhancementDialog::weaponControl2_},
                                {"heroControl1", &EnhancementDialog::heroControl1_},
                                {"heroControl2", &EnhancementDialog::heroControl2_},
                                {"wingmanControl1", &EnhancementDialog::wingmanControl1_},
                                {"wingmanControl2", &EnhancementDialog::wingmanControl2_},
                                {"particle_3FX", &EnhancementDialog::particle3Fx_},
                                {"closeNode", &EnhancementDialog::closeNode_}};
  return table;
}

const EnhancementDialog::Selectors& EnhancementDialog::selectors() {
  static const Selectors table = {
      {"onClose", &EnhancementDialog::onClose},      {"onWeapon1", &EnhancementDialog::onWeapon1},
      {"onWeapon2", &EnhancementDialog::onWeapon2},  {"onHero1", &EnhancementDialog::onHero1},
      {"onHero2", &EnhancementDialog::onHero2},      {"onWingman1", &EnhancementDialog::onWingman1},
      {"onWingman2", &EnhancementDialog::onWingman2}};
  return table;
}

void EnhancementDialog::openWeaponView(int tab) {
  pushScreen(WeaponLayer::createInstance(tab, 0), "WeaponLayer");
}

void EnhancementDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::log("screen: EnhancementDialog opened");
}

// The touch is tracked here and judged in onTouchEnded, so both must test against the same node.
bool EnhancementDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void EnhancementDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // A tap outside is treated as a press on the close button and so passes the same guard and plays
  // the same sound. onClose ignores both arguments, which is why a null sender will do.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

// A true result leaves the guard set. The caller must then either call setClickEnable with the
// delay or remove the hub, or every later press would be ignored.
bool EnhancementDialog::beginPress() {
  if (!beginClick())
    return false;
  SoundService::getInstance()->playEffect("zy_button", false);
  return true;
}

void EnhancementDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  engine::log("screen: EnhancementDialog closes");
  removeSelf();
}

void EnhancementDialog::onWeapon1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  openWeaponView(WeaponLayer::kGunTab);
  setClickEnable(kClickDelay);
}

void EnhancementDialog::onHero1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  openFeature("isSkinOpen", kSkinPack, "not_open1", false, &EnhancementDialog::openSkins);
  setClickEnable(kClickDelay);
}

void EnhancementDialog::onWingman1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  openFeature("isWingmanOpen", kWingmanPack, "not_open3", true, &EnhancementDialog::openWingmen);
  setClickEnable(kClickDelay);
}

void EnhancementDialog::onWeapon2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  offerPack(kWeaponPack);
  setClickEnable(kClickDelay);
}

void EnhancementDialog::onHero2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  offerPack(kSkinPack);
  setClickEnable(kClickDelay);
}

void EnhancementDialog::onWingman2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginPress())
    return;
  offerPack(kWingmanPack);
  setClickEnable(kClickDelay);
}

// Shared gate of the skin and wingman buttons; openScreen is the member to call once the feature
// is open. For example, with "isSkinOpen" at 0 the skin pack (3) opens only if IsShowGift, its
// switch and isShowGiftByWeapon all agree.
void EnhancementDialog::openFeature(const char* openKey, int pack, const char* lockedText,
                                    bool wingmanTitle, void (EnhancementDialog::*openScreen)()) {
  if (isOpen(openKey)) {
    (this->*openScreen)();
    return;
  }
  PayInfoDao* packs = PayInfoDao::getInstance();
  if (UiService::getInstance()->IsShowGift() && packs->isSwitchOn(pack, 0) &&
      packs->isShowGiftByWeapon(pack))
    openPack(pack, wingmanTitle);
  // Reached whether or not a pack was opened, so a locked feature always asks for its toast.
  showToast(lockedText);
}

// Asks only whether a pack is left, not the two further conditions openFeature checks, and
// requests the plain title for all three kinds, wingmen included.
void EnhancementDialog::offerPack(int pack) {
  if (PayInfoDao::getInstance()->isShowGiftByWeapon(pack))
    openPack(pack, false);
  else
    showToast("buy_over");
}

void EnhancementDialog::openSkins() {
  pushScreen(SkinLayer::createInstance(), "SkinLayer");
}

// Wingmen have no screen of their own here: this is the armory on another tab, so a failure is
// logged under "WeaponLayer".
void EnhancementDialog::openWingmen() {
  openWeaponView(WeaponLayer::kDroneTab);
}
