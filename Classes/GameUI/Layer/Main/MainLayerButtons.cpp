// The lobby's buttons: where each leads, the gift packs some offer first, the locks' toasts.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/SwitchsDao.h"
#include "GameUI/Layer/Achievement/AchievementLayer.h"
#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"
#include "GameUI/Layer/Mail/MailLayer.h"
#include "GameUI/Layer/Main/LobbyOffers.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/Ranking/RankDialog.h"
#include "GameUI/Layer/RoleDetail/RoleDetailLayer.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Task/TaskLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Vip/VipLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

using lobby_offers::count;
using lobby_offers::noTutorial;
using lobby_offers::offer;
using lobby_offers::offerTest;
using lobby_offers::plainOfferTest;
using lobby_offers::videoEvent;

// The functions whose clicks count for the gift offers.
constexpr int kWeaponFunction = 1;
constexpr int kHeroFunction = 2;
constexpr int kActivityFunction = 3;
constexpr int kTreasureFunction = 4;
constexpr int kMallFunction = 5;
// The gold and the diamond button share this counter: one click on each adds two to it. The mall
// button counts under kMallFunction.
constexpr int kShopFunction = 6;
// The gift-pack types the buttons offer.
constexpr int kWeaponPack = 1;
constexpr int kWingmanPack = 2;
constexpr int kSkinPack = 3;
constexpr int kActivityPack = 4;
// Tried by the activity button only when the test for kActivityPack fails.
constexpr int kMonthPack = 10;
// The switch that allows the month pack in the activity centre.
constexpr int kMonthPackSwitch = 6;
// The activity centre's tabs.
constexpr int kFirstTab = 0;
constexpr int kSignInTab = 1;
// The toast of a locked endless mode comes after the VIP screen is pushed.
constexpr float kEndlessToastDelay = 0.2f;

// The toast of a locked area: its localised text.
void showToast(const char* textKey, float delay = 0.0f) {
  // Without a toast object the message is dropped silently; callers don't depend on it being
  // shown.
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString(textKey), {},
                       PopUpDialog::kDefaultSeconds, delay);
}

// The mall on a page; without a gift offer the shop visit is reported as a video event.
void openMall(int page, engine::Node* parent, bool offerGift, int videoEventId) {
  // The callers here pass the gold, diamond or month card page, so a refusal is logged for each of
  // them; only MALL_MARKET may answer false without a warning.
  if (!MallDialog::showMallDialog(page, parent, {}, offerGift) && page != MALL_MARKET)
    LOG_WARNING("lobby: the mall could not be opened on page %d", page);
  if (!offerGift)
    videoEvent(videoEventId);
}

}  // namespace

// Binds the callback names stored in the screen file to the handlers. A key must match the file's
// selector name letter for letter, so renaming a handler must leave its string alone. The table is
// a function-local static, built on the first call and then shared by every lobby.
const MainLayer::Selectors& MainLayer::selectors() {
  static const Selectors table = {
      {"onWeapon", &MainLayer::onWeapon},     {"onHero", &MainLayer::onHero},
      {"onActivity", &MainLayer::onActivity}, {"onAchievement", &MainLayer::onAchievement},
      {"onTreasure", &MainLayer::onTreasure}, {"onTask", &MainLayer::onTask},
      {"onVip", &MainLayer::onVip},           {"onGift", &MainLayer::onGift},
      {"onReward", &MainLayer::onReward},     {"onRank", &MainLayer::onRank},
      {"onPlot", &MainLayer::onPlot},         {"onEndless", &MainLayer::onEndless},
      {"onBattle", &MainLayer::onBattle},     {"onMoney", &MainLayer::onMoney},
      {"onDiamond", &MainLayer::onDiamond},   {"onMail", &MainLayer::onMail},
      {"onSetting", &MainLayer::onSetting},   {"onMall", &MainLayer::onMall},
      {"onRole", &MainLayer::onRole}};
  return table;
}

// beginClick tests and sets the guard in one step, so a handler that got true must see to its
// release: through a failed pushScreen or addDialog, through setClickEnable, through a close
// callback or through the next entry. The sound comes after the test, which keeps an ignored tap
// silent.
bool MainLayer::beginGuardedClick() {
  if (!beginClick())
    return false;
  SoundService::getInstance()->playEffect("zy_button", false);
  return true;
}

// Only reads the guard, so the handlers using it have nothing to release afterwards.
bool MainLayer::beginPlainClick() {
  if (isClickGuarded())
    return false;
  SoundService::getInstance()->playEffect("zy_button", false);
  return true;
}

// Takes the result of a createInstance call directly, null included, so callers need no check of
// their own. On success the guard is left as it is: a guarded button stays blocked while the new
// screen covers the lobby.
bool MainLayer::pushScreen(engine::Layer* screen, const char* name) {
  if (!screen) {
    LOG_WARNING("lobby: the %s screen could not be made; the lobby stays", name);
    setClickGuarded(false);
    return false;
  }
  SceneManager::getInstance()->pushScene(screen);
  return true;
}

bool MainLayer::addDialog(engine::Node* dialog, const char* name) {
  if (!dialog) {
    LOG_WARNING("lobby: the %s dialog could not be made; the lobby stays", name);
    setClickGuarded(false);
    return false;
  }
  // The node carries the same name it is registered under, so a search by name finds the dialog.
  dialog->setName(name);
  SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2(0, 0));
  return true;
}

// The visible lock picture is itself the state; no separate flag is kept. A null control, or one
// without a tag-2 child, counts as open, so a button missing from the screen file doesn't block
// its area.
bool MainLayer::isLocked(const engine::Node* control) const {
  const engine::Node* lock = control ? control->getChildByTag(kLockTag) : nullptr;
  return lock && lock->isVisible();
}

void MainLayer::onPlot(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(MapLayer::createInstance(), "MapLayer");
}

void MainLayer::onBattle(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  if (isLocked(battleControl_.get()))
    showToast("not_open4");
  else
    pushScreen(BattleChallengeLayer::createInstance(), "BattleChallengeLayer");
  // Needed above all for the locked case: only a toast appears, no screen is pushed, and so no new
  // entry would come to clear the guard.
  setClickEnable(kClickDelay);
}

void MainLayer::onEndless(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  if (isLocked(endlessControl_.get())) {
    // Outside the plain variant a locked click leads to the VIP screen; in the plain variant the
    // player stays in the lobby and sees just the toast.
    if (!lobby_offers::isPlainVariant())
      pushScreen(VipLayer::createInstance(), "VipLayer");
    showToast("not_open5", kEndlessToastDelay);
  } else {
    pushScreen(EndlessLayerNew::createInstance(), "EndlessLayerNew");
  }
  setClickEnable(kClickDelay);
}

void MainLayer::onWeapon(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  bool offered = false;
  // Decides between three outcomes: a weapon or wingman pack when the weapon test passes, the
  // wingman pack alone when only its own test passes, otherwise the weapon screen at once.
  if (noTutorial() && offerTest(kWeaponPack, kWeaponFunction)) {
    PayInfoDao* packs = PayInfoDao::getInstance();
    int pack = kWeaponPack;
    // With wingmen open and a wingman pack left, the weapon and wingman packs take turns.
    if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") != 0 &&
        packs->isShowGiftByWeapon(kWingmanPack)) {
      const bool weaponTurn = packs->getShowWeaponPackage();
      // The turn is flipped before the offer is made, so it passes on even if no dialog opens.
      // With the flag true this click offers pack 1 and stores false; the next click to get here
      // offers pack 2 and stores true.
      packs->setShowWeaponPackage(!weaponTurn);
      pack = weaponTurn ? kWeaponPack : kWingmanPack;
    }
    offered = offer(pack, AFTER_GOTO_WEAPON, 100104, false);
  } else if (noTutorial() && offerTest(kWingmanPack, kWeaponFunction)) {
    offered = offer(kWingmanPack, AFTER_GOTO_WEAPON, 100104, false);
  }
  // The weapon screen is created only when no offer opened, and the event is reported only when
  // that screen was really pushed. An opened offer is given AFTER_GOTO_WEAPON as its follow-up
  // instead.
  if (!offered && pushScreen(WeaponLayer::createInstance(1, 0), "WeaponLayer"))
    videoEvent(221001);
  // Counted after the offer tests have run, and whether an offer, the screen or neither opened.
  count(kWeaponFunction);
}

void MainLayer::onHero(engine::Ref*, engine::Control::EventType) {
  // The lock is tested before the guard is taken, because a locked click pushes no screen whose
  // return would clear it. Such a click is not counted either.
  if (isLocked(heroControl_.get())) {
    if (!beginPlainClick())
      return;
    if (noTutorial() && plainOfferTest(kSkinPack))
      static_cast<void>(offer(kSkinPack, AFTER_GOTO_NONE, 100115, false));  // the toast follows
    showToast("not_open1");
    return;
  }
  if (!beginGuardedClick())
    return;
  // The chain stops at the first false, so the offer is made only after both tests pass; a false
  // at any step lets the skin screen open.
  const bool offered = noTutorial() && offerTest(kSkinPack, kHeroFunction) &&
                       offer(kSkinPack, AFTER_GOTO_SKIN, 100105, false);
  if (!offered && pushScreen(SkinLayer::createInstance(), "SkinLayer"))
    videoEvent(222001);
  count(kHeroFunction);
}

void MainLayer::onTreasure(engine::Ref*, engine::Control::EventType) {
  if (isLocked(treasureControl_.get())) {
    if (!beginPlainClick())
      return;
    if (noTutorial() && plainOfferTest(kWingmanPack))
      static_cast<void>(offer(kWingmanPack, AFTER_GOTO_NONE, 100114, true));  // the toast follows
    showToast("not_open3");
    return;
  }
  if (!beginGuardedClick())
    return;
  bool offered = false;
  // The packs are chosen by their tests, not by the result of the offer: if the wingman test
  // passes but its dialog doesn't open, the skin pack isn't tried and the treasure screen opens.
  if (noTutorial() && offerTest(kWingmanPack, kTreasureFunction))
    offered = offer(kWingmanPack, AFTER_GOTO_TREASURE, 100108, false);
  else if (noTutorial() && offerTest(kSkinPack, kTreasureFunction))
    offered = offer(kSkinPack, AFTER_GOTO_TREASURE, 100108, false);
  if (!offered && pushScreen(TreasureLayer::createInstance(1), "TreasureLayer"))
    videoEvent(220004);
  count(kTreasureFunction);
}

void MainLayer::onActivity(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  ActivityDialog* centre = ActivityDialog::createInstance(kFirstTab);
  // The centre is added first because the gift bag takes it as its parent. When it is null,
  // addDialog answers false and the block that uses it is skipped.
  if (addDialog(centre, "ActivityDialog")) {
    UiService* ui = UiService::getInstance();
    PayInfoDao* packs = PayInfoDao::getInstance();
    bool offered = false;
    if (offerTest(kActivityPack, kActivityFunction)) {
      // AFTER_GOTO_NONE, since the activity centre is already open beneath the gift.
      offered = ui->showGiftBag(kActivityPack, 0, centre, AFTER_GOTO_NONE, 100106, false);
    } else if (SwitchsDao::getInstance()->getSwitchValueById(kMonthPackSwitch) != 0 &&
               ui->isShowGiftByFunctionClickNum(kActivityFunction) && ui->IsShowGift() &&
               packs->isSwitchOn(kMonthPack, 0) && packs->getPayNum(kMonthPack) == 0) {
      // Reached only with the switch on, the click number due, gifts allowed, the pack on sale and
      // no purchase of it yet.
      offered = ui->showGiftBag(kMonthPack, 0, centre, AFTER_GOTO_NONE, 100106, false);
    }
    if (!offered)
      videoEvent(223001);
  }
  count(kActivityFunction);
  setClickEnable(kClickDelay);
}

void MainLayer::onReward(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  ActivityDialog* signIn = ActivityDialog::createInstance(kSignInTab);
  if (signIn) {
    // The callback holds a counted reference, so the lobby still exists when the dialog closes; a
    // captured raw pointer could dangle by then.
    engine::RefPtr<MainLayer> lobby(this);
    signIn->setCloseCallback([lobby] { lobby->setClickGuarded(false); });
  }
  // Called for a null dialog too, because it then logs the failure and releases the guard that no
  // close callback would clear.
  addDialog(signIn, "ActivityDialog");
}

void MainLayer::onGift(engine::Ref*, engine::Control::EventType) {
  if (!beginPlainClick())
    return;
  GiftPackageDialog* packs = GiftPackageDialog::createInstance();
  // The pack list is prepared before the dialog joins the scene; a null one goes straight on to
  // addDialog for its warning.
  if (packs) {
    packs->setEventId(100102);
    packs->initPackage();
  }
  addDialog(packs, "GiftPackageDialog");
}

void MainLayer::onAchievement(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(AchievementLayer::createInstance(), "AchievementLayer");
}

void MainLayer::onTask(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(TaskLayer::createInstance(), "TaskLayer");
}

void MainLayer::onVip(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(VipLayer::createInstance(), "VipLayer");
}

void MainLayer::onRank(engine::Ref*, engine::Control::EventType) {
  if (beginPlainClick())
    addDialog(RankDialog::createInstance(EM_RANK_DIALOG_POWER), RankDialog::kOverlayName);
}

void MainLayer::onMail(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(MailLayer::createInstance(), "MailLayer");
}

void MainLayer::onSetting(engine::Ref*, engine::Control::EventType) {
  if (!beginPlainClick())
    return;
  SetDialog* settings = SetDialog::createInstance();
  // The timeline is chosen before the dialog is added to the scene.
  if (settings)
    settings->playTimeLine(EM_SETDIALOG_TIMELINE_SET);
  addDialog(settings, SetDialog::kNodeName);
}

void MainLayer::onRole(engine::Ref*, engine::Control::EventType) {
  if (beginPlainClick())
    pushScreen(RoleDetailLayer::createInstance(), "RoleDetailLayer");
}

void MainLayer::onMoney(engine::Ref*, engine::Control::EventType) {
  if (!beginPlainClick())
    return;
  // The gift decision is taken as an argument here, before count runs below, so this click is not
  // yet in the number it is based on.
  openMall(MALL_GOLD, this, UiService::getInstance()->isShowGiftByFunctionClickNum(kShopFunction),
           220005);
  count(kShopFunction);
}

void MainLayer::onDiamond(engine::Ref*, engine::Control::EventType) {
  if (!beginPlainClick())
    return;
  openMall(MALL_DIAMOND, this,
           UiService::getInstance()->isShowGiftByFunctionClickNum(kShopFunction), 220005);
  count(kShopFunction);
}

void MainLayer::onMall(engine::Ref*, engine::Control::EventType) {
  if (!beginPlainClick())
    return;
  // The plain variant opens on the gold page, any other on the month card page. Unlike the gold
  // and diamond buttons, this one passes no parent.
  const int page = lobby_offers::isPlainVariant() ? MALL_GOLD : MALL_MONTH_CARD;
  openMall(page, nullptr, UiService::getInstance()->isShowGiftByFunctionClickNum(kMallFunction),
           225001);
  count(kMallFunction);
}
