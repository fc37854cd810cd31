// The preparation screen's buttons and the start of the battle by kind.
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/ReadyInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Main/LobbyOffers.h"
#include "GameUI/Layer/Shop/ShopDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/Finders/CrossInfoFinder.h"
#include "Service/DataBase/Finders/CrossmapInfoFinder.h"
#include "Service/Game/BattleStartCharge.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

using battle_start_charge::PvpCharge;

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kStartSound = "kaishiyouxi";
// The shop's pages and the function whose clicks count for its gift offer.
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
constexpr int kShopFunction = 6;
// The armory's pages.
constexpr int kGunPage = 1;
constexpr int kKnifePage = 2;
constexpr int kWingmanPage = 3;
// The wingman gift pack offered while wingmen are closed.
constexpr int kWingmanPack = 2;
// The stages of the kinds.
constexpr int kFirstVipStage = 1000;
constexpr int kSecondVipStage = 1001;
constexpr int kPvpStage = 100;
constexpr int kSectionsPerStage = 10;
// The analytics event of a world-boss fight prepared.
constexpr int kWorldBossEvent = 390000;

void toast(const char* key) {
  if (PopUpDialog* popup = PopUpDialog::getInstance())
    popup->showMessage(LanguageService::getInstance()->getInternationString(key));
}

void playSound(const char* name) {
  SoundService::getInstance()->playEffect(name, false);
}

// The stage and its first section; false (logged) when the configuration lacks either.
[[nodiscard]] bool findStage(int stageId, ReadyLayer::StageRows& rows) {
  // The section is looked up only when the stage exists. For stage 1001 its id is 1001 * 10 =
  // 10010. After a false result rows may still hold the stage without a map, so callers must not
  // use it.
  rows.stage = CrossInfoFinder::byId(stageId).record();
  rows.map = rows.stage ? CrossmapInfoFinder::byId(stageId * kSectionsPerStage).record() : nullptr;
  if (rows.stage && rows.map)
    return true;
  LOG_WARNING("preparation: stage %d or its first section is missing; nothing starts", stageId);
  return false;
}

void event(int id, const std::string& name, const std::string& value) {
  JniService::onEventOneByOne(id, name, value, "", "");
}

// The tag of the slot whose button was pressed: the button's parent.
// The armory's replace mode numbers the equipment slots its own way (WeaponCell's slot kinds:
// 1 drone, 2 first gun, 3 knife, 4 second gun); handed this screen's slot tags as they are, the
// first gun slot opened the drones' slot.
int armorySlotOf(int slotTag) {
  // The two numberings overlap, so a raw tag would be accepted but mean another slot: tag 2, the
  // second gun here, becomes 4 there, and tag 3, the wingman, becomes 1. A tag outside the four
  // gives 0; onReplace sorts those out before calling.
  switch (slotTag) {
    case ReadyLayer::kFirstGunSlot:
      return WeaponCell::kFirstGunSlot;
    case ReadyLayer::kSecondGunSlot:
      return WeaponCell::kSecondGunSlot;
    case ReadyLayer::kWingmanSlot:
      return WeaponCell::kDroneSlot;
    case ReadyLayer::kKnifeSlot:
      return WeaponCell::kKnifeSlot;
    default:
      return 0;
  }
}

// Relies on the button being a direct child of its slot node. A sender that is no node, or has no
// parent, gives 0, which equals none of the slot tags 1 to 4, so the handlers take their no-slot
// path.
int slotTagOf(engine::Ref* sender) {
  const auto* button = dynamic_cast<engine::Node*>(sender);
  const engine::Node* slot = button ? button->getParent() : nullptr;
  return slot ? slot->getTag() : 0;
}

}  // namespace

// The sound plays even when the click is then refused. After a true result the guard is held, and
// the caller must either leave this screen or release the guard itself on each path that stays.
bool ReadyLayer::beginGuardedClick() {
  playSound(kButtonSound);
  return beginClick();
}

// Takes the result of a createInstance call directly, null included, so the callers need no check
// of their own. On success the guard stays set while the new screen is on top, and onEnter
// releases it on return.
void ReadyLayer::pushScreen(engine::Layer* screen, const char* name) {
  if (!screen) {
    LOG_WARNING("preparation: the %s screen could not be made; the screen stays", name);
    setClickGuarded(false);
    return;
  }
  SceneManager::getInstance()->pushScene(screen);
}

void ReadyLayer::onReturn(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    SceneManager::getInstance()->popScene();
}

void ReadyLayer::onSkin(engine::Ref*, engine::Control::EventType) {
  if (beginGuardedClick())
    pushScreen(SkinLayer::createInstance(), "SkinLayer");
}

// Opens the armory on the page that fits the slot, in replace mode for that slot. The unknown tags
// are dealt with before the wingman branches, so the last two branches can take the tag to be the
// wingman's.
void ReadyLayer::onReplace(engine::Ref* sender, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  const int tag = slotTagOf(sender);
  if (tag == kFirstGunSlot || tag == kSecondGunSlot) {
    pushScreen(WeaponLayer::createInstance(kGunPage, armorySlotOf(tag)), "WeaponLayer");
  } else if (tag == kKnifeSlot) {
    pushScreen(WeaponLayer::createInstance(kKnifePage, armorySlotOf(tag)), "WeaponLayer");
  } else if (tag != kWingmanSlot) {
    LOG_WARNING("preparation: no slot answers the button of tag %d", tag);
    setClickGuarded(false);
  } else if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") == 0) {
    // While wingmen are closed the gift pack is offered only outside the tutorial and when its
    // offer test passes. Either way the player stays on this screen, so the guard is released
    // here.
    if (lobby_offers::noTutorial() && lobby_offers::plainOfferTest(kWingmanPack))
      static_cast<void>(  // the message follows whether a pack opened or not
          UiService::getInstance()->showGiftBag(kWingmanPack, 0, nullptr, AFTER_GOTO_NONE, 0,
                                                false));
    toast("not_open2");
    setClickGuarded(false);
  } else {
    pushScreen(WeaponLayer::createInstance(kWingmanPage, armorySlotOf(tag)), "WeaponLayer");
  }
}

// Shows the details of the item in the pressed slot. The list ends up with one item or none, and
// an empty list means there is nothing to open, so the guard is released and the screen stays.
void ReadyLayer::onStrengthen(engine::Ref* sender, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  const int tag = slotTagOf(sender);
  PlayerService* player = PlayerService::getInstance();
  ModelArray item;
  if (tag == kFirstGunSlot || tag == kSecondGunSlot || tag == kKnifeSlot) {
    // The player service has slot constants of its own, so the tag is translated rather than
    // passed on as it is.
    const int slot = tag == kFirstGunSlot    ? PlayerService::kFirstGunSlot
                     : tag == kSecondGunSlot ? PlayerService::kSecondGunSlot
                                             : PlayerService::kKnifeSlot;
    const int id = player->getEquipmentWeaponId(slot);
    PlayerWeapons* weapon =
        id != 0 ? WeaponsDao::getInstance()->findPlayerWeaponsById(id) : nullptr;
    // An id of 0 means an empty slot and skips the lookup. A record found counts only when it
    // carries the requested id; otherwise the slot is treated as empty.
    if (weapon && weapon->getId() == id)
      item.pushBack(weapon);
  } else if (tag == kWingmanSlot) {
    const int id = player->getEquipmentWingmanId();
    WingmanInfo* wingman = id != 0 ? WingmanDao::getInstance()->findWingmanData(id) : nullptr;
    if (wingman && wingman->getId() == id)
      item.pushBack(wingman);
  }
  if (item.empty()) {
    // An empty slot has no item to show.
    setClickGuarded(false);
    return;
  }
  Weapon_detailsLayer* details = Weapon_detailsLayer::createInstance();
  // A details screen that could not be made skips the set-up but still goes to pushScreen, which
  // logs it and releases the guard.
  if (details) {
    details->initView(item, 0);
    details->setCloseCallback([] { GuideService::getInstance()->endGuide(); });
  }
  pushScreen(details, "Weapon_detailsLayer");
}

// Works without the click guard because no other screen is opened. For the same reason onEnter
// will not run, so the loadout and the hints must be refreshed by hand, after the equipping.
void ReadyLayer::onAllocation(engine::Ref*, engine::Control::EventType) {
  playSound(kButtonSound);
  toast("one_key_equip");
  PlayerService::getInstance()->autoEquipAll();
  initWithData();
  checkTips();
}

// The click is counted after the shop is opened, so openShop decides on the gift offer from the
// clicks saved before this one. onDiamonds keeps the same order.
void ReadyLayer::onMoney(engine::Ref*, engine::Control::EventType) {
  playSound(kButtonSound);
  openShop(kGoldPage);
  UiService::getInstance()->saveFunctionClickNum(kShopFunction);
}

void ReadyLayer::onDiamonds(engine::Ref*, engine::Control::EventType) {
  playSound(kButtonSound);
  openShop(kDiamondPage);
  UiService::getInstance()->saveFunctionClickNum(kShopFunction);
}

void ReadyLayer::openShop(int page) {
  UiService* ui = UiService::getInstance();
  ShopDialog* shop =
      ShopDialog::showShopDialog(page, this, {}, ui->isShowGiftByFunctionClickNum(kShopFunction));
  if (shop) {
    // The shop borrows the top bar's buttons while open, and the returned function gives them back
    // when it closes. They are lent only once the shop exists, since without it no close callback
    // would return them.
    const std::function<void()> giveBack = ui->setUpNodeButton(
        moneyControl_.get(), diamondsControl_.get(), marketCell_.get(), returnControl_.get(), {});
    shop->setCloseCallback(giveBack);
  } else {
    LOG_WARNING("preparation: the shop could not be opened on page %d", page);
  }
}

// Holds the guard so that a second press cannot start or charge the battle twice. Each case must
// end in launch, in stopWithoutBattle or, for the story, in a prompt whose closing releases the
// guard.
void ReadyLayer::onBattle(engine::Ref*, engine::Control::EventType) {
  if (!beginGuardedClick())
    return;
  playSound(kStartSound);
  switch (kind_) {
    case READYLAYER_STORY:
      startStory();
      break;
    case READYLAYER_VIP_BOSS_1:
      startVipBoss(kFirstVipStage, true);
      break;
    case READYLAYER_VIP_BOSS_2:
      startVipBoss(kSecondVipStage, false);
      break;
    case READYLAYER_ENDLESS:
      startEndless();
      break;
    case READYLAYER_PVP:
      startPvp();
      break;
    case READYLAYER_WORLD_BOSS:
      clearWorldBoss();
      break;
    default:
      LOG_WARNING("preparation: kind %d starts no battle", kind_);
      stopWithoutBattle();
  }
}

// The stage was already chosen and is held by the game service, so nothing has to be handed over
// before launching.
void ReadyLayer::startStory() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage) {
    LOG_WARNING("preparation: no story stage is chosen; nothing starts");
    stopWithoutBattle();
    return;
  }
  // Power equal to the recommended value is enough: with 5000 recommended, 5000 starts at once and
  // 4999 brings up the prompt. The pre-battle items are spent only on the way into a battle, so
  // the prompt alone costs nothing.
  if (PlayerService::getInstance()->getPower(false) >= stage->getTuiJianZDL()) {
    ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
    launch();
    return;
  }
  askToStrengthen();
}

void ReadyLayer::askToStrengthen() {
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    LOG_WARNING("preparation: the power prompt could not be made");
    stopWithoutBattle();
    return;
  }
  // The callbacks hold a counted reference, so the screen stays alive as long as the prompt can
  // still call it. Capturing a plain pointer would not ensure that.
  engine::RefPtr<ReadyLayer> screen(this);
  prompt->showGoto(EM_PUBLICDIALOG_TYPE_POWER, {}, [screen] {
    ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
    screen->launch();
  });
  // The guard stays set while the prompt is up, and closing the prompt is what makes the buttons
  // usable again.
  prompt->setCloseCallback([screen] { screen->setClickGuarded(false); });
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void ReadyLayer::startVipBoss(int stageId, bool shopWhenShort) {
  const int cost = costDiamond_;
  // The change is passed as a negative amount, so a price of 50 asks about -50. A free challenge
  // skips the test. This only decides early whether the player is short; the diamonds are taken
  // later by chargeVipBoss.
  if (cost > 0 && !PlayerService::getInstance()->isMoreDiamond(-cost, true)) {
    if (shopWhenShort)
      openShop(kDiamondPage);
    stopWithoutBattle();
    return;
  }
  StageRows rows;
  // Only the first boss's price is reported as diamonds spent.
  if (!findStage(stageId, rows) || !battle_start_charge::chargeVipBoss(cost, shopWhenShort)) {
    stopWithoutBattle();
    return;
  }
  enterStage(rows);
}

// The level is built first and the items are spent only when that succeeded, so a refused start
// leaves them untouched. The start event is sent after the launch and thus is not sent for refused
// starts.
void ReadyLayer::startEndless() {
  if (!GameService::getInstance()->showReadyToEndlessMode()) {
    stopWithoutBattle();
    return;
  }
  ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
  launch();
  event(analytics_event::kMapStart, "time", "0");
}

// Everything that can fail without cost is checked first, the opponent and then the stage rows,
// and the day's fight is charged last. After a successful charge nothing stands between it and the
// launch.
void ReadyLayer::startPvp() {
  PVPDataObj* fight = GameService::getInstance()->getPvpData();
  StageRows rows;
  if (!fight) {
    LOG_WARNING("preparation: no PVP opponent is chosen; nothing starts");
    stopWithoutBattle();
    return;
  }
  if (!findStage(kPvpStage, rows)) {
    stopWithoutBattle();
    return;
  }
  const PvpCharge charge = battle_start_charge::chargePvp(fight);
  if (charge != PvpCharge::kCharged) {
    // Only a used-up daily limit is explained to the player. A count that could not be saved ends
    // the start without a message on this screen.
    if (charge == PvpCharge::kNoChallengeLeft)
      toast("no_pvp_num");
    stopWithoutBattle();
    return;
  }
  enterStage(rows);
}

// Goes through stopWithoutBattle although nothing failed, because the player remains here and the
// guard taken by onBattle has to be released.
void ReadyLayer::clearWorldBoss() {
  WorldBossDao::getInstance()->cleanCurDamage();
  event(kWorldBossEvent, "world_boss_time", "0");
  stopWithoutBattle();
}

// Both rows are set before launch so that the game service already holds this battle's stage and
// section when startGame runs. They must come from a findStage call that returned true.
void ReadyLayer::enterStage(const StageRows& rows) {
  GameService* game = GameService::getInstance();
  game->setCrossInfo(rows.stage);
  game->setCrossmapInfo(rows.map);
  launch();
}

// The common last step of each kind that fights. It does not charge or check anything, so callers
// must have finished both, and it leaves the click guard set.
void ReadyLayer::launch() {
  engine::log("preparation: kind %d starts its battle", kind_);
  GameService::getInstance()->startGame(true);
  SoundService::getInstance()->pauseBackGroundMuisc();
}

// Only logs and releases the guard; it gives nothing back. Callers therefore use it before a
// charge is made or after a charge that was refused as a whole.
void ReadyLayer::stopWithoutBattle() {
  engine::log("preparation: kind %d starts no battle", kind_);
  setClickGuarded(false);
}
